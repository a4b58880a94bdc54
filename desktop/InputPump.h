#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace desktop {

// Turns SDL's events into the engine's input: scancodes into keys, the left
// mouse button into pointer 0 (hover and wheel beside it), game controllers
// (plugged in or out at any time) into the gamepad direction, and their Start
// and B into Escape, the back key. Losing focus releases everything held and
// pauses the application.
class InputPump : public engine::InputSource {
 public:
  InputPump();
  ~InputPump() override;
  InputPump(const InputPump&) = delete;
  InputPump& operator=(const InputPump&) = delete;

  // A new pump installed as the engine's input source.
  static std::shared_ptr<InputPump> Install();

  void Handle(const SDL_Event& event);
  void Poll(std::vector<engine::InputEvent>& events) override;

  // The window in points (mouse coordinates) and in pixels (the screen);
  // 1280 x 720 at one pixel per point until told.
  void SetWindowSize(int width, int height, int pixelWidth, int pixelHeight);
  bool focused() const { return focused_; }
  // Told after the pump has released the input and paused (false) or
  // resumed (true): the sound device binds here.
  void SetFocusListener(std::function<void(bool focused)> listener) { focusListener_ = std::move(listener); }
  int controllerCount() const { return static_cast<int>(pads_.size()); }

  // The engine key for an SDL scancode, None for keys the game does not read.
  static engine::KeyCode KeyFor(SDL_Scancode scancode);

 private:
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    float stickX = 0.0f, stickY = 0.0f;
    bool up = false, down = false, left = false, right = false;
    bool start = false, back = false;  // Start and B
  };

  void Press(engine::KeyCode key);
  void Release(engine::KeyCode key);
  void Key(const SDL_KeyboardEvent& e);
  void Focus(bool focused);
  // A mouse report beside the pointer: hover, wheel or leaving the window.
  void Post(engine::InputEvent::Kind kind, engine::Vector2 position);
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID id);
  void ReleasePad(Pad& pad);
  void SendPad(const Pad& pad);
  Pad* FindPad(SDL_JoystickID id);
  engine::Vector2 ToScreen(int x, int y) const;

  std::vector<engine::InputEvent> queued_;
  static constexpr std::size_t kKeys = static_cast<std::size_t>(engine::KeyCode::Count);
  // Keys held on the keyboard, and how many holders (keyboard and pads) each key has.
  std::array<bool, kKeys> keyboard_{};
  std::array<int, kKeys> holders_{};
  std::vector<Pad> pads_;
  bool mouseDown_ = false;
  bool focused_ = true;
  int width_ = 1280, height_ = 720;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  std::function<void(bool)> focusListener_;
};

}  // namespace desktop
