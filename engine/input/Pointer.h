#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) in screen pixels, origin at the lower left.
struct Pointer {
  int id = 0;
  Vector2 position{};
  Vector2 deltaPosition{};  // moved since the last frame
  PointerPhase phase = PointerPhase::Began;
};

// What a device reports, in the order it happened.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };
  Kind kind = Kind::PointerDown;
  int pointerId = 0;
  Vector2 position{};
  int key = 0;  // a KeyCode
};

}  // namespace engine
