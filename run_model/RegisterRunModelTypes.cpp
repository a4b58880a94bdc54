/*
 * Gathers the registration functions of the run model behind one call that runs them a single
 * time, starting with the platform configuration.
 */
#include "run_model/RegisterRunModelTypes.h"

#include "platform/config/RegisterPlatformConfigTypes.h"

// One per file that registers something, in the files' path order.
void RegisterRunHooksTypes();
// These declarations are written by hand, so a name without a matching definition shows up only at
// link time.
void RegisterAssetDatabaseTypes();
void RegisterEventHelperTypes();
void RegisterLinkedStatsTypes();
void RegisterRunDataTypes();
void RegisterRunDataViewTypes();
void RegisterCurrentSettingsTypes();
void RegisterSaveManagerTypes();
void RegisterTempStatsTypes();
void RegisterExtensionsStaticTypes();
void RegisterUpdateManagerTypes();
void RegisterWeaponServiceTypes();

void RegisterRunModelTypes() {
  // A local static is initialised on the first call only, so later calls register nothing again.
  static const bool registered = [] {
    RegisterPlatformConfigTypes();
    RegisterRunHooksTypes();
    RegisterAssetDatabaseTypes();
    RegisterEventHelperTypes();
    RegisterLinkedStatsTypes();
    RegisterRunDataTypes();
    RegisterRunDataViewTypes();
    RegisterCurrentSettingsTypes();
    RegisterSaveManagerTypes();
    RegisterTempStatsTypes();
    RegisterExtensionsStaticTypes();
    RegisterUpdateManagerTypes();
    RegisterWeaponServiceTypes();
    // The lambda returns a value only so that the static has something to hold.
    return true;
  }();
  (void)registered;
}
