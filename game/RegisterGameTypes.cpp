#include "game/RegisterGameTypes.h"

#include "combat/RegisterCombatTypes.h"

void RegisterHeadlessPilotTypes();

void RegisterGameTypes() {
  RegisterCombatTypes();
  RegisterHeadlessPilotTypes();
}
