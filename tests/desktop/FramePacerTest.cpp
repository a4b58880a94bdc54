#include <gtest/gtest.h>

#include <cstdint>

#include "desktop/FramePacer.h"

namespace {

// One second of display frames at `hz`: the game frames stepped.
int GameFramesInASecond(double hz) {
  desktop::FramePacer pacer;
  int frames = 0;
  const auto display = static_cast<std::int64_t>(1e9 / hz);
  // The first call starts the pace at 0; the second counts as the first display frame.
  for (std::int64_t t = 0; t < 1000000000LL; t += display) frames += pacer.StepsDue(t);
  return frames;
}

TEST(FramePacer, SixtyGameFramesASecondWhateverTheDisplay) {
  struct Case {
    double hz;
  };
  for (const Case c : {Case{60}, Case{144}, Case{240}, Case{75}, Case{30}, Case{50}}) {
    SCOPED_TRACE(c.hz);
    const int frames = GameFramesInASecond(c.hz);
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
  }
}

TEST(FramePacer, AStallStepsAFewFramesAndDropsTheRest) {
  desktop::FramePacer pacer(60, 4);
  pacer.StepsDue(0);
  EXPECT_EQ(pacer.StepsDue(2000000000LL), 4);  // two seconds late
  EXPECT_EQ(pacer.StepsDue(2000000000LL + 1000000), 0);
  EXPECT_GT(pacer.WaitNs(2000000000LL + 1000000), 0);
  EXPECT_EQ(pacer.StepsDue(2000000000LL + pacer.periodNs() + 1), 1);
}

}  // namespace
