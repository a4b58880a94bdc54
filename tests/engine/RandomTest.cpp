/*
 * Checks a process-wide generator whose draws come from a queue of scripted values first and from
 * a seeded sequence once that is empty. The seed, the queue and the draw count are shared by all
 * callers, and ResetForTests restores all three. Checks of an exact seed or count therefore need
 * the generator to start from its reset state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/core/TestReset.h"
#include "engine/io/Random.h"

using engine::Random;

TEST(Random, IntegerRangeExcludesUpperEndAndCoversTheRest) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-1, 3);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // With 2000 draws over four values, a missing one points to a wrong range and not to chance.
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
  // An empty or inverted integer range gives its first argument, so Range(7, 2) is 7.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(7, 2), 7);
  EXPECT_EQ(Random::Range(0, 1), 0);
  // The whole int span works without overflow.
  for (int i = 0; i < 100; ++i) Random::Range(INT_MIN, INT_MAX);
}

TEST(Random, FloatRangeAndValueStayInsideBothEnds) {
  // Each starts at the opposite end, so the first draw replaces both.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float r = Random::Range(2.0f, 1.0f);  // inverted
    ASSERT_GE(r, 1.0f);
    ASSERT_LE(r, 2.0f);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
  // A float end makes it a float draw, both ends included.
  Random::Script({1.25, 0.0});
  EXPECT_EQ(Random::Range(0, 1.5f), 1.25f);
  // The scripted 0.0 lies below the range and is raised to its lower end, 1.
  EXPECT_EQ(Random::Range(1, 2.0f), 1.0f);
}

TEST(Random, UnitDiscPointsAreInsideAndSpread) {
  int quadrant[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4000; ++i) {
    engine::Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
    // A negative x adds 1 and a negative y adds 2, so (-0.5, 0.5) counts in slot 1 and (0.3, -0.2)
    // in slot 2.
    ++quadrant[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
  }
  // An even spread gives about 1000 points per quadrant; 800 leaves room for chance.
  for (int q : quadrant) EXPECT_GT(q, 800);
}

TEST(Random, SameSeedSameSequenceAndResetReseeds) {
  Random::InitState(42);
  int a[5];
  for (int& v : a) v = Random::Range(0, 1000000);
  Random::InitState(42);
  for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
  Random::InitState(43);
  int differ = 0;
  for (int v : a) differ += Random::Range(0, 1000000) != v;
  // One difference is enough, as two seeds may agree on single draws.
  EXPECT_GT(differ, 0);

  engine::ResetForTests();
  float first = Random::value();
  engine::ResetForTests();
  EXPECT_EQ(Random::value(), first);
  EXPECT_EQ(Random::drawCount(), 1);
}

TEST(Random, TheLastSeedIsKeptForGeneratorsOfTheirOwn) {
  EXPECT_EQ(Random::seed(), Random::kTestSeed);
  Random::InitState(-7);
  EXPECT_EQ(Random::seed(), -7);
  Random::value();  // a draw leaves it
  EXPECT_EQ(Random::seed(), -7);
  engine::ResetForTests();
  EXPECT_EQ(Random::seed(), Random::kTestSeed);
}

TEST(Random, ScriptedDrawsComeFirstInOrderThenTheGenerator) {
  // The point in the disc takes two values but counts as one draw, so seven values serve six
  // draws. An integer draw cuts off the fraction: 1.9 gives 1.
  Random::Script({2, 0.25, 7.5, -3, 0.6, -0.8, 1.9});
  EXPECT_EQ(Random::Range(0, 4), 2);
  EXPECT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::Range(0.0f, 5.0f), 5.0f);  // clamped into the range
  EXPECT_EQ(Random::Range(0, 4), 0);           // clamped to the lower end
  engine::Vector2 p = Random::insideUnitCircle();
  EXPECT_EQ(p.x, 0.6f);
  EXPECT_EQ(p.y, -0.8f);
  EXPECT_EQ(Random::scriptedLeft(), 1);
  EXPECT_EQ(Random::Range(0, 4), 1);
  EXPECT_EQ(Random::scriptedLeft(), 0);
  EXPECT_EQ(Random::drawCount(), 6);
  Random::Script({9});
  EXPECT_EQ(Random::Range(0, 4), 3);  // never the excluded upper end

  // After the script the seeded sequence continues where it was.
  engine::ResetForTests();
  float unscripted = Random::value();
  engine::ResetForTests();
  Random::Script({0.5});
  // This draw is served by the script and does not advance the generator, so the next one equals
  // the first unscripted value.
  Random::value();
  EXPECT_EQ(Random::value(), unscripted);
}

TEST(Random, ResetDropsAPendingScript) {
  Random::Script({1, 2, 3});
  engine::ResetForTests();
  EXPECT_EQ(Random::scriptedLeft(), 0);
}
