/*
 * Translates SDL events into engine events that wait in queued_ until Poll hands them over in
 * order of arrival, while pad sticks and d-pads go straight to engine::Gamepad. Keys are counted
 * by holder, so the keyboard and several pad buttons can share one key and the engine sees a
 * single press and a single release. Losing focus lets go of keys through the same counting, which
 * keeps presses and releases matched. Pointer positions depend on the last size given to
 * SetWindowSize.
 */
#include "desktop/InputPump.h"

#include <algorithm>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/time/Engine.h"

namespace desktop {
namespace {
using engine::KeyCode;

// Relies on both enums numbering letters, digits 1 to 9 and function keys in unbroken runs: C is
// two past A on each side.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// A Sint16 goes down to -32768, which would land just below -1 without the clamp.
float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }
}  // namespace

InputPump::InputPump() = default;

InputPump::~InputPump() {
  for (auto& pad : pads_) {
    engine::Gamepad::Remove(pad.id);
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
}

std::shared_ptr<InputPump> InputPump::Install() {
  auto pump = std::make_shared<InputPump>();
  engine::Input::SetSource(pump);
  return pump;
}

// Scancodes name physical key positions, so the result does not change with the keyboard layout.
KeyCode InputPump::KeyFor(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Offset(KeyCode::A, s - SDL_SCANCODE_A);
  // SDL counts the digit row 1 ... 9, 0.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, s - SDL_SCANCODE_1);
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, s - SDL_SCANCODE_F1);
  switch (s) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// Appends after whatever the caller already has, then empties the queue so that an event is
// delivered once.
void InputPump::Poll(std::vector<engine::InputEvent>& events) {
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

// Sizes are raised to at least 1 to keep the divisions valid. A window 1280 points wide with 2560
// pixels gets a scale of 2; an unknown pixel size gives 1.
void InputPump::SetWindowSize(int width, int height, int pixelWidth, int pixelHeight) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  scaleX_ = pixelWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width_) : 1.0f;
  scaleY_ = pixelHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height_) : 1.0f;
}

// At height 720 and scale 2, the top row y = 0 becomes 719 * 2 = 1438 and the bottom row y = 719
// becomes 0.
engine::Vector2 InputPump::ToScreen(int x, int y) const {
  // SDL counts rows from the top; the engine's screen from the bottom.
  return {static_cast<float>(x) * scaleX_, static_cast<float>(height_ - 1 - y) * scaleY_};
}

// Adds a holder and queues KeyDown just for the first. With Escape held on the keyboard, pressing
// Start raises the count from 1 to 2 and queues nothing.
void InputPump::Press(KeyCode key) {
  auto k = static_cast<std::size_t>(key);
  if (key == KeyCode::None || k >= kKeys) return;
  if (holders_[k]++ == 0) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = static_cast<int>(key);
    queued_.push_back(e);
  }
}

// Queues KeyUp when the last holder lets go. A release without a holder is ignored, so the count
// cannot fall below zero.
void InputPump::Release(KeyCode key) {
  auto k = static_cast<std::size_t>(key);
  if (key == KeyCode::None || k >= kKeys || holders_[k] == 0) return;
  if (--holders_[k] == 0) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyUp;
    e.key = static_cast<int>(key);
    queued_.push_back(e);
  }
}

void InputPump::Key(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  KeyCode key = KeyFor(e.keysym.scancode);
  auto k = static_cast<std::size_t>(key);
  if (key == KeyCode::None) return;
  const bool down = e.type == SDL_KEYDOWN;
  // The keyboard is a single holder of a key, however many scancodes map to it, so an unchanged
  // state must not reach the count. This also ignores the key-up that arrives after Focus has
  // already released the key.
  if (keyboard_[k] == down) return;
  keyboard_[k] = down;
  if (down)
    Press(key);
  else
    Release(key);
}

InputPump::Pad* InputPump::FindPad(SDL_JoystickID id) {
  for (auto& p : pads_)
    if (p.id == id) return &p;
  return nullptr;
}

void InputPump::AddController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // Later events name a pad by its instance id, not by its device index, so the id is what gets
  // stored.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (FindPad(id)) {  // already open: SDL reports pads present at start-up too
    // SDL counts how often a controller is opened, so this undoes the open above and leaves the
    // stored handle valid.
    SDL_GameControllerClose(controller);
    return;
  }
  Pad pad;
  pad.id = id;
  pad.controller = controller;
  pads_.push_back(pad);
}

// Start and B are separate holders of Escape, so each needs its own release: with both held the
// count goes from 2 to 1 to 0, and the second call queues the KeyUp.
void InputPump::ReleasePad(Pad& pad) {
  if (pad.start) Release(KeyCode::Escape);
  if (pad.back) Release(KeyCode::Escape);
  pad.start = pad.back = pad.up = pad.down = pad.left = pad.right = false;
  pad.stickX = pad.stickY = 0.0f;
}

void InputPump::RemoveController(SDL_JoystickID id) {
  Pad* pad = FindPad(id);
  if (!pad) return;
  // Must come before the pad is erased: afterwards no button-up could find it, and Escape would
  // stay held.
  ReleasePad(*pad);
  engine::Gamepad::Remove(id);
  if (pad->controller) SDL_GameControllerClose(pad->controller);
  // Erasing invalidates the pointer from FindPad, so it is the last step.
  std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
}

// Sends the whole direction state each time. Opposite d-pad buttons held together cancel out to 0.
void InputPump::SendPad(const Pad& pad) {
  engine::Gamepad::SetStick(pad.id, {pad.stickX, pad.stickY});
  auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
  engine::Gamepad::SetDpad(pad.id, {axis(pad.right, pad.left), axis(pad.up, pad.down)});
}

// Key and pointer releases are queued here and reach the engine at the next Poll, while the pads'
// directions are zeroed at once.
void InputPump::Focus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) {
    // Nothing stays held while the window cannot see it let go.
    for (std::size_t k = 0; k < kKeys; ++k)
      if (keyboard_[k]) {
        keyboard_[k] = false;
        Release(static_cast<KeyCode>(k));
      }
    for (auto& pad : pads_) {
      ReleasePad(pad);
      SendPad(pad);
    }
    engine::Gamepad::ReleaseAll();
    if (mouseDown_) {
      engine::InputEvent e;
      e.kind = engine::InputEvent::Kind::PointerCancel;
      e.pointerId = engine::kMousePointerId;
      queued_.push_back(e);
      // With this cleared, a later button-up is ignored and no PointerUp follows the cancel.
      mouseDown_ = false;
    }
    Post(engine::InputEvent::Kind::MouseLeave, {});
  }
  engine::Engine::SetPaused(!focused);
  if (focusListener_) focusListener_(focused);
}

void InputPump::Post(engine::InputEvent::Kind kind, engine::Vector2 position) {
  engine::InputEvent e;
  e.kind = kind;
  e.pointerId = engine::kMousePointerId;
  e.position = position;
  queued_.push_back(e);
}

void InputPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; they carry this id and are dropped, so that a
      // touch does not act as the mouse pointer.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) break;
      mouseDown_ = down;
      engine::InputEvent e;
      e.kind = down ? engine::InputEvent::Kind::PointerDown : engine::InputEvent::Kind::PointerUp;
      e.pointerId = engine::kMousePointerId;
      e.position = ToScreen(event.button.x, event.button.y);
      queued_.push_back(e);
      // Sends the hover position along with the click, so the two agree even if no motion was
      // reported in between.
      Post(engine::InputEvent::Kind::MouseMove, e.position);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      const engine::Vector2 at = ToScreen(event.motion.x, event.motion.y);
      Post(engine::InputEvent::Kind::MouseMove, at);
      // The pointer moves only while the button is held; plain hovering is reported by MouseMove
      // alone.
      if (mouseDown_) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::PointerMove;
        e.pointerId = engine::kMousePointerId;
        e.position = at;
        queued_.push_back(e);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // The position field carries the scroll amounts here, not a place on the screen. A flipped
      // wheel reports reversed values, so a preciseY of 1.5 is sent as -1.5.
      Post(engine::InputEvent::Kind::MouseWheel, {sign * event.wheel.preciseX, sign * event.wheel.preciseY});
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: Focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true); break;
        case SDL_WINDOWEVENT_LEAVE: Post(engine::InputEvent::Kind::MouseLeave, {}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The event gives the size in points; it serves as the pixel size too, for a scale of 1,
          // when the window is not found.
          int pw = event.window.data1, ph = event.window.data2;
          if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
            SDL_GetWindowSizeInPixels(window, &pw, &ph);
          SetWindowSize(event.window.data1, event.window.data2, pw, ph);
          break;
        }
        default: break;
      }
      break;
    // For an added controller `which` is a device index; for the removal and the input events
    // below it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: AddController(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemoveController(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = FindPad(event.caxis.which)) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stickX = Axis(event.caxis.value);
        // SDL's stick points down for positive y; the engine's y is up.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stickY = -Axis(event.caxis.value);
        SendPad(*pad);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = FindPad(event.cbutton.which)) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        // Passes on real changes of a button only, so a button-up that follows ReleasePad cannot
        // take away a hold of Escape that belongs to the keyboard.
        auto escape = [&](bool& held) {
          if (held == down) return;
          held = down;
          if (down)
            Press(KeyCode::Escape);
          else
            Release(KeyCode::Escape);
        };
        switch (event.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_DPAD_UP: pad->up = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad->down = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad->left = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad->right = down; break;
          case SDL_CONTROLLER_BUTTON_START: escape(pad->start); break;
          case SDL_CONTROLLER_BUTTON_B: escape(pad->back); break;
          default: break;
        }
        SendPad(*pad);
      }
      break;
    default: break;
  }
}

}  // namespace desktop
