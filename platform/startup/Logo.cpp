/*
 * Registers the logo scene's component type, which has no behaviour of its own.
 */
#include "platform/startup/Logo.h"

#include "engine/core/TypeRegistry.h"

void RegisterLogoTypes() { ARENA_REGISTER_TYPE(Logo); }
