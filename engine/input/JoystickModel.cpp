/*
 * Turns a drag from the point of the press into a knob offset and an input vector.
 */
#include "engine/input/JoystickModel.h"

namespace engine {

void JoystickModel::Press(Vector2 point) {
  pressed_ = true;
  base_ = point;
  knob_ = {};
  input_ = {};
}

void JoystickModel::Drag(Vector2 point) {
  if (!pressed_) return;
  Vector2 local = point - base_;
  // A base without size on an axis gives nothing on that axis.
  Vector2 raw{settings_.baseSize.x > 0.0f ? local.x / settings_.baseSize.x * 2.5f : 0.0f,
              settings_.baseSize.y > 0.0f ? local.y / settings_.baseSize.y * 2.5f : 0.0f};
  // Dragging 40 across a base 100 wide gives raw 1, the rim. Past it the knob stays there, while
  // input_ goes on growing with raw.
  knob_ = Vector2::ClampMagnitude(raw, 1.0f) * settings_.stickRange;
  Vector2 v{settings_.negateX ? -raw.x : raw.x, settings_.negateY ? -raw.y : raw.y};
  input_ = v * settings_.magnitude;
}

void JoystickModel::Release() {
  pressed_ = false;
  knob_ = {};
  input_ = {};
}

}  // namespace engine
