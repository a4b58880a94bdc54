/*
 * Sets damage to 1 after Turret::SetData, because that call replaces WeaponsStats with a newly
 * computed record.
 */
#include "combat/structures/FlameTurret.h"

#include "engine/core/TypeRegistry.h"
#include "run_model/weapons/RangedWeaponStats.h"

void FlameTurret::SetData(StructureEffect* data) {
  Turret::SetData(data);
  WeaponsStats->damage = 1;
}

void RegisterFlameTurretTypes() { ARENA_REGISTER_TYPE(FlameTurret, ARENA_BASE(Turret)); }
