#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vector2& Shared() {
  static Vector2 input{};
  return input;
}
// Sticks a finger holds now.
int& HeldSticks() {
  static int held = 0;
  return held;
}
}  // namespace

// A finger on a stick wins; otherwise the keys held, (0, 0) for none.
Vector2 Joystick::InputVector() { return HeldSticks() > 0 ? Shared() : KeyboardVector(); }

Vector2 Joystick::KeyboardVector() {
  auto held = [](KeyCode arrow, KeyCode letter) { return Input::GetKey(arrow) || Input::GetKey(letter); };
  auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
  const Vector2 keys{axis(held(KeyCode::RightArrow, KeyCode::D), held(KeyCode::LeftArrow, KeyCode::A)),
                     axis(held(KeyCode::UpArrow, KeyCode::W), held(KeyCode::DownArrow, KeyCode::S))};
  // Held keys win over a gamepad pushed at the same time.
  return keys.x != 0.0f || keys.y != 0.0f ? keys : Gamepad::Direction();
}

Vector2 Joystick::ToCanvas(Vector2 screen) const {
  const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return screen / scale;
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  if (pointerId_ >= 0) return;  // a second finger leaves it to the first
  pointerId_ = eventData.pointerId;
  ++HeldSticks();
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
  if (held) {
    Shared() = {};
    --HeldSticks();
  }
}

void Joystick::OnDisable() { Release(); }

void RegisterJoystickTypes() {
  RegisterReset([] {
    Shared() = {};
    HeldSticks() = 0;
  });
  ARENA_REGISTER_TYPE(Joystick);
}

}  // namespace engine
