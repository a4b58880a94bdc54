#pragma once
// What the in-match tests share: a match of the shipped game with no built-in
// player, and the window's mouse clicking its pages through the input pump
// (so only for a test program that links the desktop front end).

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/InputPump.h"
#include "engine/core/Component.h"
#include "engine/core/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "game/HeadlessRun.h"
#include "game/UiClicker.h"

namespace inmatch {

// A match of the shipped game played without the built-in player: `body`
// steps its frames and presses the pages itself. `before` runs on the fresh
// engine, before the match starts.
inline void InMatch(const std::function<void(engine::ManualClock&)>& body, const std::function<void()>& before = {}) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  if (before) before();
  game::RunOptions options;
  options.headless = false;  // no built-in player: nobody clicks but the test
  options.frames = [&](int) -> std::optional<int> {
    engine::ManualClock clock;
    body(clock);
    return 0;
  };
  game::RunMatch(options, [](const std::string&) {});
}

// The mouse of a 1280x720 window (SDL's dummy video driver): each frame
// hands the window's events to the pump first.
class WindowMouse {
 public:
  explicit WindowMouse(engine::ManualClock& clock) : clock_(clock) {
    engine::Screen::SetResolution(1280, 720);
    pump_ = desktop::InputPump::Install();
    pump_->SetWindowSize(1280, 720, 1280, 720);
  }

  void Frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pump_->Handle(e);
    engine::Engine::Run(clock_, 1);
  }

  // A press and release where the control lies on screen, in window points (y down).
  void Click(const engine::Component* control) {
    const auto at = UiClicker::ScreenCentre(control);
    ASSERT_TRUE(at.has_value());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at->x);
      e.button.y = static_cast<Sint32>(720.0f - at->y);
      SDL_PushEvent(&e);
      Frame();
    }
    Frame();
  }

 private:
  engine::ManualClock& clock_;
  std::shared_ptr<desktop::InputPump> pump_;
};

}  // namespace inmatch
