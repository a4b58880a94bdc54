#include "platform/config/RegisterPlatformConfigTypes.h"

#include "engine/RegisterTypes.h"

// One per file that registers something, in the files' path order.
void RegisterAdvertisementTypes();
void RegisterClientStaticConfigTypes();

void RegisterPlatformConfigTypes() {
  static const bool registered = [] {
    engine::RegisterTypes();
    RegisterAdvertisementTypes();
    RegisterClientStaticConfigTypes();
    return true;
  }();
  (void)registered;
}
