#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The on-screen stick's arithmetic, in the base's units (canvas pixels):
// a touch moves the base under the finger and shows it; the finger's offset
// from the base's centre, divided by the base's size per axis and times 2.5,
// is the raw vector; each axis may be negated and the result is scaled by a
// magnitude factor. The vector's length is not limited; only the drawn knob
// stays within the stick range.
class JoystickModel {
 public:
  struct Settings {
    Vector2 baseSize{200.0f, 200.0f};
    bool negateX = false;
    bool negateY = false;
    float magnitude = 1.0f;
    float stickRange = 50.0f;
  };

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  void Press(Vector2 point);
  void Drag(Vector2 point);
  void Release();

  bool pressed() const { return pressed_; }
  Vector2 input() const { return input_; }
  Vector2 basePosition() const { return base_; }
  // The knob's offset from the base's centre.
  Vector2 knobPosition() const { return knob_; }
  float baseAlpha() const { return pressed_ ? 1.0f : 0.0f; }

 private:
  Settings settings_;
  Vector2 base_{};
  Vector2 knob_{};
  Vector2 input_{};
  bool pressed_ = false;
};

}  // namespace engine
