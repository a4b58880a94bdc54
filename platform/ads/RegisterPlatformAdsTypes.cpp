#include "platform/ads/RegisterPlatformAdsTypes.h"

#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterADBuyUITypes();
void RegisterADManagersTypes();
void RegisterCSJManagersTypes();
void RegisterGDTManagersTypes();
void RegisterMetaAdManagersTypes();
void RegisterDesktopAdNetworkTypes();
void RegisterStandInBridgesTypes();
void RegisterStandInCSJTypes();
void RegisterStandInGDTTypes();
void RegisterStandInMetaAdTypes();
void RegisterAdMgrHelperTypes();
void RegisterADMgrTypes();
void RegisterADMgrListenerTypes();
void RegisterStandInAdsTypes();

void RegisterPlatformAdsTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterADBuyUITypes();
    RegisterADManagersTypes();
    RegisterCSJManagersTypes();
    RegisterGDTManagersTypes();
    RegisterMetaAdManagersTypes();
    RegisterDesktopAdNetworkTypes();
    RegisterStandInBridgesTypes();
    RegisterStandInCSJTypes();
    RegisterStandInGDTTypes();
    RegisterStandInMetaAdTypes();
    RegisterAdMgrHelperTypes();
    RegisterADMgrTypes();
    RegisterADMgrListenerTypes();
    RegisterStandInAdsTypes();
    return true;
  }();
  (void)registered;
}
