#pragma once

#include <functional>

#include "engine/task/Task.h"

// STAND-IN for the forced-ad gate: one end-of-frame wait, then the callback
// unless forced ads are off for the day.
class AdvertisementPlayAD {
 public:
  static engine::Task PlayAD(std::function<void()> callback);
  // Points Advertisement::PlayADHook here.
  static void InstallHook();
};
