#include "combat/seams/Projectile.h"

#include "engine/core/TypeRegistry.h"

ARENA_REGISTER_TYPE(Projectile);
