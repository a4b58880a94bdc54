/*
 * Runs the registration functions of this folder once per process, after the engine's own.
 */
#include "platform/config/RegisterPlatformConfigTypes.h"

#include "engine/RegisterTypes.h"

// One per file that registers something, in the files' path order.
void RegisterAdvertisementTypes();
void RegisterAnalyticsClientTypes();
void RegisterClientStaticConfigTypes();
void RegisterSettingsTypes();
void RegisterUmengManagerTypes();
void RegisterUmengSDKHostTypes();

void RegisterPlatformConfigTypes() {
  // The initialiser of a local static runs on the first call only, so repeated calls register
  // nothing twice.
  static const bool registered = [] {
    engine::RegisterTypes();
    RegisterAdvertisementTypes();
    RegisterAnalyticsClientTypes();
    RegisterClientStaticConfigTypes();
    RegisterSettingsTypes();
    RegisterUmengManagerTypes();
    RegisterUmengSDKHostTypes();
    return true;
  }();
  (void)registered;
}
