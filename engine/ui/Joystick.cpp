#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vector2& Shared() {
  static Vector2 input{};
  return input;
}
}  // namespace

Vector2 Joystick::InputVector() { return Shared(); }

Vector2 Joystick::ToCanvas(Vector2 screen) const {
  const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return screen / scale;
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  if (pointerId_ >= 0) return;  // a second finger leaves it to the first
  pointerId_ = eventData.pointerId;
  // The stick follows the finger from its first move.
  eventData.useDragThreshold = false;
  model_.Press(ToCanvas(eventData.position));
  Shared() = model_.input();
}

void Joystick::OnDrag(PointerEventData& eventData) {
  if (eventData.pointerId != pointerId_) return;
  model_.Drag(ToCanvas(eventData.position));
  Shared() = model_.input();
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId == pointerId_) Release();
}

void Joystick::Release() {
  const bool held = pointerId_ >= 0;
  pointerId_ = -1;
  model_.Release();
  if (held) Shared() = {};
}

void Joystick::OnDisable() { Release(); }

void RegisterJoystickTypes() {
  RegisterReset([] { Shared() = {}; });
  ARENA_REGISTER_TYPE(Joystick);
}

}  // namespace engine
