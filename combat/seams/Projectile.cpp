/*
 * Looks the hit box up afresh on each call, so no pointer is cached.
 */
#include "combat/seams/Projectile.h"

#include "combat/units/HitBox.h"
#include "engine/core/TypeRegistry.h"

::HitBox* Projectile::HitBox() const { return gameObject()->GetComponentInChildren<::HitBox>(true); }

void RegisterProjectileTypes() { ARENA_REGISTER_TYPE(Projectile); }
