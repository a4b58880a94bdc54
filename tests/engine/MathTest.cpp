/*
 * Fixes the numeric rules of the math types: how halves round, where values clamp, which way
 * angles turn and how near two vectors must be to count as equal. Most checks compare exactly,
 * because the results are meant to be reproducible; angles get a small tolerance. The types also
 * lean on each other, as vectors convert between two and three dimensions and colours between
 * bytes and floats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace engine;

TEST(Mathf, RoundToIntHalvesToEven) {
  // clang-format off
  struct Case { float in; int out; };
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The floats on either side of 2.5
  // show that nothing but an exact half is treated as a tie.
  for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                 {2.4999998f, 2}, {2.5000002f, 3}, {7.0f, 7}, {-7.6f, -8}}) {
    // clang-format on
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
  }
  // Never undefined: NaN and out-of-range values give sane integers.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  // Values beyond the int range stop at its ends instead of overflowing.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
}

TEST(Mathf, Round2HalvesToEvenInDouble) {
  // 0.125 and 0.375 are exact in binary: true halves, to even.
  EXPECT_EQ(Mathf::Round2(0.125), 0.12);
  // Scaled by 100 this is 37.5, which goes up to the even 38, whereas 12.5 above goes down to 12.
  EXPECT_EQ(Mathf::Round2(0.375), 0.38);
  EXPECT_EQ(Mathf::Round2(-0.125), -0.12);
  EXPECT_EQ(Mathf::Round2(1.005), 1.0);  // 1.005 is just below the half in double, scaled 100.49999...
  EXPECT_EQ(Mathf::Round2(2.0 / 3.0), 0.67);
  // A float total widened to double keeps its binary value.
  EXPECT_EQ(Mathf::Round2(static_cast<double>(0.4166667f)), 0.42);
  EXPECT_EQ(Mathf::Round(2.5, 0), 2.0);
  // Doubles this large have no fractional digits left, so rounding to two places must return the
  // value unchanged.
  EXPECT_EQ(Mathf::Round(1e17, 2), 1e17);
}

TEST(Mathf, LerpClampsAndMoveTowardsStops) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
  // The remaining distance of 0.1 is shorter than the step of 0.25, so the result lands on the
  // target and does not pass it.
  EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
  // Zero counts as positive here, so Sign has no zero result for it.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  // Whole and float arguments mixed work in float.
  EXPECT_EQ(Mathf::Max(1, 0.7f * 1.2f), 1.0f);
  EXPECT_EQ(Mathf::Max(1, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Min(2.5f, 1), 1.0f);
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Max(3, 4), 4);
  // The difference takes the short way round the circle: from 350 to 10 is 20 degrees forward
  // across 360, not 340 back.
  EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
}

TEST(Vector2, AnglesSignedAndUnsigned) {
  // clang-format off
  struct Case { Vector2 to; float unsignedDeg; float signedDeg; };
  // Counter-clockwise is positive, straight back gives +180 and not -180, and a zero vector gives
  // 0 instead of NaN.
  for (Case c : {Case{{1, 0}, 0, 0}, {{0, 1}, 90, 90}, {{0, -1}, 90, -90}, {{-1, 0}, 180, 180},
                 {{1, 1}, 45, 45}, {{-1, -1}, 135, -135}, {{0, 0}, 0, 0}}) {
    // clang-format on
    EXPECT_NEAR(Vector2::Angle({1, 0}, c.to), c.unsignedDeg, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, c.to), c.signedDeg, 1e-4f);
  }
  EXPECT_EQ(Mathf::SignedAngle({1, 0}, {0, 1}), Vector2::SignedAngle({1, 0}, {0, 1}));
}

TEST(Vector2, NormaliseZeroBelowTinyLength) {
  EXPECT_EQ(Vector2(Vector2{3, 4}.normalized()), (Vector2{0.6f, 0.8f}));
  Vector2 tiny{5e-6f, 5e-6f};  // length ~7e-6
  EXPECT_EQ(tiny.normalized().x, 0.0f);
  EXPECT_EQ(tiny.normalized().y, 0.0f);
  // With the tiny vector above, this brackets the cut-off: a length of about 7e-6 becomes zero,
  // while 2e-5 still scales to a full unit.
  Vector2 small{2e-5f, 0};
  EXPECT_EQ(small.normalized().x, 1.0f);
  Vector3 v3{0, 0, 8e-6f};
  EXPECT_EQ(v3.normalized().z, 0.0f);
  EXPECT_EQ((Vector3{0, 0, 2}.normalized().z), 1.0f);
  EXPECT_EQ((Vector2{3, 4}.magnitude()), 5.0f);
}

TEST(Vector2, LerpMoveTowardsAndConversions) {
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), (Vector2{1, 2}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3.0f), (Vector2{2, 4}));
  // The target is 5 away, so a step of 1 covers a fifth of it: 3/5 and 4/5.
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1.0f), (Vector2{0.6f, 0.8f}));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10.0f), (Vector2{3, 4}));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 4}, 1.0f), (Vector3{0, 0, 1}));
  // Conversions are implicit both ways: going up fills z with 0, going down drops it.
  Vector3 p = Vector2{1, 2};
  EXPECT_EQ(p.z, 0.0f);
  Vector2 q = Vector3{1, 2, 3};
  EXPECT_EQ(q, (Vector2{1, 2}));
  // Equality tolerates float noise but not real differences.
  EXPECT_EQ((Vector2{0.1f + 0.2f, 0}), (Vector2{0.3f, 0}));
  EXPECT_NE((Vector2{0, 0}), (Vector2{1e-4f, 0}));
  EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
  // The third argument is the axis that gives the angle its sign; seen along z, turning from +x to
  // -y is negative.
  EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -90.0f, 1e-4f);
}

TEST(Color, BytesAndFloatsConvertWithRounding) {
  Color32 c32{255, 99, 71, 255};
  Color c = c32;
  EXPECT_FLOAT_EQ(c.g, 99 / 255.0f);
  EXPECT_EQ(Color32(c), c32);
  // Out-of-range channels clamp; 0.5 * 255 = 127.5 rounds to even 128.
  Color32 back = Color{1.5f, -0.2f, 0.5f, 1.0f};
  EXPECT_EQ(back, (Color32{255, 0, 128, 255}));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(Color::red().WithAlpha(0.5f).a, 0.5f);
  EXPECT_EQ((Color::white() * Color{0.5f, 0.25f, 1, 1}), (Color{0.5f, 0.25f, 1, 1}));
}

TEST(Gradient, EvaluatesBetweenAndBeyondKeys) {
  // Colour and alpha have separate keys. At 0.25 the colour is a quarter of the way to blue, while
  // alpha, which reaches 0 at 0.5, is already half gone.
  Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  EXPECT_EQ(g.Evaluate(0.5f), (Color{0.5f, 0.0f, 0.5f, 0.0f}));
  EXPECT_EQ(g.Evaluate(0.25f), (Color{0.75f, 0.0f, 0.25f, 0.5f}));
  EXPECT_EQ(g.Evaluate(-1.0f), Color::red());
  // Past the last keys both tracks hold their final value, so the blue stays fully transparent.
  EXPECT_EQ(g.Evaluate(2.0f), (Color{0, 0, 1, 0}));
  // Keys given out of order are sorted.
  Gradient h({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {});
  EXPECT_EQ(h.Evaluate(0.0f), Color::red());
  Gradient fixed({{Color::red(), 0.0f}, {Color::blue(), 0.5f}}, {}, GradientMode::Fixed);
  // Fixed mode does not blend: between two keys it shows the colour of the later one.
  EXPECT_EQ(fixed.Evaluate(0.25f), Color::blue());
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(Rect, EdgesAndOverlap) {
  Rect r{-1, -2, 2, 4};
  EXPECT_EQ(r.xMax(), 1.0f);
  EXPECT_EQ(r.center(), (Vector2{0, 0}));
  EXPECT_TRUE(r.Contains({-1, -2}));
  // The lower edges belong to the rectangle and the upper ones do not, so x = 1 is already
  // outside.
  EXPECT_FALSE(r.Contains({1, 0}));
  EXPECT_TRUE(r.Overlaps(Rect::MinMaxRect(0.5f, 1.5f, 3, 3)));
  // The two rectangles share just the edge at x = 1, and touching does not count as overlapping.
  EXPECT_FALSE(r.Overlaps(Rect{1, 0, 1, 1}));
}
