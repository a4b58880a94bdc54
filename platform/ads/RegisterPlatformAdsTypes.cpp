/*
 * Runs the run model's registration and then one function per ad source file, once per process.
 * The functions are declared here by hand instead of through headers, so a new one needs both a
 * declaration and a call in the list.
 */
#include "platform/ads/RegisterPlatformAdsTypes.h"

#include "run_model/RegisterRunModelTypes.h"

// One per file that registers something, in the files' path order.
void RegisterAndroidBridgeTypes();
// A declaration whose function is defined nowhere still compiles and fails only at link time.
void RegisterADBuyUITypes();
void RegisterADManagersTypes();
void RegisterADUnionADMgrsTypes();
void RegisterCSJManagersTypes();
void RegisterGDTManagersTypes();
void RegisterHuaweiADMgrsTypes();
void RegisterKSADMgrsTypes();
void RegisterLGADMgrsTypes();
void RegisterMetaAdManagersTypes();
void RegisterXMADMgrsTypes();
void RegisterDesktopAdNetworkTypes();
void RegisterStandInBridgesTypes();
void RegisterStandInADUnionTypes();
void RegisterStandInCSJTypes();
void RegisterStandInGDTTypes();
void RegisterStandInHuaweiTypes();
void RegisterStandInKSTypes();
void RegisterStandInLGTypes();
void RegisterStandInMetaAdTypes();
void RegisterStandInXMTypes();
void RegisterAdMgrHelperTypes();
void RegisterADMgrTypes();
void RegisterADMgrListenerTypes();

void RegisterPlatformAdsTypes() {
  // The lambda's result only gives the static something to initialise; the calls are its real
  // purpose. A later call finds the static set and skips them all.
  static const bool registered = [] {
    RegisterRunModelTypes();
    // Adds no type: it hooks the bridge's cleanup into the test reset.
    RegisterAndroidBridgeTypes();
    RegisterADBuyUITypes();
    RegisterADManagersTypes();
    RegisterADUnionADMgrsTypes();
    RegisterCSJManagersTypes();
    RegisterGDTManagersTypes();
    RegisterHuaweiADMgrsTypes();
    RegisterKSADMgrsTypes();
    RegisterLGADMgrsTypes();
    RegisterMetaAdManagersTypes();
    RegisterXMADMgrsTypes();
    RegisterDesktopAdNetworkTypes();
    RegisterStandInBridgesTypes();
    RegisterStandInADUnionTypes();
    RegisterStandInCSJTypes();
    RegisterStandInGDTTypes();
    RegisterStandInHuaweiTypes();
    RegisterStandInKSTypes();
    RegisterStandInLGTypes();
    RegisterStandInMetaAdTypes();
    RegisterStandInXMTypes();
    RegisterAdMgrHelperTypes();
    RegisterADMgrTypes();
    RegisterADMgrListenerTypes();
    return true;
  }();
  (void)registered;
}
