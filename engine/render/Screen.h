#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The screen in pixels (origin at the lower left) and its safe area, the part
// not covered by a notch or rounded corners. The backend sets them; tests set
// them directly. Headless default: 1136 x 640 with the whole screen safe.
class Screen {
 public:
  static int width();
  static int height();
  // Until a safe area is set it is the whole screen, following its size.
  static Rect safeArea();

  // Sizes below 1 are logged and ignored.
  static void SetResolution(int width, int height);
  // Clipped to the screen; an empty or inverted rectangle is logged and ignored.
  static void SetSafeArea(Rect area);
  static void ClearSafeArea();
};

}  // namespace engine
