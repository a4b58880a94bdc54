#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class Component;
class ScriptedInput;
}  // namespace engine

// Presses interface controls as a finger would: down at the centre of the
// control's rectangle on screen one frame, up there the next, so the page
// sees an ordinary click through the event system.
class UiClicker {
 public:
  UiClicker(std::shared_ptr<engine::ScriptedInput> input, int pointer);

  // The centre on screen of the rectangle of a control's object; none for a
  // missing control, one whose object is hidden or has no rectangle.
  static std::optional<engine::Vector2> ScreenCentre(const engine::Component* control);

  // Starts a click on the control; false (nothing pressed) when it has no
  // place on screen or a click is under way.
  bool Click(const engine::Component* control);
  // Once a frame: lifts the finger of the click begun last frame. True while
  // a click is under way (its effect shows from the frame after the lift).
  bool Tick();
  bool Busy() const { return m_Down || m_Lifted; }

 private:
  std::shared_ptr<engine::ScriptedInput> m_Input;
  int m_Pointer;
  bool m_Down = false;
  bool m_Lifted = false;
};
