// STAND-IN: deleted by the spawner's own work.
#include "combat/seams/EntitySpawnerManager.h"

#include "combat/GameManager.h"
#include "combat/UIMatchInfor.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/RunData.h"

ARENA_REGISTER_TYPE(EntitySpawnerManager);

void EntitySpawnerManager::EnterWave(const WaveData& waveData) {
  enteredWaves.push_back(&waveData);
  if (GameManager* match = GameManager::Instance()) {
    birthesScene = match->CreateCacheScene("BirthesScene");
    entitiesScene = match->CreateCacheScene("EntitiesScene");
  }
}

void EntitySpawnerManager::OnGroupSpawnTimingReached(const WaveGroupData& data) {
  handedGroups.push_back({&data, UIMatchInfor::GameTimeLeft, RunData::GameWave});
}

void EntitySpawnerManager::ClearCache() { ++clearCacheCalls; }

void EntitySpawnerManager::CleanUpRoom() { ++cleanUpRoomCalls; }
