#include "desktop/App.h"

#include <chrono>
#include <ctime>

#include "desktop/PictureDecoder.h"
#include "desktop/Screenshot.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"

namespace desktop {

App::~App() { Close(); }

bool App::Open(const char* title, bool vsync) {
  if (!window_.Open(title, vsync)) return false;
  renderer_ = std::make_unique<DrawListRenderer>(window_.renderer());
  InstallPictureDecoder();
  return true;
}

void App::Close() {
  renderer_.reset();
  if (window_.isOpen()) engine::Texture::SetDecoder(nullptr);
  window_.Close();
}

void App::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const SDL_Keycode k = key.keysym.sym;
  if (k == SDLK_F11 || (k == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
    window_.ToggleFullscreen();
  } else if (k == SDLK_F12) {
    std::error_code ec;
    std::filesystem::create_directories(screenshotFolder, ec);
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::filesystem::path file = screenshotFolder / ("screenshot-" + std::string(stamp) + ".png");
    if (SaveScreenshot(file.string())) engine::Log::Info("Screenshot saved to " + file.string());
  }
}

bool App::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
      if (window_.SyncScreenSize()) ++resizes_;
    }
    if (e.type == SDL_KEYDOWN) HandleKey(e.key);
    if (onEvent) onEvent(e);
  }
  return !quit_;
}

void App::Draw() {
  if (!renderer_) return;
  list_.Build();
  renderer_->Draw(list_, engine::Camera::main());
}

void App::Present() {
  if (window_.renderer()) SDL_RenderPresent(window_.renderer());
}

bool App::SaveScreenshot(const std::string& file) { return desktop::SaveScreenshot(window_.renderer(), file); }

int App::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kStep = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kGameRate));
  constexpr float kDt = 1.0f / kGameRate;
  int frames = 0;
  Clock::time_point due = Clock::now();
  while (PumpEvents() && !engine::Engine::hasQuit() && (maxFrames < 0 || frames < maxFrames)) {
    int steps = 0;
    Clock::time_point now = Clock::now();
    while (now >= due && steps < kMostStepsPerDraw && !engine::Engine::hasQuit() &&
           (maxFrames < 0 || frames < maxFrames)) {
      engine::Engine::Step(kDt);
      ++frames;
      ++steps;
      due += kStep;
    }
    // Too far behind (a stall, a debugger): drop the backlog rather than race.
    if (now - due > kStep * kMostStepsPerDraw) due = now + kStep;
    Draw();
    Present();
    // Without vsync nothing waits for the display: sleep until the next game frame.
    now = Clock::now();
    if (due - now > std::chrono::milliseconds(2))
      SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
  }
  if (quit_ && !engine::Engine::hasQuit()) {
    engine::Engine::Quit();
    engine::Engine::Step(0.0f);
  }
  return frames;
}

}  // namespace desktop
