#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/DrawListRenderer.h"
#include "desktop/Window.h"
#include "engine/draw/DrawList.h"

namespace desktop {

// The window's loop. Game frames are always 1/60 s of game time: a display
// faster than 60 Hz draws some frames twice instead of speeding the game up,
// a slower one runs up to a few game frames per display frame. Every SDL
// event goes to `onEvent` (input, sound); the loop itself answers quitting,
// resizing, F11 / Alt+Enter (fullscreen) and F12 (a screenshot).
class App {
 public:
  static constexpr int kGameRate = 60;
  static constexpr int kMostStepsPerDraw = 4;

  App() = default;
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens the window and installs the picture decoder; false (logged) when
  // there is no display.
  bool Open(const char* title, bool vsync = true);
  void Close();

  std::function<void(const SDL_Event&)> onEvent;
  // Where F12 puts its pictures.
  std::filesystem::path screenshotFolder;

  // Pumps events; false once the window was asked to close.
  bool PumpEvents();
  // Builds the draw list and draws it (not yet presented).
  void Draw();
  void Present();
  // Writes the last drawn frame as a PNG.
  bool SaveScreenshot(const std::string& file);
  // Steps engine frames of 1/60 s paced to real time and draws until the
  // window closes or the engine quits; returns the game frames run.
  int Run(int maxFrames = -1);

  void SetBackdrop(engine::Color color) {
    if (renderer_) renderer_->SetBackdrop(color);
  }
  Window& window() { return window_; }
  const engine::DrawList& drawList() const { return list_; }
  // Milliseconds of work (events, game frames, drawing, presenting) of each
  // display frame Run went through, sleep left out.
  const std::vector<float>& frameMs() const { return frameMs_; }
  // Times the window was resized (the screen size changed).
  int resizes() const { return resizes_; }

 private:
  void HandleKey(const SDL_KeyboardEvent& key);

  Window window_;
  std::unique_ptr<DrawListRenderer> renderer_;
  engine::DrawList list_;
  bool quit_ = false;
  int resizes_ = 0;
  std::vector<float> frameMs_;
};

}  // namespace desktop
