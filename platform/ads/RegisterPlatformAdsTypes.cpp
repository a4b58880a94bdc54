#include "platform/ads/RegisterPlatformAdsTypes.h"

#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterADManagersTypes();
void RegisterADUnionADMgrsTypes();
void RegisterCSJManagersTypes();
void RegisterHuaweiADMgrsTypes();
void RegisterKSADMgrsTypes();
void RegisterLGADMgrsTypes();
void RegisterXMADMgrsTypes();
void RegisterDesktopAdNetworkTypes();
void RegisterStandInBridgesTypes();
void RegisterStandInADUnionTypes();
void RegisterStandInCSJTypes();
void RegisterStandInHuaweiTypes();
void RegisterStandInKSTypes();
void RegisterStandInLGTypes();
void RegisterStandInXMTypes();
void RegisterAdMgrHelperTypes();
void RegisterADMgrTypes();
void RegisterADMgrListenerTypes();
void RegisterStandInAdsTypes();

void RegisterPlatformAdsTypes() {
  static const bool registered = [] {
    RegisterRunModelTypes();
    RegisterADManagersTypes();
    RegisterADUnionADMgrsTypes();
    RegisterCSJManagersTypes();
    RegisterHuaweiADMgrsTypes();
    RegisterKSADMgrsTypes();
    RegisterLGADMgrsTypes();
    RegisterXMADMgrsTypes();
    RegisterDesktopAdNetworkTypes();
    RegisterStandInBridgesTypes();
    RegisterStandInADUnionTypes();
    RegisterStandInCSJTypes();
    RegisterStandInHuaweiTypes();
    RegisterStandInKSTypes();
    RegisterStandInLGTypes();
    RegisterStandInXMTypes();
    RegisterAdMgrHelperTypes();
    RegisterADMgrTypes();
    RegisterADMgrListenerTypes();
    RegisterStandInAdsTypes();
    return true;
  }();
  (void)registered;
}
