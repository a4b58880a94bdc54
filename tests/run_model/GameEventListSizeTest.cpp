#include "run_model/events/GameEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The raise rules hold for a handful of subscriptions and for many alike
// (a raise copies a few to the stack and more to the heap).
class GameEventTest : public ::testing::TestWithParam<int> {};

TEST_P(GameEventTest, RaisesInOrderOverTheSubscriptionsPresentWhenItStarts) {
  const int n = GetParam();
  GameEvent<int> event;
  std::vector<int> heard;
  std::vector<GameEvent<int>::Token> tokens(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    tokens[static_cast<std::size_t>(i)] = event.Add([&, i](int v) {
      heard.push_back(i * 100 + v);
      if (i == 0) {
        event.Remove(tokens.back());                            // the last one is not reached
        event.Add([&](int w) { heard.push_back(-1000 - w); });  // heard from the next raise on
      }
    });
  event.Invoke(7);
  std::vector<int> want;
  for (int i = 0; i + 1 < n; ++i) want.push_back(i * 100 + 7);
  EXPECT_EQ(heard, want);

  heard.clear();
  event.InvokeFromLast(1);
  // The newest first: the one added while raising, then the rest backwards
  // (the first adds another, heard from the raise after).
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), -1001);
  EXPECT_EQ(heard.back(), 1);
  EXPECT_EQ(static_cast<int>(heard.size()), n);
}

INSTANTIATE_TEST_SUITE_P(Few, GameEventTest, ::testing::Values(3));
INSTANTIATE_TEST_SUITE_P(Many, GameEventTest, ::testing::Values(12));

}  // namespace
