#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Input written by a test or a headless driver: what is queued before a frame
// is what that frame's poll sees, in order.
class ScriptedInput : public InputSource {
 public:
  // A new script installed as the engine's input source.
  static std::shared_ptr<ScriptedInput> Install();

  void PointerDown(int id, Vector2 position);
  void PointerMove(int id, Vector2 position);
  void PointerUp(int id);
  void PointerCancel(int id);
  // The mouse hovering (no button), its wheel turning, and it leaving the window.
  void MouseMove(Vector2 position);
  void MouseWheel(Vector2 delta);
  void MouseLeave();
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down and up in one frame: pressed that frame, released the next.
  void TapKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
  }

  void Poll(std::vector<InputEvent>& events) override;
  bool empty() const { return queued_.empty(); }

 private:
  std::vector<InputEvent> queued_;
};

}  // namespace engine
