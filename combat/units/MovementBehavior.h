#pragma once

#include "combat/units/Behavior.h"
#include "engine/math/Vector2.h"

// Base of the movement sources a unit asks each frame. Only the direction of
// the vector counts; (0, 0) stands still.
class MovementBehavior : public Behavior {
 public:
  // Arrival distance, in world units, of the target behaviours.
  static constexpr int EQUALITY_PRECISION = 10;

  virtual engine::Vector2 GetMovement() { return engine::Vector2::zero(); }
};
