/*
 * Checks the text written for the midnight that begins a given local day. MidnightText gets its
 * time and locale from the caller, falling back to the environment when no locale is passed, while
 * TodayAtMidnight takes its time from LocalClock. A replaced clock source and a captured log let
 * the tests steer the day and see the warnings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/Log.h"
#include "engine/time/DateText.h"
#include "engine/time/LocalClock.h"

namespace {

using engine::DateText;

constexpr std::int64_t kDec30 = 1798588800;  // 2026-12-30 00:00 local
constexpr std::int64_t kHour = 3600;

TEST(DateText, WritesTheDaysMidnightAsTheLocalesDateAndTime) {
  struct Case {
    std::int64_t at;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {kDec30,                  "12/30/26 00:00:00"},
      {kDec30 + 15 * kHour + 7, "12/30/26 00:00:00"},
      {kDec30 + 24 * kHour - 1, "12/30/26 00:00:00"},
      {kDec30 + 24 * kHour,     "12/31/26 00:00:00"},
      {-1,                      "12/31/69 00:00:00"},  // before 1970 it is still its own day
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DateText::MidnightText(c.at, "C"), c.text) << c.at;
}

TEST(DateText, ALocaleTheSystemLacksIsLoggedAndWrittenAsC) {
  engine::LogCapture log;
  EXPECT_EQ(DateText::MidnightText(kDec30, "xx_NOWHERE.UTF-8"), "12/30/26 00:00:00");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "xx_NOWHERE.UTF-8"));
}

TEST(DateText, TheUsersLocaleComesFromTheEnvironmentAndAMissingOneIsNamed) {
  const char* old = std::getenv("LC_ALL");
  // The value is copied because setenv may invalidate the pointer from getenv. From then on old
  // only tells a variable that was set from one that was not.
  const std::string saved = old ? old : "";
  setenv("LC_ALL", "xx_ELSEWHERE.UTF-8", 1);
  engine::LogCapture log;
  const std::string text = DateText::MidnightText(kDec30);
  if (old)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_EQ(text, "12/30/26 00:00:00");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "xx_ELSEWHERE.UTF-8"));
}

TEST(DateText, TodayFollowsTheLocalClock) {
  // 23:00 still belongs to December 30; 25 hours after its midnight it is 01:00 on the 31st, so
  // the text must change.
  engine::LocalClock::SetSource([] { return kDec30 + 23 * kHour; });
  const std::string today = DateText::TodayAtMidnight();
  EXPECT_EQ(today, DateText::MidnightText(kDec30, ""));
  engine::LocalClock::SetSource([] { return kDec30 + 25 * kHour; });
  EXPECT_NE(DateText::TodayAtMidnight(), today);
}

}  // namespace
