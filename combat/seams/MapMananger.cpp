// STAND-IN: deleted by the arena's own work.
#include "combat/seams/MapMananger.h"

#include "combat/GameManager.h"
#include "combat/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

ARENA_REGISTER_TYPE(MapMananger);

namespace {
// Initialising this constant makes the call during static initialisation, so the clear function
// gets listed without anyone calling a register function for it.
const bool cacheListed = GameManager::RegisterSceneCache("MapMananger", &MapMananger::ClearInstance);
}  // namespace

MapMananger* MapMananger::Instance() { return SceneSingleton<MapMananger>::Get(); }
void MapMananger::ClearInstance() { SceneSingleton<MapMananger>::Clear(); }
