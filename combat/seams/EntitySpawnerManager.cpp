/*
 * Registers the spawner type and looks the spawner up afresh on each call, without caching it.
 */
#include "combat/seams/EntitySpawnerManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

ARENA_REGISTER_TYPE(EntitySpawnerManager);

EntitySpawnerManager* EntitySpawnerManager::OfMatch() { return engine::FindObjectOfType<EntitySpawnerManager>(); }
