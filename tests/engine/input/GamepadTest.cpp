/*
 * Checks how stick and D-pad readings become a direction of either zero or full length, and how
 * that direction joins the keyboard in Joystick::InputVector. Pad state and the vector are static,
 * so a stick set once keeps steering over later frames until it is changed, removed or released.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Gamepad.h"
#include "engine/ui/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Engine.h"

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;
// Each component of a unit vector at 45 degrees, about 0.7071.
const float kDiagonal = std::sqrt(0.5f);

void ExpectNear(Vector2 got, Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
}

TEST(Gamepad, DeadZoneThenFullSpeed) {
  struct Case {
    const char* what;
    Vector2 stick, dpad, expected;
  };
  // The dead zone is round: 0.2 on one axis stays inside, but (0.2, 0.2) has length 0.283 and is
  // past it.
  const Case cases[] = {
      {"resting", {0, 0}, {0, 0}, {0, 0}},
      {"inside the dead zone", {0.2f, 0}, {0, 0}, {0, 0}},
      {"just inside on y", {0, -0.24f}, {0, 0}, {0, 0}},
      {"past it: full speed", {0.3f, 0}, {0, 0}, {1, 0}},
      {"past it by radius, not by axis", {0.2f, 0.2f}, {0, 0}, {kDiagonal, kDiagonal}},
      {"a D-pad diagonal", {0, 0}, {-1, 1}, {-kDiagonal, kDiagonal}},
      {"the D-pad over the stick", {0.9f, 0}, {0, -1}, {0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(Gamepad::DirectionOf(c.stick, c.dpad), c.expected);
  }
}

TEST(Gamepad, JoinsTheKeysThatSteerTheStick) {
  auto script = ScriptedInput::Install();
  Gamepad::SetStick(3, {0.0f, 0.6f});
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {0, 1});

  script->KeyDown(KeyCode::D);  // a held key wins
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {1, 0});
  script->KeyUp(KeyCode::D);
  Engine::Step(kFrame);
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {0, 1});

  // Each pad counts at full speed before they are joined, so 0.6 against -0.7 gives 1 - 1 = 0 and
  // not a slight pull down.
  Gamepad::SetStick(4, {0.0f, -0.7f});  // a second pad pushing against it
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {0, 0});
  Gamepad::Remove(4);
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {0, 1});
  Gamepad::ReleaseAll();
  Engine::Step(kFrame);
  ExpectNear(Joystick::InputVector(), {0, 0});
}

}  // namespace
