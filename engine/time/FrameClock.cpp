#include "engine/time/FrameClock.h"

#include <thread>

namespace engine {

RealClock::RealClock(int targetFps) { SetTargetFrameRate(targetFps); }

void RealClock::SetTargetFrameRate(int fps) {
  if (fps <= 0) fps = 60;
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

float RealClock::NextFrame() {
  auto now = Clock::now();
  if (first_) {
    first_ = false;
    last_ = now;
    next_ = now + period_;
    return std::chrono::duration<float>(period_).count();
  }
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    now = Clock::now();
  }
  // After a long stall, pace from now instead of rushing to catch up.
  next_ = std::max(next_ + period_, now);
  float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return dt;
}

}  // namespace engine
