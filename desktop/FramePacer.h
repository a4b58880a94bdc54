#pragma once

#include <cstdint>

namespace desktop {

// Decides how many game frames of 1/60 s are due at each display frame, so
// that game time follows real time whatever the display's rate: at 144 Hz
// most display frames step nothing or one, at 30 Hz two. After a stall it
// steps at most a few and forgets the rest rather than racing to catch up.
class FramePacer {
 public:
  explicit FramePacer(int gameRate = 60, int mostSteps = 4) : rate_(gameRate), most_(mostSteps) {}

  // `nowNs` is a steady clock in nanoseconds; the first call starts the pace
  // and steps one frame.
  int StepsDue(std::int64_t nowNs);
  // Nanoseconds from `nowNs` until the next game frame is due (0: now).
  std::int64_t WaitNs(std::int64_t nowNs) const;
  std::int64_t periodNs() const { return 1000000000LL / rate_; }

 private:
  int rate_;
  int most_;
  bool started_ = false;
  std::int64_t due_ = 0;
};

}  // namespace desktop
