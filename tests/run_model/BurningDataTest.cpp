/*
 * Checks the arithmetic of BurningData: Merge adds chance, damage, duration and spread, Remove
 * subtracts them, and both leave the receiver's type and source alone.
 */
#include <gtest/gtest.h>

#include "run_model/effects/BurningData.h"

namespace {

TEST(BurningData, MergeThenRemoveRestoresAndKeepsTypeAndSource) {
  BurningData held(0.1f, 3.0f, 2, 1, BurningType::ENGINEERING);
  auto* source = reinterpret_cast<engine::Component*>(&held);  // identity only, never dereferenced
  held.From = source;
  const BurningData added(0.35f, 1.5f, 4, 2, BurningType::ELEMENTAL);

  // 0.1 + 0.35 = 0.45, 3 + 1.5 = 4.5, 2 + 4 = 6 and 1 + 2 = 3.
  held.Merge(added);
  EXPECT_FLOAT_EQ(held.Chance, 0.45f);
  EXPECT_FLOAT_EQ(held.Damage, 4.5f);
  EXPECT_EQ(held.Duration, 6);
  EXPECT_EQ(held.Spread, 3);
  EXPECT_EQ(held.BurningType, BurningType::ENGINEERING);
  EXPECT_EQ(held.From, source);

  held.Remove(added);
  // Adding and then subtracting floats can leave a rounding error, hence the tolerance; the
  // integers must match exactly.
  EXPECT_NEAR(held.Chance, 0.1f, 1e-6f);
  EXPECT_NEAR(held.Damage, 3.0f, 1e-6f);
  EXPECT_EQ(held.Duration, 2);
  EXPECT_EQ(held.Spread, 1);
  EXPECT_EQ(held.BurningType, BurningType::ENGINEERING);
}

TEST(BurningData, RemovingMoreThanHeldGoesBelowZero) {
  BurningData held;
  // Nothing stops at zero: a duration of 0 less 3 gives -3.
  held.Remove(BurningData(0.2f, 1.0f, 3, 1, BurningType::ELEMENTAL));
  EXPECT_FLOAT_EQ(held.Chance, -0.2f);
  EXPECT_EQ(held.Duration, -3);
  EXPECT_EQ(held.Spread, -1);
}

TEST(BurningData, CloneIsAnIndependentCopySharingTheSource) {
  BurningData original(0.5f, 2.0f, 3, 4, BurningType::ENGINEERING);
  auto* source = reinterpret_cast<engine::Component*>(&original);
  original.From = source;
  BurningData copy = original.Clone();
  // Doubles the copy, 0.5 to 1.0 and 3 to 6, while the original must stay at 0.5.
  copy.Merge(original);
  EXPECT_FLOAT_EQ(original.Chance, 0.5f);
  EXPECT_FLOAT_EQ(copy.Chance, 1.0f);
  EXPECT_EQ(copy.Duration, 6);
  EXPECT_EQ(copy.From, source);
  EXPECT_EQ(copy.BurningType, BurningType::ENGINEERING);
}

}  // namespace
