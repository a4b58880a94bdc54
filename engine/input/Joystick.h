#pragma once

#include "engine/core/Component.h"
#include "engine/input/JoystickModel.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/LiveComponents.h"

namespace engine {

// The on-screen stick. A finger that goes down inside its area takes it: the
// base jumps under the finger and shows; dragging sets the input vector (see
// JoystickModel); lifting the finger gives (0, 0) in that same frame and hides
// the base. While no finger holds a stick, the held arrow keys or WASD set the
// vector instead (a desktop addition): each axis -1, 0 or 1; with no such key
// held, a gamepad's direction (see Gamepad) does. Read by game code
// through the one static vector.
class Joystick : public Component {
 public:
  // (0, 0) while no finger is on a joystick and no arrow or WASD key is held.
  static Vector2 InputVector();
  // The held keys as a vector: right/D and left/A on x, up/W and down/S on y;
  // without any, the gamepads' unit direction or (0, 0).
  static Vector2 KeyboardVector();

  JoystickModel::Settings& settings() { return model_.settings(); }
  const JoystickModel& model() const { return model_; }

  // Screen rectangle (pixels, origin lower left) where a touch takes the
  // stick; an empty rectangle (the default) takes touches anywhere.
  void SetArea(Rect screenArea) { area_ = screenArea; }
  const Rect& area() const { return area_; }
  // Screen pixels per unit of the base's canvas (1 by default).
  void SetCanvasScale(float pixelsPerUnit) { canvasScale_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f; }
  // The finger that holds the stick, or -1.
  int pointerId() const { return pointerId_; }

  // Reads this frame's pointers (the interface-event phase calls it).
  void ProcessInput();

  void OnEnable() override;
  void OnDisable() override;

  static void ProcessAll();

 private:
  Vector2 ToCanvas(Vector2 screen) const { return screen / canvasScale_; }
  void Release();

  JoystickModel model_;
  Rect area_;
  float canvasScale_ = 1.0f;
  int pointerId_ = -1;
  LiveSlot slot_;
};

}  // namespace engine
