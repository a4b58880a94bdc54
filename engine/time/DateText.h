#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A day written as text in the user's locale: its midnight as the locale's
// date and time ("%x %X" under LC_TIME). Two readings of the same local day
// give the same text; a new day, or another way the locale writes dates,
// gives another.
class DateText {
 public:
  // Today by engine::LocalClock, in the locale LC_ALL, LC_TIME or LANG name.
  static std::string TodayAtMidnight();
  // The day of `localSeconds` (LocalClock's count) in the locale
  // `localeName`; "" is the user's. A locale the system lacks is logged and
  // written as "C".
  static std::string MidnightText(std::int64_t localSeconds, const std::string& localeName = "");
};

}  // namespace engine
