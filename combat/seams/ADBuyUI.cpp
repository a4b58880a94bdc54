// STAND-IN: deleted by the watch-ads dialog's own work.
#include "combat/seams/ADBuyUI.h"

#include "engine/core/TypeRegistry.h"

void RegisterADBuyUITypes() { ARENA_REGISTER_TYPE(ADBuyUI); }
