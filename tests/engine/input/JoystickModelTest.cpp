/*
 * Drives the on-screen stick's model through Press, Drag and Release and checks the vector, the
 * knob and the base's visibility. Press puts the base under the finger, and later drags are
 * measured from there. Release returns everything to rest.
 */
#include <gtest/gtest.h>

#include "engine/input/JoystickModel.h"

namespace {
using engine::JoystickModel;
using engine::Vector2;

TEST(JoystickModel, NoTouchGivesZeroAndAHiddenBase) {
  JoystickModel j;
  EXPECT_EQ(j.input(), (Vector2{0, 0}));
  EXPECT_EQ(j.baseAlpha(), 0.0f);
  j.Drag({500, 500});  // a drag without a touch is ignored
  EXPECT_EQ(j.input(), (Vector2{0, 0}));
}

TEST(JoystickModel, DragIsOffsetOverBaseSizeTimesTwoAndAHalf) {
  struct Case {
    bool negateX, negateY;
    float magnitude;
    Vector2 expected;
  };
  // Base 200 x 100 pressed at (300, 200), finger dragged to (340, 180):
  // offset (40, -20) -> (0.2, -0.2) x 2.5 = (0.5, -0.5).
  const Case cases[] = {
      {false, false, 1.0f, {0.5f, -0.5f}},
      {true, false, 1.0f, {-0.5f, -0.5f}},
      {false, true, 1.0f, {0.5f, 0.5f}},
      {true, true, 2.0f, {-1.0f, 1.0f}},
  };
  // In the last case the vector is (0.5, -0.5) x 2, negated on both axes to (-1, 1). The knob
  // expected is the same in all four cases, so neither magnitude nor negation may reach it.
  for (const auto& c : cases) {
    JoystickModel j;
    j.settings().baseSize = {200, 100};
    j.settings().negateX = c.negateX;
    j.settings().negateY = c.negateY;
    j.settings().magnitude = c.magnitude;
    j.Press({300, 200});
    EXPECT_EQ(j.basePosition(), (Vector2{300, 200}));
    EXPECT_EQ(j.baseAlpha(), 1.0f);
    EXPECT_EQ(j.input(), (Vector2{0, 0}));
    j.Drag({340, 180});
    EXPECT_EQ(j.input(), c.expected) << c.negateX << c.negateY << c.magnitude;
    // The knob follows the finger, not the negation: (0.5, -0.5) x 50.
    EXPECT_EQ(j.knobPosition(), (Vector2{25, -25}));
  }
}

TEST(JoystickModel, VectorIsUnlimitedWhileTheKnobStaysInRange) {
  JoystickModel j;  // base 200 x 200, range 50
  j.Press({0, 0});
  j.Drag({400, 0});  // 400 / 200 x 2.5 = 5
  EXPECT_EQ(j.input(), (Vector2{5, 0}));
  // Unclamped, the knob would sit at 5 x 50 = 250, so it is held at the range of 50.
  EXPECT_EQ(j.knobPosition(), (Vector2{50, 0}));
  j.Release();
  EXPECT_EQ(j.input(), (Vector2{0, 0}));
  EXPECT_EQ(j.knobPosition(), (Vector2{0, 0}));
  EXPECT_EQ(j.baseAlpha(), 0.0f);
}

TEST(JoystickModel, ZeroSizedBaseGivesNothingOnThatAxis) {
  JoystickModel j;
  j.settings().baseSize = {0, 100};
  j.Press({0, 0});
  j.Drag({10, 10});
  // The axis without a size gives 0 instead of dividing by zero, and y still works: 10 / 100 x 2.5
  // = 0.25.
  EXPECT_EQ(j.input(), (Vector2{0, 0.25f}));
}

}  // namespace
