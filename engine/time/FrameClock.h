#pragma once

#include <chrono>

namespace engine {

// Where frame times come from: a manual clock for tests, a real one paced to
// the target frame rate for the game.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Waits as needed and returns the time of the next frame in seconds.
  virtual float NextFrame() = 0;
};

// The same frame time every frame (1/60 s by default), no waiting.
class ManualClock : public FrameClock {
 public:
  explicit ManualClock(float dt = 1.0f / 60.0f) : dt_(dt) {}
  void SetDelta(float dt) { dt_ = dt; }
  float NextFrame() override { return dt_; }

 private:
  float dt_;
};

// Sleeps until the next frame is due at the target rate and returns the
// measured time since the previous frame.
class RealClock : public FrameClock {
 public:
  explicit RealClock(int targetFps = 60);
  void SetTargetFrameRate(int fps);
  float NextFrame() override;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point next_;
  Clock::time_point last_;
  bool first_ = true;
};

}  // namespace engine
