// STAND-IN for the forced-ad gate's sequence, declared on Advertisement;
// deleted by the ad gate's own work.
#include "platform/config/Advertisement.h"

engine::Task Advertisement::PlayAD(std::function<void()> callback) {
  co_await engine::WaitForEndOfFrame();
  if (NOAD) co_return;
  if (callback) callback();
}
