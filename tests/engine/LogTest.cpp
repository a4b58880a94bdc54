/*
 * Checks that a LogCapture records lines with their levels, and that frame hooks run by phase, in
 * the order they were added. AddFrameHook returns a token that RemoveFrameHook takes, and
 * RunFrameHooks runs one phase. Hooks outlive the test that adds them unless removed, so the tests
 * take theirs out again.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameHooks.h"
#include "engine/io/Log.h"

namespace {

TEST(Log, CaptureSeesExactLinesWithLevels) {
  engine::LogCapture capture;
  engine::Log::Info("one");
  engine::Log::Error("stat_armor:不存在");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[1].text, "stat_armor:不存在");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "不存在"));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "one"));
}

TEST(FrameHooks, RunInRegistrationOrderPerPhase) {
  std::vector<int> calls;
  int a = engine::AddFrameHook(engine::FramePhase::Tweens, [&](const engine::FrameTimes&) { calls.push_back(1); });
  // This hook sits in another phase; a 9 in the list would mean that running Tweens had reached
  // Draw.
  int b = engine::AddFrameHook(engine::FramePhase::Draw, [&](const engine::FrameTimes&) { calls.push_back(9); });
  int c = engine::AddFrameHook(engine::FramePhase::Tweens, [&](const engine::FrameTimes&) { calls.push_back(2); });
  engine::RunFrameHooks(engine::FramePhase::Tweens, {0.1f, 0.1f});
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The hooks hold a reference to the local list, so they must be gone before it is destroyed.
  engine::RemoveFrameHook(a);
  engine::RemoveFrameHook(b);
  engine::RemoveFrameHook(c);
  calls.clear();
  engine::RunFrameHooks(engine::FramePhase::Tweens, {0.1f, 0.1f});
  EXPECT_TRUE(calls.empty());
}

}  // namespace

namespace {

TEST(FrameHooks, HookMayAddAndRemoveHooksWhileRunning) {
  std::vector<int> calls;
  int added = 0;
  int self = 0;
  // The hook captures self by reference because its token is known only once AddFrameHook has
  // returned.
  self = engine::AddFrameHook(engine::FramePhase::Animation, [&](const engine::FrameTimes&) {
    calls.push_back(1);
    // Enough new hooks to force the list to grow under the running one.
    for (int i = 0; i < 64; ++i)
      added =
          engine::AddFrameHook(engine::FramePhase::Animation, [&](const engine::FrameTimes&) { calls.push_back(2); });
    engine::RemoveFrameHook(self);
  });
  engine::RunFrameHooks(engine::FramePhase::Animation, {0.1f, 0.1f});
  EXPECT_EQ(calls, (std::vector<int>{1}));  // new hooks wait for the next pass
  calls.clear();
  engine::RunFrameHooks(engine::FramePhase::Animation, {0.1f, 0.1f});
  EXPECT_EQ(calls.size(), 64u);  // the removed hook is gone, the added ones run
  // The cleanup counts on tokens rising one by one, from the first hook's to the last one added;
  // the first is already removed by then.
  for (int token = self; token <= added; ++token) engine::RemoveFrameHook(token);
}

}  // namespace
