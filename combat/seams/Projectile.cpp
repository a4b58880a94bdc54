#include "combat/seams/Projectile.h"

#include "engine/core/TypeRegistry.h"

void RegisterProjectileTypes() { ARENA_REGISTER_TYPE(Projectile); }
