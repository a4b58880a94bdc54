#pragma once

#include <functional>

#include "engine/task/Task.h"

// The forced-ad gate. Its flag lives beside the configuration record because
// the event hub sets it after every completed rewarded video.
class Advertisement {
 public:
  // True while today's count of completed rewarded videos has reached
  // `ClientStaticConfig::Instance.PauseADNumber`: forced ads are dropped.
  // False when the process starts.
  static bool NOAD;

  // A timed sequence for the caller to start on one of its components: at the
  // end of the frame, calls `callback` unless forced ads are off for the day.
  // The flag is read after the wait, so setting it in the same frame already
  // stops the ad.
  static engine::Task PlayAD(std::function<void()> callback);

 private:
  // Every gate waits on this one object.
  static const engine::WaitForEndOfFrame m_PlayADWaitFrame;
};
