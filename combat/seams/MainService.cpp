// STAND-IN: deleted by the in-wave services' own work.
#include "combat/seams/MainService.h"

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

// SceneSingleton holds the instance, so this class keeps no static pointer of its own.
MainService* MainService::Instance() { return SceneSingleton<MainService>::Get(); }
void MainService::ClearInstance() { SceneSingleton<MainService>::Clear(); }

// Subscribes as early as Awake; OnDestroy has to remove the same object and method pair.
void MainService::Awake() { EventHelper::onEndWaveTimeout.Add(this, &MainService::OnEndWaveTimerTimeout); }

void MainService::Start() {
  // A final death loses the run.
  if (Player) Player->AddUnitDead(this, &MainService::OnPlayerDied);
}

// Without this the hub would keep a handler bound to a destroyed component.
void MainService::OnDestroy() { EventHelper::onEndWaveTimeout.Remove(this, &MainService::OnEndWaveTimerTimeout); }

bool MainService::IsLastWave() {
  // GameWave counts from zero: with 20 entries in LevelTime, index 19 is the last wave, since 19 +
  // 1 equals 20.
  return RunData::GameWave + 1 == static_cast<int>(GameManager::GameDifficultySettings().LevelTime.size());
}

void MainService::OnWaveEnter(CacheSceneRegistry& scenes) {
  ++waveEnterCalls;
  itemesScene = scenes.Create("ItemesScene");
  consumablesScene = scenes.Create("ConsumablesScene");
  GameManager* match = GameManager::Instance();
  // The arena takes the wave's size before anything of the wave is placed.
  MapMananger* map = MapMananger::Instance();
  if (map && match && match->EntitySpawnerManager) {
    const int percent = ExtensionsStatic::GetEffect<int>(RunData::Effects, "map_size");
    // The effect is a percentage on top of full size: 20 gives 1.2 and -10 gives 0.9. The spawner
    // receives what the map returns, not the raw factor.
    match->EntitySpawnerManager->SetMapSize(map->SetMapSize(1.0f + static_cast<float>(percent) * 0.01f));
  }
}

void MainService::OnWaveTimerTimeout() {
  ++waveTimeoutCalls;
  CleanUpRoom(IsLastWave(), false);
}

// A loss is tested before the last wave, so a run lost on its last wave finishes as lost. The
// clock, the spawner and the player are each skipped when absent, and the rest is still cleaned
// up.
void MainService::CleanUpRoom(bool is_last_wave, bool is_run_lost) {
  GameManager* match = GameManager::Instance();
  if (match) {
    if (is_run_lost)
      match->GameFinish(false);
    else if (is_last_wave)
      match->GameFinish(true);
  }
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->CleaupRoom();
  if (match && match->EntitySpawnerManager) match->EntitySpawnerManager->CleanUpRoom();
  if (Player) Player->CleanUp();
}

void MainService::OnEndWaveTimerTimeout() {
  ++endWaveTimeoutCalls;
  // After a loss or the last wave CleanUpRoom has the run finished, so no further wave may be
  // entered.
  if (m_IsRunLost || IsLastWave()) return;
  GameManager* match = GameManager::Instance();
  if (!match || !match->IsDebug) return;
  // Straight through the level-up page and the shop.
  RunData::GameWave += 1;
  // The index is raised first, so the unloading coroutine already sees the next wave.
  match->StartCoroutine(match->UnloadAllCacheScene());
}

void MainService::OnPlayerDied(Unit*) {
  // Set before the clean-up, so an end-of-wave event arriving during or after it does not advance
  // the wave.
  m_IsRunLost = true;
  CleanUpRoom(false, true);
}

void MainService::ClearCache() { ++clearCacheCalls; }

void RegisterMainServiceTypes() {
  ARENA_REGISTER_TYPE(MainService, ARENA_FIELD(Player));
  SceneCaches::Register("MainService", &MainService::ClearInstance);
}
