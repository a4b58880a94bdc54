// STAND-IN: deleted by the projectile pool's own work.
#include "combat/seams/ProjectilesPool.h"

#include "combat/match/GameManager.h"
#include "combat/match/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

ProjectilesPool* ProjectilesPool::Instance() { return SceneSingleton<ProjectilesPool>::Get(); }
void ProjectilesPool::ClearInstance() { SceneSingleton<ProjectilesPool>::Clear(); }

void ProjectilesPool::CreateCache() {
  if (GameManager* match = GameManager::Instance()) m_ProjectilesScene = match->CreateCacheScene("ProjectilesScene");
}

void ProjectilesPool::ClearCache() { ++clearCacheCalls; }

void RegisterProjectilesPoolTypes() {
  ARENA_REGISTER_TYPE(ProjectilesPool);
  GameManager::RegisterSceneCache("ProjectilesPool", &ProjectilesPool::ClearInstance);
}
