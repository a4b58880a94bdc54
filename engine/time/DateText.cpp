#include "engine/time/DateText.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/io/Log.h"
#include "engine/time/LocalClock.h"

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// The name "" stands for, as the C library looks it up.
std::string UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return "C";
}

// Only LC_TIME is taken from the locale: the process-wide locale (and with it
// number formatting) stays as it is.
locale_t OpenTimeLocale(const std::string& name) {
  if (locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0))) return loc;
  Log::Warning("DateText: locale \"" + (name.empty() ? UserLocaleName() : name) +
               "\" is not installed; dates are written as in \"C\"");
  return newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
}

}  // namespace

std::string DateText::TodayAtMidnight() { return MidnightText(LocalClock::NowSeconds()); }

std::string DateText::MidnightText(std::int64_t localSeconds, const std::string& localeName) {
  // Floor division, so a reading before 1970 still lands on its own day.
  std::int64_t day = localSeconds / kSecondsPerDay;
  if (localSeconds % kSecondsPerDay < 0) --day;
  // The count is already local, so the broken-down UTC fields are the local ones.
  const std::time_t midnight = static_cast<std::time_t>(day * kSecondsPerDay);
  std::tm fields{};
  gmtime_r(&midnight, &fields);

  locale_t loc = OpenTimeLocale(localeName);
  char text[256];
  const std::size_t length = loc ? strftime_l(text, sizeof text, "%x %X", &fields, loc) : 0;
  if (loc) freelocale(loc);
  if (length == 0) {
    // Without a locale at all, a fixed form still tells the days apart.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday);
  }
  return text;
}

}  // namespace engine
