#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using uitest::Element;
using uitest::OverlayCanvas;
using uitest::Root;
constexpr float kFrame = 1.0f / 60.0f;

// Reads the stick in Update, as the player's movement does.
class StickReader : public Component {
 public:
  void Update() override { seen = Joystick::InputVector(); }
  Vector2 seen{-9, -9};
};

// A stick over the canvas's area between the anchors given (a clear image is
// its hit area) on a 1136 x 640 screen, where canvas units are pixels.
struct Rig {
  explicit Rig(Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}) {
    RectTransform* area = Element("Joystick", Root(canvas));
    area->SetAnchors(anchorMin, anchorMax);
    area->SetSizeDelta({0, 0});
    area->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    stick = area->gameObject()->AddComponent<Joystick>();
    reader = area->gameObject()->AddComponent<StickReader>();
    go = area->gameObject();
    Engine::Step(kFrame);  // drawn once: its hit area is known
  }
  std::shared_ptr<ScriptedInput> script = ScriptedInput::Install();
  Canvas* canvas = OverlayCanvas();
  GameObject* go = nullptr;
  Joystick* stick = nullptr;
  StickReader* reader = nullptr;
};

TEST(Joystick, DragGivesOffsetOverBaseSizeTimesTwoAndAHalf) {
  struct Case {
    bool negateX, negateY;
    Vector2 expected;
  };
  const Case cases[] = {{false, false, {1.0f, 0.5f}}, {true, false, {-1.0f, 0.5f}}, {true, true, {-1.0f, -0.5f}}};
  for (const auto& c : cases) {
    Rig r;
    r.stick->settings().negateX = c.negateX;
    r.stick->settings().negateY = c.negateY;
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
    r.script->PointerDown(7, {400, 300});
    Engine::Step(kFrame);
    EXPECT_EQ(r.stick->model().basePosition(), (Vector2{400, 300}));
    EXPECT_EQ(r.stick->model().baseAlpha(), 1.0f);
    EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
    r.script->PointerMove(7, {402, 301});  // under the drag threshold: the stick follows at once
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, (Vector2{c.negateX ? -0.025f : 0.025f, c.negateY ? -0.0125f : 0.0125f}));
    r.script->PointerMove(7, {480, 340});  // (80, 40) / 200 x 2.5
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, c.expected);
    EXPECT_EQ(r.stick->model().knobPosition(), Vector2::ClampMagnitude({1.0f, 0.5f}, 1.0f) * 50.0f);
    r.script->PointerUp(7);
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));  // the same frame's Update already sees the release
    EXPECT_EQ(r.stick->model().baseAlpha(), 0.0f);
    EXPECT_EQ(r.stick->pointerId(), -1);
    Destroy(r.canvas->gameObject());
    Engine::Step(kFrame);
  }
}

TEST(Joystick, OnlyATouchOnItsAreaTakesTheStick) {
  Rig r({0, 0}, {0.5f, 1});  // the left half of the screen
  r.script->PointerDown(1, {900, 300});
  r.script->PointerMove(1, {1000, 300});
  Engine::Step(kFrame);
  r.script->PointerMove(1, {1100, 300});
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
  EXPECT_EQ(r.stick->pointerId(), -1);
  r.script->PointerDown(2, {100, 100});  // a second finger inside
  Engine::Step(kFrame);
  EXPECT_EQ(r.stick->pointerId(), 2);
  r.script->PointerMove(2, {100, 60});
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{0, -0.5f}));
  r.script->PointerMove(2, {900, 60});  // dragging off the area keeps the stick
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{10, -0.5f}));
  r.script->PointerUp(1);  // the other finger leaving changes nothing
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{10, -0.5f}));
}

TEST(Joystick, APressOnAControlOverTheStickNeverMovesThePlayer) {
  Rig r;
  RectTransform* pause = Element("Pause", Root(r.canvas), {100, 100});
  pause->SetAnchors({1, 1}, {1, 1});
  pause->SetAnchoredPosition({-60, -60});  // centred at (1076, 580)
  pause->gameObject()->AddComponent<Image>();
  int clicks = 0;
  pause->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  Engine::Step(kFrame);
  r.script->PointerDown(3, {1076, 580});
  Engine::Step(kFrame);
  r.script->PointerMove(3, {900, 400});
  Engine::Step(kFrame);
  EXPECT_EQ(r.stick->pointerId(), -1);
  EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
  EXPECT_EQ(r.stick->model().baseAlpha(), 0.0f);
  r.script->PointerUp(3);
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
  // A tap on the control clicks it; the stick still never moves.
  r.script->PointerDown(4, {1070, 575});
  Engine::Step(kFrame);
  r.script->PointerUp(4);
  Engine::Step(kFrame);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(r.stick->pointerId(), -1);
}

TEST(Joystick, DisablingWhileHeldGivesZero) {
  Rig r;
  r.stick->settings().magnitude = 2.0f;
  r.script->PointerDown(0, {0, 0});
  Engine::Step(kFrame);
  r.script->PointerMove(0, {20, 0});
  Engine::Step(kFrame);
  EXPECT_EQ(Joystick::InputVector(), (Vector2{0.5f, 0}));
  r.stick->SetEnabled(false);
  EXPECT_EQ(Joystick::InputVector(), (Vector2{0, 0}));
}

// Held arrows or WASD drive the stick's vector while no finger holds it.
TEST(Joystick, HeldArrowsOrWasdSetTheVectorUntilReleased) {
  struct Case {
    std::vector<KeyCode> keys;
    Vector2 expected;
  };
  const Case cases[] = {
      {{KeyCode::RightArrow}, {1, 0}},
      {{KeyCode::A}, {-1, 0}},
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::DownArrow}, {0, -1}},
      {{KeyCode::D, KeyCode::UpArrow}, {1, 1}},
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, {0, 0}},  // opposite keys cancel
      {{KeyCode::Space}, {0, 0}},                           // not a direction
  };
  for (const auto& c : cases) {
    Rig r;
    for (KeyCode key : c.keys) r.script->KeyDown(key);
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, c.expected);
    Engine::Step(kFrame);  // still held
    EXPECT_EQ(r.reader->seen, c.expected);
    for (KeyCode key : c.keys) r.script->KeyUp(key);
    Engine::Step(kFrame);
    EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));
    Destroy(r.go);
    Engine::Step(kFrame);
  }
}

TEST(Joystick, AFingerOnTheStickWinsOverHeldKeys) {
  Rig r;
  r.script->KeyDown(KeyCode::LeftArrow);
  r.script->PointerDown(3, {400, 300});
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{0, 0}));  // the finger holds the stick at its centre
  r.script->PointerMove(3, {400, 380});
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{0, 1}));
  r.script->PointerUp(3);
  Engine::Step(kFrame);
  EXPECT_EQ(r.reader->seen, (Vector2{-1, 0}));  // the key, still held, takes over
}

// Without any stick in the scene the keys still move the player on a desktop.
TEST(Joystick, HeldKeysWorkWithoutAStickInTheScene) {
  auto script = ScriptedInput::Install();
  script->KeyDown(KeyCode::S);
  Engine::Step(kFrame);
  EXPECT_EQ(Joystick::InputVector(), (Vector2{0, -1}));
  script->KeyUp(KeyCode::S);
  Engine::Step(kFrame);
  EXPECT_EQ(Joystick::InputVector(), (Vector2{0, 0}));
}

}  // namespace
