/*
 * Copies the renderer's current pixels into a temporary surface and saves that surface as a PNG.
 */
#include "desktop/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/Log.h"

namespace desktop {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
  // The surface and the read-back share one 32-bit format, so no conversion is needed and the
  // surface's own pitch fits.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.c_str()) == 0;
  if (!ok) engine::Log::Error("Screenshot: cannot write " + file + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace desktop
