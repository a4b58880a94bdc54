#pragma once

#include "combat/units/MovementBehavior.h"

// Walks straight at the player; stands once closer than 5 units.
class FollowPlayerMovementBehavior : public MovementBehavior {
 public:
  engine::Vector2 GetMovement() override;
};
