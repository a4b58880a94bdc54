#include "game/RegisterGameTypes.h"

#include "platform/RegisterPlatformTypes.h"

void RegisterHeadlessPilotTypes();

void RegisterGameTypes() {
  RegisterPlatformTypes();
  RegisterHeadlessPilotTypes();
}
