#include "game/RegisterGameTypes.h"

#include "combat/RegisterCombatTypes.h"

void RegisterGameTypes() { RegisterCombatTypes(); }
