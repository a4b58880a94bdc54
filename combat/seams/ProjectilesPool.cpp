// STAND-IN: deleted by the projectile pool's own work.
#include "combat/seams/ProjectilesPool.h"

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

ProjectilesPool* ProjectilesPool::Instance() { return SceneSingleton<ProjectilesPool>::Get(); }
void ProjectilesPool::ClearInstance() { SceneSingleton<ProjectilesPool>::Clear(); }

void ProjectilesPool::CreateCache(CacheSceneRegistry& scenes) {
  // Each call replaces the handle, so it names the scene made for the latest wave.
  m_ProjectilesScene = scenes.Create("ProjectilesScene");
}

// Only the call is counted; m_ProjectilesScene keeps its handle.
void ProjectilesPool::ClearCache() { ++clearCacheCalls; }

void RegisterProjectilesPoolTypes() {
  ARENA_REGISTER_TYPE(ProjectilesPool);
  // Hands over the function that clears the singleton, listed under the pool's name.
  SceneCaches::Register("ProjectilesPool", &ProjectilesPool::ClearInstance);
}
