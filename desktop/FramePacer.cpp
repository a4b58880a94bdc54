/*
 * Counts the game frames due by moving a deadline forward in whole periods, so that a remainder
 * shorter than a period carries over to the next call.
 */
#include "desktop/FramePacer.h"

namespace desktop {

int FramePacer::StepsDue(std::int64_t nowNs) {
  const std::int64_t period = periodNs();
  if (!started_) {
    started_ = true;
    due_ = nowNs + period;
    return 1;
  }
  int steps = 0;
  while (nowNs >= due_ && steps < most_) {
    due_ += period;
    ++steps;
  }
  if (nowNs >= due_) due_ = nowNs + period;  // a stall: the backlog is dropped
  return steps;
}

std::int64_t FramePacer::WaitNs(std::int64_t nowNs) const { return due_ > nowNs ? due_ - nowNs : 0; }

}  // namespace desktop
