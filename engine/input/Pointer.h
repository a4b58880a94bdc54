#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// The pointer id the window backend gives the held left mouse button: the
// first pointer, as a first finger would be.
inline constexpr int kMousePointerId = 0;

// One finger (or the mouse) in screen pixels, origin at the lower left.
struct Pointer {
  int id = 0;
  Vector2 position{};
  Vector2 deltaPosition{};  // moved since the last frame
  PointerPhase phase = PointerPhase::Began;
};

// What a device reports, in the order it happened.
struct InputEvent {
  // MouseMove: the mouse hovers at `position`; MouseWheel: `position` holds
  // the wheel's turn (y up is away from the user); MouseLeave: it left the window.
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp,
    MouseMove,
    MouseWheel,
    MouseLeave
  };
  Kind kind = Kind::PointerDown;
  int pointerId = 0;
  Vector2 position{};
  int key = 0;  // a KeyCode
};

}  // namespace engine
