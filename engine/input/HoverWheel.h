#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The mouse beyond its first button (which is pointer 0): where it hovers
// with no button down and how far its wheel turned this frame. Fed by the
// window backend; the input phase turns what was posted into this frame's.
class HoverWheel {
 public:
  // The mouse is over the window.
  static bool hovering();
  // Screen pixels, origin at the lower left; the last place seen.
  static Vector2 position();
  // Wheel steps this frame: y away from the user, x to the right.
  static Vector2 wheel();

  static void PostMove(Vector2 screen);
  static void PostLeave();
  static void PostWheel(Vector2 steps);
  static void Poll();
};

}  // namespace engine
