#pragma once

#include "combat/units/MovementBehavior.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Unit;

// Walks to random points near the player, each kept until the enemy gets
// there even when the player runs off. Points stay inside the enemy's
// MinPos ... MaxPos.
class TargetRandPosAroundPlayerMovementBehavior : public MovementBehavior {
 public:
  int RangeAroundPlayer = 300;
  int RangeRandomization = 100;

  void Init(MonsterController* parent) override;
  engine::Vector2 GetMovement() override;

  int Actual() const { return m_Actual; }
  // (0, 0, 0) while none is picked.
  engine::Vector3 CurrentTarget() const { return m_CurrentTarget; }

 private:
  int m_Actual = 0;
  engine::Vector3 m_CurrentTarget;
  engine::Ref<Unit> m_Owner;
};
