/*
 * Holds one process-wide record of the screen size and an optional safe area. Setters refuse
 * unusable sizes and keep the previous state. The safe area is stored as given and fitted to the
 * current size on each read, so resolution and safe area can be set in either order.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"

namespace engine {
namespace {
struct State {
  int width = 1136;
  int height = 640;
  bool hasSafeArea = false;
  Rect safe{};
};
State& S() {
  static State state;
  return state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

Rect Screen::safeArea() {
  const State& s = S();
  if (!s.hasSafeArea) return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  // Clipped again in case the screen shrank since it was set.
  float x0 = std::clamp(s.safe.xMin(), 0.0f, static_cast<float>(s.width));
  float y0 = std::clamp(s.safe.yMin(), 0.0f, static_cast<float>(s.height));
  // The far edge is clamped from x0, not 0, so an area wholly off screen becomes empty instead of
  // inverted: x from 1200 to 1300 on a 1136 wide screen gives x0 = x1 = 1136.
  float x1 = std::clamp(s.safe.xMax(), x0, static_cast<float>(s.width));
  float y1 = std::clamp(s.safe.yMax(), y0, static_cast<float>(s.height));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Screen: resolution " + std::to_string(width) + " x " + std::to_string(height) +
                 " is not usable; keeping " + std::to_string(S().width) + " x " + std::to_string(S().height));
    return;
  }
  S().width = width;
  S().height = height;
}

void Screen::SetSafeArea(Rect area) {
  // Written as a negated comparison so that NaN, which fails every ordering test, is refused as
  // well.
  if (!(area.width > 0) || !(area.height > 0)) {
    char size[64];
    std::snprintf(size, sizeof size, "%g x %g", static_cast<double>(area.width), static_cast<double>(area.height));
    Log::Warning(std::string("Screen: safe area of size ") + size + " is not usable; ignored");
    return;
  }
  S().hasSafeArea = true;
  S().safe = area;
}

void Screen::ClearSafeArea() { S().hasSafeArea = false; }

void RegisterScreenTypes() {
  RegisterReset([] { S() = State{}; });
}

}  // namespace engine
