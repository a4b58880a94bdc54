/*
 * Checks ReuseQueue as a first-in, first-out queue that keeps its storage while elements pass
 * through and drops a popped element at once.
 */
#include "combat/base/ReuseQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Copies through begin and end, so comparing the result also checks iteration order and leaves the
// queue as it was.
std::vector<int> Contents(const ReuseQueue<int>& q) { return {q.begin(), q.end()}; }

TEST(ReuseQueueTest, HandsOutInTheOrderPutIn) {
  ReuseQueue<int> q;
  for (int i = 1; i <= 5; ++i) q.push_back(i);
  q.pop_front();
  q.pop_front();
  q.push_back(6);
  EXPECT_EQ(q.front(), 3);
  EXPECT_EQ(q.back(), 6);
  EXPECT_EQ(q.size(), 4u);
  EXPECT_EQ(Contents(q), (std::vector<int>{3, 4, 5, 6}));
  while (!q.empty()) q.pop_front();
  // Pushing after a full drain shows that an emptied queue takes elements again and that iteration
  // brings back none of the old ones.
  q.push_back(7);
  EXPECT_EQ(Contents(q), (std::vector<int>{7}));
}

TEST(ReuseQueueTest, CyclingBelowItsPeakKeepsItsRoom) {
  // A pool cycled every frame: its room must stop growing once it has seen its peak.
  ReuseQueue<int> q;
  for (int i = 0; i < 8; ++i) q.push_back(i);
  // Taken with eight elements waiting, the most this test ever holds.
  const std::size_t room = q.capacity();
  // Values go in as consecutive numbers, so the next front is known on each turn.
  int next = 8, expected = 0;
  for (int turn = 0; turn < 10000; ++turn) {
    ASSERT_EQ(q.front(), expected++);
    q.pop_front();
    q.push_back(next++);
    // This second pop has no matching push, so the size falls from 8 to 7 on turn 0 and reaches 4
    // on turn 21. From turn 28 on, the push below lifts it from 3 back to 4.
    if (turn % 7 == 0) {  // sometimes a few more wait, still under the peak
      ASSERT_EQ(q.front(), expected++);
      q.pop_front();
    }
    if (q.size() < 4) q.push_back(next++);
  }
  EXPECT_EQ(q.capacity(), room);
  EXPECT_EQ(q.front(), expected);
}

TEST(ReuseQueueTest, TakingTheFrontLetsGoOfIt) {
  auto held = std::make_shared<int>(1);
  ReuseQueue<std::shared_ptr<int>> q;
  q.push_back(held);
  q.push_back(std::make_shared<int>(2));
  q.pop_front();
  // Two owners before the pop, one after: the queue must release its share when popping, not when
  // the slot is next written.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(*q.front(), 2);
}

}  // namespace
