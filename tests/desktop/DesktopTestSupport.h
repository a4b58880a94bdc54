#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/App.h"
#include "engine/math/Color32.h"

namespace desktoptest {

// The dummy drivers draw real frames in software with no display or sound card.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The pixel at (x, y) from the top-left of what the renderer drew last.
inline engine::Color32 ReadPixel(SDL_Renderer* renderer, int x, int y) {
  SDL_Rect r{x, y, 1, 1};
  Uint8 px[4] = {};
  SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
  return {px[0], px[1], px[2], px[3]};
}

inline ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 want, int tolerance = 6) {
  const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                       << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                       << ")";
}

// Where a test leaves the pictures it drew, for a person to look at.
inline std::string PictureFile(const std::string& name) {
  const char* dir = std::getenv("ARENA_TEST_PICTURES");
  return std::string(dir && *dir ? dir : ".") + "/" + name;
}

}  // namespace desktoptest
