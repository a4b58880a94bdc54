/*
 * Checks that the development-build flag and the local clock's source can be replaced for a test
 * and that ResetForTests brings the real ones back. The real value is read first, so the last
 * comparison has something to hold against.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/core/TestReset.h"
#include "engine/time/LocalClock.h"

TEST(DevelopmentBuild, TestsSetItAndTheResetPutsBackTheBuildsOwnAnswer) {
  const bool own = engine::Application::isDevelopmentBuild();
#if defined(ARENA_DEVELOPMENT) || !defined(NDEBUG)
  EXPECT_TRUE(own);
#else
  EXPECT_FALSE(own);
#endif
  engine::Application::SetDevelopmentBuild(!own);
  EXPECT_EQ(engine::Application::isDevelopmentBuild(), !own);
  engine::ResetForTests();
  EXPECT_EQ(engine::Application::isDevelopmentBuild(), own);
}

TEST(LocalClock, ReadsTheLocalWallClockInSixtyFourBitsUnlessATestInstallsOne) {
  const std::int64_t utc = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t local = engine::LocalClock::NowSeconds();
  // Within a day of UTC (the zone's offset) and never wrapped.
  EXPECT_LT(local - utc, 15 * 3600 + 60);
  EXPECT_GT(local - utc, -13 * 3600 - 60);
  // 2^40 does not fit in 32 bits, so a narrowed clock would fail the exact comparison below.
  engine::LocalClock::SetSource([] { return std::int64_t{1} << 40; });
  EXPECT_EQ(engine::LocalClock::NowSeconds(), std::int64_t{1} << 40);
  engine::ResetForTests();
  // 2^40 lies far above the present time, so the upper bound alone shows that the installed source
  // is gone.
  EXPECT_LT(engine::LocalClock::NowSeconds() - utc, 15 * 3600 + 60);
}
