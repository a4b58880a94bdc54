/*
 * Registers the interface layer's types first and then the platform's own, in a fixed order, once
 * per process.
 */
#include "platform/RegisterPlatformTypes.h"

#include "interface/RegisterInterfaceTypes.h"

// One per file that registers something, in the files' path order.
void RegisterHYKBChannelTypes();
void RegisterHuaWeiAccountTypes();
void RegisterHykbClientTypes();
void RegisterKvAndroidToolsTypes();
void RegisterXiaomiLoginTypes();
void RegisterDontDestroyTypes();
void RegisterFirstSceneTypes();
void RegisterLogoTypes();
void RegisterNetCheckTypes();
void RegisterPrivacySceneTypes();

void RegisterPlatformTypes() {
  // The list runs inside a static's initialiser, so concurrent first callers wait for it. Nothing
  // in it may call this function again, as re-entering the initialiser is undefined behaviour.
  static const bool registered = [] {
    RegisterInterfaceTypes();
    RegisterHYKBChannelTypes();
    RegisterHuaWeiAccountTypes();
    RegisterHykbClientTypes();
    RegisterKvAndroidToolsTypes();
    RegisterXiaomiLoginTypes();
    RegisterDontDestroyTypes();
    RegisterFirstSceneTypes();
    RegisterLogoTypes();
    RegisterNetCheckTypes();
    RegisterPrivacySceneTypes();
    return true;
  }();
  (void)registered;
}
