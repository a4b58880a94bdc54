#pragma once

#include "combat/units/MovementBehavior.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Unit;

// Patrols the arena's border: walks to random points m_Actual inside one
// edge of the enemy's MinPos ... MaxPos, and on arrival picks the next on
// the same edge or a neighbouring one, never across the arena.
class PatrolEdgesOfMapMovementBehavior : public MovementBehavior {
 public:
  int EdgeDistance = 300;
  int EdgeRandomization = 100;
  // Authored with the patrol; the patrol does not react to the player yet.
  int DetectionRange = 300;
  int MaxTargetDistance = 300;

  void Init(MonsterController* parent) override;
  engine::Vector2 GetMovement() override;

  int Actual() const { return m_Actual; }
  // (0, 0, 0) while none is picked.
  engine::Vector3 CurrentTarget() const { return m_CurretnTarget; }
  // 0 bottom, 1 right, 2 top, 3 left; -1 before the first target.
  int CurrentEdge() const { return m_Edge; }
  bool DetectedPlayer() const { return m_DetectedPlayer; }

 private:
  engine::Vector3 GetNewTarget(const Unit& owner);

  bool m_DetectedPlayer = false;
  int m_Actual = 0;
  engine::Vector3 m_CurretnTarget;
  int m_Edge = -1;
  engine::Ref<Unit> m_Owner;
};
