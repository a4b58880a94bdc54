#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

namespace engine {

// This frame's pointers and keys, polled from the input source at the start
// of each frame. A pointer that goes down and up within one frame shows as
// Began that frame and Ended the next; a key tapped within one frame is down
// that frame and up the next. Ended pointers are gone the frame after.
class Input {
 public:
  // No source (the default): no pointers, no keys.
  static void SetSource(std::shared_ptr<InputSource> source);
  static const std::shared_ptr<InputSource>& source();
  // The frame loop's input phase calls this; tests may call it directly.
  static void Poll();

  static int pointerCount();
  // Index in [0, pointerCount()); out of range gives an ended dummy pointer.
  static const Pointer& GetPointer(int index);
  static const std::vector<Pointer>& pointers();
  static const Pointer* FindPointer(int id);

  // The mouse over the window: where it is (also while its button is held,
  // as pointer kMousePointerId), and the wheel's turn summed over this frame.
  static bool mousePresent();
  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  // The Android back key (the engine's Escape) went down this frame.
  static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
};

}  // namespace engine
