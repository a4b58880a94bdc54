#pragma once

#include <string>

struct SDL_Renderer;

namespace desktop {

// Writes what the renderer drew (before it is presented) as a PNG; false,
// logged, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file);

}  // namespace desktop
