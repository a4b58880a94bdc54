#include "engine/input/Joystick.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
struct State {
  LiveComponents<Joystick> live;
  Vector2 input{};
};
State& S() {
  static State state;
  return state;
}
}  // namespace

Vector2 Joystick::InputVector() { return S().input; }

Vector2 Joystick::KeyboardVector() {
  auto held = [](KeyCode arrow, KeyCode letter) { return Input::GetKey(arrow) || Input::GetKey(letter); };
  auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
  const Vector2 keys{axis(held(KeyCode::RightArrow, KeyCode::D), held(KeyCode::LeftArrow, KeyCode::A)),
                     axis(held(KeyCode::UpArrow, KeyCode::W), held(KeyCode::DownArrow, KeyCode::S))};
  // Held keys win over a gamepad pushed at the same time.
  return keys.x != 0.0f || keys.y != 0.0f ? keys : Gamepad::Direction();
}

void Joystick::ProcessInput() {
  if (pointerId_ < 0) {
    for (const Pointer& p : Input::pointers()) {
      if (p.phase != PointerPhase::Began) continue;
      if (area_.width > 0.0f && area_.height > 0.0f && !area_.Contains(p.position)) continue;
      pointerId_ = p.id;
      model_.Press(ToCanvas(p.position));
      S().input = model_.input();
      return;
    }
    return;
  }
  const Pointer* p = Input::FindPointer(pointerId_);
  if (!p || p->phase == PointerPhase::Ended || p->phase == PointerPhase::Canceled) {
    Release();
    return;
  }
  if (p->phase == PointerPhase::Moved) model_.Drag(ToCanvas(p->position));
  S().input = model_.input();
}

void Joystick::Release() {
  bool held = pointerId_ >= 0;
  pointerId_ = -1;
  model_.Release();
  if (held) S().input = {};
}

void Joystick::OnEnable() { S().live.Add(this, slot_); }

void Joystick::OnDisable() {
  S().live.Remove(this, slot_);
  Release();
}

void Joystick::ProcessAll() {
  bool fingerHolds = false;
  S().live.ForEach([&fingerHolds](Joystick& j) {
    if (!j.destroyed() && j.isActiveAndEnabled()) j.ProcessInput();
    if (j.pointerId_ >= 0) fingerHolds = true;
  });
  // A finger on a stick wins; otherwise the keys held, (0, 0) for none.
  if (!fingerHolds) S().input = KeyboardVector();
}

void RegisterJoystickTypes() {
  RegisterReset([] {
    S().live.Clear();
    S().input = {};
  });
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::InterfaceEvents, [](const FrameTimes&) { Joystick::ProcessAll(); });
  ARENA_REGISTER_TYPE(Joystick);
}

}  // namespace engine
