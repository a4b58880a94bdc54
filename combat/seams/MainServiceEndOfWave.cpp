// STAND-IN: the second half of the in-wave services, deleted by the work that
// builds the end of a wave, level-ups, enemy-death effects, death and rebirth.
// Until then: the wave end is the room's clean-up (which finishes the run on
// the last wave or when the run is lost); with the match controller's
// `IsDebug` the player leaves the shop at once; a rebirth is never offered.
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "run_model/run/RunData.h"

void MainService::OnLevelledUp() { UpgradesToProcess.push_back(RunData::CurrentLevel); }

void MainService::OnWaveTimerTimeout() {
  StopCoroutine("OnFiveSecondsTimerTimeout");
  CleanUpRoom(IsLastWave(), false);
}

void MainService::CleanUpRoom(bool is_last_wave, bool is_run_lost) {
  // The deaths of the clean-up drop nothing.
  m_Cleaningup = true;
  GameManager* match = GameManager::Instance();
  if (match) {
    if (is_run_lost)
      match->GameFinish(false);
    else if (is_last_wave)
      match->GameFinish(true);
  }
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->CleaupRoom();
  if (SpawnerManager) SpawnerManager->CleanUpRoom();
  if (Player) Player->CleanUp();
}

void MainService::OnEndWaveTimerTimeout() {
  if (m_IsRunLost || IsLastWave()) return;
  GameManager* match = GameManager::Instance();
  if (!match || !match->IsDebug) return;
  // Straight through the level-up page and the shop.
  RunData::GameWave += 1;
  match->StartCoroutine(match->UnloadAllCacheScene());
}

void MainService::OnEnemyDied(Unit* enemy) {
  if (m_Cleaningup) return;
  // The enemy-death effects come with the second half.
  SpawnLoot(enemy, EntityType::ENEMY);
}

void MainService::ShowPlayerRebirthPage(std::function<void()> die) {
  // No rebirth offer yet: the death completes at once.
  if (die) die();
}

void MainService::OnPlayerDied(Unit*) {
  m_IsRunLost = true;
  CleanUpRoom(false, true);
}
