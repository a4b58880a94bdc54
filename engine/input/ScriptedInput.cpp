/*
 * Turns calls into input events and holds them until the engine polls for them. Each call appends
 * one InputEvent to a shared queue, so call order is event order. Poll moves the whole queue into
 * the caller's list.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

namespace engine {

std::shared_ptr<ScriptedInput> ScriptedInput::Install() {
  auto script = std::make_shared<ScriptedInput>();
  // The engine and the caller share this one object, so events queued through the returned pointer
  // reach the engine's next poll.
  Input::SetSource(script);
  return script;
}

void ScriptedInput::PointerDown(int id, Vector2 position) {
  queued_.push_back({InputEvent::Kind::PointerDown, id, position, 0});
}
void ScriptedInput::PointerMove(int id, Vector2 position) {
  queued_.push_back({InputEvent::Kind::PointerMove, id, position, 0});
}
void ScriptedInput::PointerUp(int id) { queued_.push_back({InputEvent::Kind::PointerUp, id, {}, 0}); }
void ScriptedInput::PointerCancel(int id) { queued_.push_back({InputEvent::Kind::PointerCancel, id, {}, 0}); }
void ScriptedInput::MouseMove(Vector2 position) {
  queued_.push_back({InputEvent::Kind::MouseMove, kMousePointerId, position, 0});
}
void ScriptedInput::MouseWheel(Vector2 delta) {
  queued_.push_back({InputEvent::Kind::MouseWheel, kMousePointerId, delta, 0});
}
void ScriptedInput::MouseLeave() { queued_.push_back({InputEvent::Kind::MouseLeave, kMousePointerId, {}, 0}); }
void ScriptedInput::KeyDown(KeyCode key) {
  queued_.push_back({InputEvent::Kind::KeyDown, 0, {}, static_cast<int>(key)});
}
void ScriptedInput::KeyUp(KeyCode key) { queued_.push_back({InputEvent::Kind::KeyUp, 0, {}, static_cast<int>(key)}); }

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
  // Appends after whatever the list already holds; the clear below keeps an event from being
  // delivered twice.
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

}  // namespace engine
