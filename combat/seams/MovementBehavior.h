#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// STAND-IN for the base of the enemies' movement sources, until the
// movement behaviours land. Only the direction of the vector counts; (0, 0)
// stands still.
class MovementBehavior : public engine::Component {
 public:
  static constexpr int EQUALITY_PRECISION = 10;

  virtual engine::Vector2 GetMovement() { return engine::Vector2::zero(); }
};
