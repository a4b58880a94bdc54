/*
 * Gives local wall-clock seconds, from the installed source when there is one and otherwise from
 * the system time and zone.
 */
#include "engine/time/LocalClock.h"

#include <ctime>

#include "engine/core/TestReset.h"

namespace engine {

namespace {
LocalClock::Source& Override() {
  static LocalClock::Source source;
  return source;
}
}  // namespace

std::int64_t LocalClock::NowSeconds() {
  if (Override()) return Override()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC: at two hours east, 1000 becomes 8200.
  return static_cast<std::int64_t>(now) + static_cast<std::int64_t>(local.tm_gmtoff);
}

void LocalClock::SetSource(Source source) { Override() = std::move(source); }

void RegisterLocalClockTypes() {
  RegisterReset([] { Override() = nullptr; });
}

}  // namespace engine
