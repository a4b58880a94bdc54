/*
 * Gives engine textures a decoder that reads a picture file through SDL_image into RGBA rows, and
 * that leaves the output untouched unless the picture has exactly the expected size.
 */
#include "desktop/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/Texture.h"

namespace desktop {
namespace {

bool Decode(const std::string& file, int width, int height, std::vector<std::uint8_t>& rgba) {
  SDL_RWops* io = SDL_RWFromFile(file.c_str(), "rb");
  if (!io) return false;
  // A vector picture is drawn at the wanted size instead of being loaded at its own. The suffix
  // test is case-sensitive.
  const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
  // The 0 leaves the stream open after loading, so the close below serves both branches.
  SDL_Surface* picture = svg ? IMG_LoadSizedSVG_RW(io, width, height) : IMG_Load_RW(io, 0);
  SDL_RWclose(io);
  if (!picture) {
    engine::Log::Error(file + ": (pixels): " + IMG_GetError());
    return false;
  }
  SDL_Surface* abgr = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(picture);
  if (!abgr) return false;
  bool ok = abgr->w == width && abgr->h == height;
  if (!ok)
    engine::Log::Error(file + ": (pixels): decoded " + std::to_string(abgr->w) + "x" + std::to_string(abgr->h) +
                       ", expected " + std::to_string(width) + "x" + std::to_string(height));
  if (ok) {
    // ABGR8888 is R, G, B, A in memory; the engine keeps rows bottom-up.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(abgr);
    // Rows are copied singly because SDL's pitch may exceed width * 4 bytes; with a height of 3,
    // row 0 lands in row 2.
    for (int y = 0; y < height; ++y)
      std::memcpy(&rgba[static_cast<size_t>(height - 1 - y) * width * 4],
                  static_cast<const std::uint8_t*>(abgr->pixels) + static_cast<size_t>(y) * abgr->pitch,
                  static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(abgr);
  }
  SDL_FreeSurface(abgr);
  return ok;
}

}  // namespace

void InstallPictureDecoder() { engine::Texture::SetDecoder(Decode); }

}  // namespace desktop
