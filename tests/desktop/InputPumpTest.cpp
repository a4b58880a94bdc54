/*
 * Feeds made-up SDL events and a virtual game controller through the input pump and checks what
 * the engine sees. Tests push events or set pad state, then run frames, each of which empties
 * SDL's queue into the pump before stepping the engine. Most results are read from a walking
 * object's position, the rest from the engine's input state. SDL is started and shut down around
 * each test, so no device or queued event carries over.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "desktop/AudioDevice.h"
#include "desktop/InputPump.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 6.0f;
// 6 units a second over 60 frames is 0.1 unit a frame, which is also the tolerance of the position
// checks.
constexpr float kStep = kSpeed * kFrame;

// Walks at its speed wherever the stick points, as the player does.
class Walker : public Component {
 public:
  // The direction is normalized, so a half-pushed stick walks as fast as a full one. A near-zero
  // vector returns first, since it has no direction to normalize.
  void Update() override {
    Vector2 v = Joystick::InputVector();
    if (v.magnitude() < 1e-5f) return;
    v = v.normalized();
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x + v.x * kSpeed * Time::deltaTime(), p.y + v.y * kSpeed * Time::deltaTime(), p.z});
  }
  void OnApplicationPause(bool paused) override { pausedSeen = paused; }
  bool pausedSeen = false;
};

class InputPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variables must be set before this call, because SDL picks its drivers while it
    // starts.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    pump = desktop::InputPump::Install();
    walker = GameObject::Create("Walker")->AddComponent<Walker>();
  }
  void TearDown() override {
    // The order matters: the engine lets go of its source, the fixture drops its own pointer, and
    // SDL stops last, so that whatever the pump releases still finds SDL running.
    Input::SetSource(nullptr);
    pump.reset();
    SDL_Quit();
  }
  // One frame: SDL's queue into the pump, then the engine's step.
  void Frames(int count) {
    // The queue is drained before the step, so an event pushed before Frames(1) already counts in
    // that one step.
    for (int i = 0; i < count; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) pump->Handle(e);
      Engine::Step(kFrame);
    }
  }
  void PushKey(SDL_Scancode code, bool down) {
    // Only the scancode is filled in and the keycode stays zero, so these tests hold the pump to
    // physical keys, whatever the keyboard layout.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  void PushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  Vector2 At() const {
    Vector3 p = walker->transform()->position();
    return {p.x, p.y};
  }
  // Allows one frame of travel either way, as a press or release may take effect a frame earlier
  // or later.
  void ExpectAt(Vector2 want) const {
    EXPECT_NEAR(At().x, want.x, kStep);
    EXPECT_NEAR(At().y, want.y, kStep);
  }

  std::shared_ptr<desktop::InputPump> pump;
  Walker* walker = nullptr;
};

TEST_F(InputPumpTest, AKeyHeldForASecondWalksTheSpeedAndReleaseStops) {
  struct Case {
    SDL_Scancode key;
    Vector2 direction;
  };
  const Case cases[] = {
      {SDL_SCANCODE_D, {1, 0}}, {SDL_SCANCODE_A, {-1, 0}}, {SDL_SCANCODE_W, {0, 1}}, {SDL_SCANCODE_DOWN, {0, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    walker->transform()->SetPosition({0, 0, 0});
    PushKey(c.key, true);
    PushKey(c.key, true);  // a second press of a held key changes nothing
    // 60 frames of 0.1 unit make the 6 units expected. After the release, a key still held would
    // add 3 more units in 30 frames, far outside the tolerance.
    Frames(60);
    ExpectAt(c.direction * kSpeed);
    PushKey(c.key, false);
    Frames(30);
    ExpectAt(c.direction * kSpeed);
    EXPECT_EQ(Joystick::InputVector(), (Vector2{0, 0}));
  }
}

TEST_F(InputPumpTest, ScancodesMapToTheEnginesKeys) {
  struct Case {
    SDL_Scancode code;
    KeyCode key;
  };
  const Case cases[] = {{SDL_SCANCODE_A, KeyCode::A},
                        {SDL_SCANCODE_Z, KeyCode::Z},
                        {SDL_SCANCODE_1, KeyCode::Alpha1},
                        {SDL_SCANCODE_0, KeyCode::Alpha0},
                        {SDL_SCANCODE_F12, KeyCode::F12},
                        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
                        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
                        {SDL_SCANCODE_CAPSLOCK, KeyCode::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.code));
    // A key with no counterpart in the engine, such as Caps Lock here, gives None.
    EXPECT_EQ(desktop::InputPump::KeyFor(c.code), c.key);
  }
  PushKey(SDL_SCANCODE_ESCAPE, true);
  Frames(1);
  EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(InputPumpTest, LosingFocusReleasesKeysAndPausesTheGameAndItsSound) {
  Mixer mixer;
  desktop::AudioDevice device(mixer);
  // The device is never opened in this test, so no audio thread pulls from the mixer and the Mix
  // calls below are the only ones.
  pump->SetFocusListener([&](bool focused) { device.SetFocus(focused); });
  // Every sample is 8000, so a running mixer gives a non-zero frame at whatever point it is read,
  // and a zero means the sound is held.
  mixer.Play(mixer.NewVoice(), AudioClip::FromSamples("hum", Mixer::kRate, 1, std::vector<int16_t>(48000, 8000)), {});
  float out[2] = {};

  PushKey(SDL_SCANCODE_D, true);
  Frames(30);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  Frames(1);
  // Read after the frame that handles the loss of focus, so from here on the position must stay
  // exactly equal.
  const Vector2 stopped = At();
  Frames(30);
  EXPECT_EQ(At().x, stopped.x);
  EXPECT_FALSE(Input::GetKey(KeyCode::D));
  EXPECT_FALSE(pump->focused());
  EXPECT_TRUE(walker->pausedSeen);
  mixer.Mix(out, 1);
  EXPECT_EQ(out[0], 0.0f);

  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushKey(SDL_SCANCODE_D, false);  // the key let go elsewhere is not released twice
  Frames(1);
  EXPECT_FALSE(walker->pausedSeen);
  mixer.Mix(out, 1);
  EXPECT_GT(out[0], 0.0f);
}

TEST_F(InputPumpTest, TheLeftButtonIsPointerZeroBesideHoverAndWheel) {
  pump->SetWindowSize(640, 360, 1280, 720);  // two pixels per point
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_EQ(Input::pointerCount(), 0);
  EXPECT_TRUE(Input::mousePresent());
  // Window points run down and engine pixels run up: y 20 becomes 360 - 1 - 20 = 339 points from
  // the bottom, or 678 pixels, and x 10 becomes 20.
  EXPECT_EQ(Input::mousePosition(), (Vector2{20, 2 * (360 - 1 - 20)}));

  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  // 359 is the lowest row of a window 360 points high, so it lands on y 0.
  e.button.y = 359;
  SDL_PushEvent(&e);
  Frames(1);
  ASSERT_EQ(Input::pointerCount(), 1);
  EXPECT_EQ(Input::GetPointer(0).id, 0);
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Began);
  EXPECT_EQ(Input::GetPointer(0).position, (Vector2{200, 0}));

  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 110;
  e.motion.y = 349;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  e.wheel.preciseY = 1.0f;
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Moved);
  // Ten points right and ten points up, doubled to pixels. The motion event carries no button
  // state, so the pump has to remember the press.
  EXPECT_EQ(Input::GetPointer(0).deltaPosition, (Vector2{20, 20}));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 1}));

  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 110;
  e.button.y = 349;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;  // other buttons are no pointer
  SDL_PushEvent(&e);
  Frames(1);
  // A released pointer stays readable for one frame as Ended and is gone in the next, so a frame
  // that reads input can still see the release.
  EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::pointerCount(), 0);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

class VirtualPadTest : public InputPumpTest {
 protected:
  void SetUp() override {
    InputPumpTest::SetUp();
    // This frame also lets the pump take in the pads that SDL announces at startup, so the count
    // below is a true baseline.
    Frames(1);  // a pad plugged into the machine is no part of the test
    othersPlugged = pump->controllerCount();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test needs a handle of its own to set the pad's axes and buttons; it is closed before
    // the base class shuts SDL down.
    joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(joystick) << SDL_GetError();
    // Delivers the event that announces the new pad, without which the pump would not know of it
    // yet.
    Frames(1);
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    InputPumpTest::TearDown();
  }
  void Button(SDL_GameControllerButton button, bool down) {
    // This only records the state. SDL turns it into an event when its queue is next polled, so
    // the change shows after the next Frames call.
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }
  int index = -1;
  int othersPlugged = 0;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPadTest, TheStickOrDPadWalksAtFullSpeedPastTheDeadZone) {
  ASSERT_EQ(pump->controllerCount(), othersPlugged + 1);
  struct Case {
    const char* what;
    Sint16 x, y;
    SDL_GameControllerButton button;
    Vector2 travelled;  // in one second
  };
  // Axes run to 32767, so 16384 is half way and still covers the full 6 units, while 6000, about
  // 18 percent, moves nothing. SDL's vertical axis grows downwards, so a positive y walks towards
  // negative y. The invalid button marks a case that uses the stick alone.
  const Case cases[] = {
      {"stick half right", 16384, 0, SDL_CONTROLLER_BUTTON_INVALID, {kSpeed, 0}},
      {"stick slightly right: dead zone", 6000, 0, SDL_CONTROLLER_BUTTON_INVALID, {0, 0}},
      {"stick down", 0, 20000, SDL_CONTROLLER_BUTTON_INVALID, {0, -kSpeed}},
      {"D-pad up", 0, 0, SDL_CONTROLLER_BUTTON_DPAD_UP, {0, kSpeed}},
      {"D-pad left", 0, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-kSpeed, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    walker->transform()->SetPosition({0, 0, 0});
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, c.x);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, c.y);
    if (c.button != SDL_CONTROLLER_BUTTON_INVALID) Button(c.button, true);
    Frames(60);
    ExpectAt(c.travelled);
    // Everything is let go before the next case, and the 30 idle frames show that the walker
    // really stops.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    if (c.button != SDL_CONTROLLER_BUTTON_INVALID) Button(c.button, false);
    Frames(30);
    ExpectAt(c.travelled);
  }
}

TEST_F(VirtualPadTest, StartAndBActAsEscapeAndUnpluggingLetsGo) {
  for (auto button : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
    SCOPED_TRACE(button);
    Button(button, true);
    Frames(1);
    EXPECT_TRUE(Input::backKeyDown());
    Button(button, false);
    Frames(1);
    // Checked on release too, so the second button starts with Escape up and its own press is what
    // the test sees.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  }

  // The stick and the button are left held while the pad is detached: the test sends no release,
  // so the pump itself has to let go of both.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  Button(SDL_CONTROLLER_BUTTON_START, true);
  Frames(10);
  EXPECT_GT(At().x, 0.0f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  SDL_JoystickClose(joystick);
  // Cleared so that TearDown does not close the handle a second time.
  joystick = nullptr;
  SDL_JoystickDetachVirtual(index);
  Frames(1);
  const float x = At().x;
  Frames(10);
  EXPECT_EQ(At().x, x);
  EXPECT_EQ(pump->controllerCount(), othersPlugged);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// The mouse through the pump and the event system: a drag on the stick's area
// walks, a click on a control above the stick runs it and walks nowhere.
TEST_F(InputPumpTest, AMouseDragOnTheStickWalksAndAClickOnAButtonStandsStill) {
  Screen::SetResolution(1280, 720);
  // Window and screen have the same size, so one point is one pixel and only the vertical
  // direction differs.
  pump->SetWindowSize(1280, 720, 1280, 720);
  GameObject* page = GameObject::Create("Page");
  page->AddComponent<RectTransform>();
  page->AddComponent<Canvas>();
  page->AddComponent<CanvasScaler>();
  auto* area = GameObject::Create("Stick", page->transform())->AddComponent<RectTransform>();
  // Anchors on opposite corners with no extra size stretch the stick's area over the whole page,
  // so the button lies within it and both compete for a click there.
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, 0});
  area->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  area->gameObject()->AddComponent<Joystick>();
  auto* pause = GameObject::Create("Pause", page->transform())->AddComponent<RectTransform>();
  // Anchors and pivot in the upper right corner keep the button inside the page. At a canvas scale
  // of one it covers x 1180 to 1280 and the top 100 rows, with the later click at (1230, 50) in
  // its middle.
  pause->SetAnchors({1, 1}, {1, 1});
  pause->SetPivot({1, 1});
  pause->SetSizeDelta({100, 100});
  pause->gameObject()->AddComponent<Image>();
  int clicks = 0;
  pause->gameObject()->AddComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });
  Frames(1);

  auto mouse = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL keeps motion and button coordinates in different members of the event union, so the type
    // decides which to fill.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  // Window points run down from the top: a drag to the right and up.
  mouse(SDL_MOUSEBUTTONDOWN, 400, 500);
  // The press gets a frame of its own, so the drag has a starting point before the pointer moves.
  Frames(1);
  // 40 points right and, as 460 is above 500, 40 points up, so both coordinates must grow.
  mouse(SDL_MOUSEMOTION, 440, 460);
  Frames(30);
  EXPECT_GT(At().x, 0.0f);
  EXPECT_GT(At().y, 0.0f);
  mouse(SDL_MOUSEBUTTONUP, 440, 460);
  Frames(1);
  const Vector2 stopped = At();
  Frames(10);
  ExpectAt(stopped);

  mouse(SDL_MOUSEBUTTONDOWN, 1230, 50);
  Frames(1);
  mouse(SDL_MOUSEBUTTONUP, 1230, 50);
  Frames(10);
  EXPECT_EQ(clicks, 1);
  // The walker is still where the drag left it, so the click reached the button and not the stick
  // beneath it.
  ExpectAt(stopped);
  EXPECT_EQ(Joystick::InputVector(), (Vector2{0, 0}));
}

}  // namespace
