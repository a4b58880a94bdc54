/*
 * Checks ARENA_ASSERT under both build settings. With asserts on, death tests cover the default
 * handler and a recording handler covers the custom path; with them off, one test shows that the
 * condition is not evaluated. The custom handlers capture test locals by reference, so none may be
 * called once its test body has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"

namespace enginetest {
namespace {
using namespace engine;

// Holds its own strings, so a failure can still be examined after the handler has returned.
struct Seen {
  std::string file;
  int line = 0;
  std::string condition;
  std::string message;
};

#if ARENA_ASSERTS_ENABLED

class AssertDeathTest : public ::testing::Test {
 protected:
  // The threadsafe style runs the test binary afresh for the dying child, which avoids forking a
  // process that may already have threads.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(AssertDeathTest, DefaultHandlerPrintsWhereWhatAndWhyThenAborts) {
  int count = 2;
  // The pattern accepts any line number, so edits above do not break it.
  EXPECT_DEATH(ARENA_ASSERT(count == 3, "the pool keeps three"),
               "AssertTest\\.cpp:[0-9]+: assert failed: count == 3: the pool keeps three");
}

TEST_F(AssertDeathTest, MessageMayBeBuiltFromTheFailingValues) {
  std::size_t index = 7;
  std::size_t size = 4;
  EXPECT_DEATH(ARENA_ASSERT(index < size, "slot " + std::to_string(index) + " of " + std::to_string(size)),
               "assert failed: index < size: slot 7 of 4");
}

TEST_F(AssertDeathTest, TestResetRestoresTheDefaultHandler) {
  // This handler returns quietly, so if the reset left it in place the assert below would not
  // abort and the death test would fail.
  SetAssertHandler([](const AssertFailure&) {});
  ResetForTests();
  EXPECT_DEATH(ARENA_ASSERT(false, "after reset"), "assert failed: false: after reset");
}

TEST(Assert, CustomHandlerSeesTheFailureAndTheCallerGoesOn) {
  std::vector<Seen> seen;
  SetAssertHandler([&](const AssertFailure& f) {
    seen.push_back({f.file, f.line, f.condition, std::string(f.message)});
  });
  int value = 5;
  // Holds the number of the very next line, so nothing may be put between this and the failing
  // assert.
  const int line = __LINE__ + 1;
  ARENA_ASSERT(value < 0, "value is negative");
  ARENA_ASSERT(value > 0, "value is positive");
  // Fatal on purpose: the lines below index seen[0]. A size of 1 also shows that the passing
  // assert did not reach the handler.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].file.find("AssertTest.cpp"), std::string::npos);
  EXPECT_EQ(seen[0].line, line);
  EXPECT_EQ(seen[0].condition, "value < 0");
  EXPECT_EQ(seen[0].message, "value is negative");
}

TEST(Assert, ConditionRunsOnceAndMessageOnlyOnFailure) {
  int handled = 0;
  SetAssertHandler([&](const AssertFailure&) { ++handled; });
  int checks = 0;
  int messages = 0;
  auto message = [&] {
    ++messages;
    return std::string("built");
  };
  // checks becomes 1 and 1 > 0 holds, so message() is not called. The next assert makes checks 2,
  // 2 < 0 fails, and message() is called once.
  ARENA_ASSERT(++checks > 0, message());
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(messages, 0);
  ARENA_ASSERT(++checks < 0, message());
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(handled, 1);
}

#else

TEST(Assert, OffInThisBuildSoTheConditionNeverRuns) {
  int handled = 0;
  SetAssertHandler([&](const AssertFailure&) { ++handled; });
  int checks = 0;
  // The condition would fail if it ran, so both the untouched counter and the silent handler show
  // that it did not.
  ARENA_ASSERT(++checks < 0, "never built");
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(handled, 0);
}

#endif

}  // namespace
}  // namespace enginetest
