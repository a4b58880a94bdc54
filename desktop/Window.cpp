/*
 * Opens the SDL window with a renderer and passes the drawable size on to engine::Screen. Open
 * works in stages and on failure calls Close, which undoes just the stages that were reached.
 * After a resize from outside, SyncScreenSize has to be called for the engine to learn the new
 * size; Open and ToggleFullscreen do so themselves.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <string>

#include "engine/io/Log.h"
#include "engine/render/Screen.h"

namespace desktop {

Window::~Window() { Close(); }

bool Window::Open(const char* title, bool vsync) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Log::Error(std::string("Window: cannot start video: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    engine::Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
    Close();
    return false;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = renderer_ != nullptr;
    if (renderer_) engine::Log::Info("Window: no accelerated renderer; drawing in software");
  }
  if (!renderer_) {
    engine::Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info;
  // The flag follows what the renderer reports, whichever attempt created it.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SyncScreenSize();
  return true;
}

void Window::Close() {
  // The renderer goes before the window it draws to. The cleared handles make a second Close, such
  // as the destructor's, do nothing.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void Window::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SyncScreenSize();
}

bool Window::SyncScreenSize() {
  if (!renderer_) return false;
  int w = 0, h = 0;
  // On a failed or empty reading the last good size stands. A 1280 by 720 window at double density
  // reads 2560 by 1440.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return false;
  if (w == width_ && h == height_) return false;
  width_ = w;
  height_ = h;
  engine::Screen::SetResolution(w, h);
  return true;
}

}  // namespace desktop
