/*
 * Checks the path of a shake: it jumps between offsets around a start value in x and y, leaves z
 * alone and comes back to the start at the end. Tests step the tween system directly in frames of
 * 1/60 s, so 0.5 s is 30 frames. The last test runs a shake and a plain tween on one value and
 * compares it with a copy that only shrinks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/io/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
void Frame(int count = 1) {
  for (int i = 0; i < count; ++i) engine::Tweens::Step({kFrame, kFrame});
}

// The shake's getter and setter capture this, so a Point must stay in place and outlive its
// running tween.
struct Point {
  Vector3 value{10.0f, 20.0f, 3.0f};
  engine::Tween Shake(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                      bool snapping = false) {
    return engine::Tweens::Play(std::make_unique<engine::ShakeTween>(
                                    [this] { return value; }, [this](const Vector3& v) { value = v; }, duration,
                                    Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut),
                                duration, this);
  }
  // Taking z from the value itself leaves only the x and y offset, measured from the default start
  // (10, 20).
  float Distance() const { return Vector3::Distance(value, {10.0f, 20.0f, value.z}); }
};

TEST(ShakeTween, StaysWithinStrengthMovesAndEndsOnItsStart) {
  Point p;
  int done = 0;
  p.Shake(0.5f, 5.0f, 10, 90.0f, true).OnComplete([&] { ++done; });
  float farthest = 0.0f;
  // 29 frames stop one short of the end, so the return to the start can be checked apart.
  for (int i = 0; i < 29; ++i) {
    Frame();
    EXPECT_LE(p.Distance(), 5.0f + 1e-4f);
    EXPECT_EQ(p.value.z, 3.0f);
    farthest = std::max(farthest, p.Distance());
  }
  EXPECT_GT(farthest, 2.0f);
  Frame();
  EXPECT_EQ(p.value, (Vector3{10.0f, 20.0f, 3.0f}));
  EXPECT_EQ(done, 1);
  // Five offsets for 10 vibrations over 0.5 s, the last one the start: four direction draws.
  EXPECT_EQ(engine::Random::drawCount(), 4);
}

TEST(ShakeTween, FadesOutLinearlyAndTurnsAboutHalfATurn) {
  // Four offsets over 1 s: peaks at each quarter, shrinking 1, 2/3, 1/3, then back.
  engine::Random::Script({0.0});  // first direction: along +x
  Point p;
  // The linear ease keeps the four offsets 15 frames apart; a curved one would move the peaks away
  // from the frames checked here.
  p.Shake(1.0f, 6.0f, 4, 0.0f, true).SetEase(engine::Ease::Linear);
  Frame(15);
  // Full strength along +x: 10 + 6 = 16. The second peak has 2/3 of it the other way, 10 - 4 = 6,
  // and the third 1/3, a distance of 2.
  EXPECT_NEAR(p.value.x, 16.0f, 1e-3f);
  EXPECT_NEAR(p.value.y, 20.0f, 1e-3f);
  Frame(15);  // no randomness: exactly the opposite way
  EXPECT_NEAR(p.value.x, 6.0f, 1e-3f);
  EXPECT_NEAR(p.value.y, 20.0f, 1e-3f);
  Frame(15);
  EXPECT_NEAR(p.Distance(), 2.0f, 1e-3f);
  Frame(15);
  EXPECT_EQ(p.value, (Vector3{10.0f, 20.0f, 3.0f}));

  // Without fade-out every peak has the full strength.
  Point q;
  q.Shake(1.0f, 6.0f, 4, 90.0f, false).SetEase(engine::Ease::Linear);
  // Only three quarters are peaks; the fourth leads back to the start.
  for (int quarter = 0; quarter < 3; ++quarter) {
    Frame(15);
    EXPECT_NEAR(q.Distance(), 6.0f, 1e-3f);
  }
}

TEST(ShakeTween, SnappingLandsOnWholeUnits) {
  Point p;
  p.value = {10.3f, 20.7f, 0.0f};
  p.Shake(0.5f, 5.0f, 10, 90.0f, true, true);
  for (int i = 0; i < 29; ++i) {
    Frame();
    EXPECT_EQ(p.value.x, std::round(p.value.x));
    EXPECT_EQ(p.value.y, std::round(p.value.y));
  }
  Frame();
  // The end value is the unrounded start, so snapping must not apply to the last write.
  EXPECT_EQ(p.value, (Vector3{10.3f, 20.7f, 0.0f}));
}

}  // namespace

namespace {

// A scale shake alongside a shrink of the same scale: the shake rides on top,
// whichever was started first, and the shrink still ends at 0.
TEST(ShakeTween, RidesOnAPlainTweenOfTheSameValue) {
  for (bool shakeFirst : {true, false}) {
    SCOPED_TRACE(shakeFirst);
    // Drops any tween left from the previous pass, whose lambdas would refer to vectors that no
    // longer exist.
    engine::ResetForTests();
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 plain{1.0f, 1.0f, 1.0f};  // the shrink alone, for comparison
    auto shrink = [&](Vector3& v) {
      // Capturing the reference parameter v refers to the caller's vector, so the lambdas still
      // work after shrink has returned.
      engine::Tweens::To<Vector3>([&v] { return v; }, [&v](const Vector3& x) { v = x; }, Vector3{}, 0.8f)
          .SetEase(engine::Ease::Linear);
    };
    auto shake = [&] {
      engine::Tweens::Play(
          std::make_unique<engine::ShakeTween>([&] { return scale; }, [&](const Vector3& x) { scale = x; }, 0.8f,
                                               Vector3{0.05f, 0.05f, 0.05f}, 10, 90.0f, false, true),
          0.8f);
    };
    if (shakeFirst) shake();
    shrink(scale);
    if (!shakeFirst) shake();
    shrink(plain);
    float largest = 0.0f;
    for (int i = 0; i < 47; ++i) {
      Frame();
      // Since plain shrinks in step, the difference is the shake's offset alone.
      const float off = Vector3::Distance(scale, plain);
      EXPECT_LE(off, 0.05f + 1e-5f);
      EXPECT_EQ(scale.z, plain.z);
      largest = std::max(largest, off);
    }
    EXPECT_GT(largest, 0.01f);
    Frame();
    // The shake began at scale 1, so writing that start back at its end would undo the shrink.
    EXPECT_EQ(scale, Vector3{});
  }
}

}  // namespace
