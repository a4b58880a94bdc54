#pragma once

#include <functional>

#include "engine/task/Task.h"

// The forced-ad gate. Its flag lives here, beside the configuration record,
// because the event hub sets it after every completed rewarded video.
//
// SEAM: the gate itself (`PlayAD`, an engine component with a shared
// end-of-frame wait) is added to this class by the ad-gate work.
class Advertisement {
 public:
  // True while today's count of completed rewarded videos has reached
  // `ClientStaticConfig::Instance.PauseADNumber`: forced ads are dropped.
  // False when the process starts.
  static bool NOAD;

  // A timed sequence for the caller to start on one of its components: at the
  // end of the frame, calls `callback` unless forced ads are off for the day.
  // (Its stand-in body lives in combat/seams/AdvertisementPlayAD.cpp until
  // the ad gate's own work replaces it.)
  static engine::Task PlayAD(std::function<void()> callback);
};
