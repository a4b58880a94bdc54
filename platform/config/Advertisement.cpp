#include "platform/config/Advertisement.h"

#include "engine/core/TestReset.h"

bool Advertisement::NOAD = false;

void RegisterAdvertisementTypes() {
  engine::RegisterReset([] { Advertisement::NOAD = false; });
}
