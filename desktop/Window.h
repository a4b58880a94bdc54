#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace desktop {

// The game's window and its SDL renderer. The drawable size in pixels (HiDPI
// included) is the engine's Screen. An accelerated renderer when there is
// one, else software (the dummy video driver has no other).
class Window {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Starts SDL video and opens the window; false (logged) when it cannot.
  bool Open(const char* title, bool vsync = true);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Reads the drawable size into engine::Screen; true when it changed.
  bool SyncScreenSize();

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
  bool software_ = false;
  bool videoStarted_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace desktop
