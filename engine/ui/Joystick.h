#pragma once

#include "engine/core/Component.h"
#include "engine/input/JoystickModel.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// The on-screen stick: an interface element whose rectangle (with a hit
// target, say a clear image) is the area a finger takes it in. Its pointers
// come through the event system, so a press on a control above it (a pause
// button) never moves the player. A finger that goes down on it takes it:
// the base jumps under the finger and shows; dragging sets the input vector
// (see JoystickModel) from the first move on; lifting the finger gives
// (0, 0) in that same frame and hides the base. While no finger holds a
// stick, the held arrow keys or WASD set the vector instead (a desktop
// addition): each axis -1, 0 or 1; with no such key held, a gamepad's
// direction (see Gamepad) does. Read by game code through the one static
// vector.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  // (0, 0) while no finger is on a joystick and no arrow or WASD key is held.
  static Vector2 InputVector();
  // The held keys as a vector: right/D and left/A on x, up/W and down/S on y;
  // without any, the gamepads' unit direction or (0, 0).
  static Vector2 KeyboardVector();

  JoystickModel::Settings& settings() { return model_.settings(); }
  const JoystickModel& model() const { return model_; }
  // The finger that holds the stick, or -1.
  int pointerId() const { return pointerId_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  // Screen pixels to the base's units: the canvas's.
  Vector2 ToCanvas(Vector2 screen) const;
  void Release();

  JoystickModel model_;
  int pointerId_ = -1;
};

}  // namespace engine
