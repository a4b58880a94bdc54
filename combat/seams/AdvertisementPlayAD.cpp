// STAND-IN for the forced-ad gate's sequence behind Advertisement::PlayADHook;
// deleted by the ad gate's own work.
#include "combat/seams/AdvertisementPlayAD.h"

#include "platform/config/Advertisement.h"

engine::Task AdvertisementPlayAD::PlayAD(std::function<void()> callback) {
  co_await engine::WaitForEndOfFrame();
  if (Advertisement::NOAD) co_return;
  if (callback) callback();
}

void AdvertisementPlayAD::InstallHook() { Advertisement::PlayADHook = &PlayAD; }
