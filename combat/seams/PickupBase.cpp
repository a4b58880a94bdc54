// STAND-IN: deleted by the pickups' own work.
#include "combat/seams/PickupBase.h"

#include "engine/core/TypeRegistry.h"

void RegisterPickupBaseTypes() { ARENA_REGISTER_TYPE(PickupBase); }
