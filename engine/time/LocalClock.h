#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The device's local wall clock: seconds since 1970-01-01 00:00:00 of the
// local date and time (the UTC seconds plus the zone's offset), 64-bit so it
// never wraps. Tests install their own reading; the test reset removes it.
class LocalClock {
 public:
  static std::int64_t NowSeconds();
  using Source = std::function<std::int64_t()>;
  // None goes back to the system clock.
  static void SetSource(Source source);
};

}  // namespace engine
