#pragma once

#include "combat/units/MovementBehavior.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Unit;

// Walks to random points of the arena (the enemy's MinPos ... MaxPos), the
// next one picked on arrival.
class TargetRandPosMovementBehavior : public MovementBehavior {
 public:
  // (0, 0, 0) while none is picked.
  engine::Vector3 m_CurrentTarget;

  engine::Vector2 GetMovement() override;

 private:
  engine::Ref<Unit> m_Owner;
};
