#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Directions from game controllers, joined with the keys that steer the
// stick. Each pad's D-pad, else its left stick once past the dead zone, gives
// a direction; any direction is full speed, so the result is a unit vector or
// (0, 0). The window backend reports the pads; tests may too.
class Gamepad {
 public:
  // Of the stick's full travel, in radius.
  static constexpr float kDeadZone = 0.25f;

  // Stick axes in -1 ... 1, y up.
  static void SetStick(int pad, Vector2 stick);
  // Each axis -1, 0 or 1, y up.
  static void SetDpad(int pad, Vector2 dpad);
  // A pad unplugged.
  static void Remove(int pad);
  // Every pad centred (focus loss).
  static void ReleaseAll();

  static Vector2 Direction();
  // One pad's direction before it joins the others (a unit vector or zero).
  static Vector2 DirectionOf(Vector2 stick, Vector2 dpad);
};

}  // namespace engine
