#include "platform/ads/RegisterPlatformAdsTypes.h"

#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterADBuyUITypes();
void RegisterADManagersTypes();
void RegisterDesktopAdNetworkTypes();
void RegisterAdMgrHelperTypes();
void RegisterADMgrTypes();
void RegisterADMgrListenerTypes();
void RegisterStandInAdsTypes();

void RegisterPlatformAdsTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterADBuyUITypes();
    RegisterADManagersTypes();
    RegisterDesktopAdNetworkTypes();
    RegisterAdMgrHelperTypes();
    RegisterADMgrTypes();
    RegisterADMgrListenerTypes();
    RegisterStandInAdsTypes();
    return true;
  }();
  (void)registered;
}
