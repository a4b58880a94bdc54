#include "game/RegisterGameTypes.h"

#include "interface/RegisterInterfaceTypes.h"

void RegisterHeadlessPilotTypes();

void RegisterGameTypes() {
  RegisterInterfaceTypes();
  RegisterHeadlessPilotTypes();
}
