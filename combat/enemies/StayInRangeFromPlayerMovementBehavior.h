#pragma once

#include "combat/units/MovementBehavior.h"
#include "engine/core/Ref.h"

class Unit;

// Keeps a distance drawn once from the player, closing in when too far and
// backing away when too close, along the line to the player.
class StayInRangeFromPlayerMovementBehavior : public MovementBehavior {
 public:
  int TargetRange = 300;
  int TargetRangeRandomization = 100;

  void Init(MonsterController* parent) override;
  engine::Vector2 GetMovement() override;

  float ActualTargetRange() const { return m_ActualTargetRange; }

 private:
  float m_ActualTargetRange = 0.0f;
  engine::Ref<Unit> m_Owner;
};
