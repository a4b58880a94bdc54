#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

class CacheSceneRegistry;
class FirstPlayerController;
class Unit;

// STAND-IN for the in-wave services: their two cache scenes, the end of a wave
// reduced to the room's clean-up (which finishes the run on the last wave or
// when the run is lost), and the step after the wave-end banner. The level-up
// page and the shop are not built yet: with the match controller's `IsDebug`
// the player leaves the shop at once (the wave index goes up and the next
// wave is entered).
class MainService : public engine::Component {
 public:
  static MainService* Instance();
  static void ClearInstance();

  engine::Ref<FirstPlayerController> Player;

  // A wave starts: its two cache scenes, made in `scenes`; the arena's size.
  void OnWaveEnter(CacheSceneRegistry& scenes);
  void OnWaveTimerTimeout();
  void CleanUpRoom(bool is_last_wave, bool is_run_lost);
  // Handler of the hub's end-of-wave event.
  void OnEndWaveTimerTimeout();
  // The player's final death: the run is lost.
  void OnPlayerDied(Unit* player);
  void ClearCache();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool m_IsRunLost = false;
  int waveEnterCalls = 0;
  int waveTimeoutCalls = 0;
  int clearCacheCalls = 0;
  int endWaveTimeoutCalls = 0;
  engine::Scene itemesScene;
  engine::Scene consumablesScene;

 private:
  static bool IsLastWave();
};
