#pragma once

#include <functional>

#include "engine/task/Task.h"

// The forced-ad gate. Its flag lives here, beside the configuration record,
// because the event hub sets it after every completed rewarded video; the
// gate itself is defined above this layer and installed as `PlayADHook`.
class Advertisement {
 public:
  // True while today's count of completed rewarded videos has reached
  // `ClientStaticConfig::Instance.PauseADNumber`: forced ads are dropped.
  // False when the process starts.
  static bool NOAD;

  // A timed sequence for the caller to start on one of its components: at the
  // end of the frame, calls `callback` unless forced ads are off for the day.
  // Forwards to `PlayADHook`; with no hook installed the sequence does nothing.
  static engine::Task PlayAD(std::function<void()> callback);

  // The gate's body, installed by the layer that defines it. Cleared by the
  // test reset.
  static std::function<engine::Task(std::function<void()>)> PlayADHook;
};
