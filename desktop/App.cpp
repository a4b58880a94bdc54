/*
 * Opens the window and drives the game from real time. Run repeats one cycle: pump events, run the
 * game steps the pacer says are due, draw, present, then sleep if time is left. Open has to
 * succeed first, because the renderer used for drawing is created there.
 */
#include "desktop/App.h"

#include <chrono>
#include <ctime>

#include "desktop/FramePacer.h"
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

// The draw list renderer goes first because it was built on the window's renderer. A second call,
// such as the destructor's after an explicit Close, finds the window shut and leaves the decoder
// alone.
void App::Close() {
  renderer_.reset();
  if (window_.isOpen()) engine::Texture::SetDecoder(nullptr);
  window_.Close();
}

void App::HandleKey(const SDL_KeyboardEvent& key) {
  // Holding F11 down would otherwise toggle fullscreen over and over.
  if (key.repeat) return;
  const SDL_Keycode k = key.keysym.sym;
  if (k == SDLK_F11 || (k == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
    window_.ToggleFullscreen();
  } else if (k == SDLK_F12) {
    std::error_code ec;
    // The error code keeps a failure here from throwing; a picture that cannot be written then
    // shows up as false from SaveScreenshot, and nothing is logged as saved.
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
    // Only sets a flag, so the rest of the queue is still handled and passed to onEvent before the
    // loop ends.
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
  const auto nowNs = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
  };
  constexpr float kDt = 1.0f / kGameRate;
  FramePacer pacer(kGameRate, kMostStepsPerDraw);
  int frames = 0;
  frameMs_.clear();
  frameMs_.reserve(maxFrames > 0 ? static_cast<size_t>(maxFrames) : 4096);
  std::int64_t start = nowNs();
  while (PumpEvents() && !engine::Engine::hasQuit() && (maxFrames < 0 || frames < maxFrames)) {
    // No step may be due on a fast display; the unchanged game state is then simply drawn again.
    for (int steps = pacer.StepsDue(nowNs()); steps > 0 && !engine::Engine::hasQuit(); --steps) {
      // Keeps a batch from overshooting the limit: with maxFrames 10, 8 frames done and 4 steps
      // due, only 2 run.
      if (maxFrames >= 0 && frames >= maxFrames) break;
      engine::Engine::Step(kDt);
      ++frames;
    }
    Draw();
    Present();
    // Stops at the reserved capacity, so the list never reallocates during play and an endless run
    // does not grow it.
    if (frameMs_.size() < frameMs_.capacity())
      frameMs_.push_back(static_cast<float>(static_cast<double>(nowNs() - start) * 1e-6));
    // Without vsync nothing waits for the display: sleep until the next game frame.
    if (const std::int64_t wait = pacer.WaitNs(nowNs()); wait > 2000000) SDL_Delay(static_cast<Uint32>(wait / 1000000));
    start = nowNs();
  }
  // When the window was closed but the engine has not quit, one last step of zero length follows
  // the quit request without adding game time or counting as a frame.
  if (quit_ && !engine::Engine::hasQuit()) {
    engine::Engine::Quit();
    engine::Engine::Step(0.0f);
  }
  return frames;
}

}  // namespace desktop
