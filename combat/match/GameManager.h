#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/base/CacheSceneRegistry.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "run_model/base/MatchState.h"
#include "run_model/content/GameDifficultySettings.h"
#include "run_model/tick/TickableBase.h"

class EffectPoolManager;
class EntitySpawnerManager;
class MainService;
class PlayerReferences;
class ProjectilesPool;

// The controller of the game scene "GameLevel", one per scene. It creates the
// player, starts (or restarts) the run after a short delay, owns the match
// state, enters and ends waves, finishes the run and pauses the match. It
// owns the registry of the per-wave cache scenes and hands it to the spawner,
// the pools and the services as each wave starts; between waves it clears
// the pools, unloads those scenes and enters the next wave. When its scene
// ends it clears the scene singletons' caches.
//
// The dispatcher never steps it: it only registers.
class GameManager : public TickableBase {
 public:
  TICKABLE_HOOKS(GameManager)

  // Set in the scene.
  engine::Ref<::EntitySpawnerManager> EntitySpawnerManager;
  engine::Ref<::EffectPoolManager> EffectPoolManager;
  engine::Ref<::ProjectilesPool> ProjectilesPool;
  engine::Ref<::MainService> MainService;
  engine::Ref<engine::Camera> MainRenderCamera;
  engine::Ref<engine::FollowCamera> VirtualCamera;
  // The level-up page and the shop make their choices by themselves.
  bool IsDebug = false;

  // Carried from the set-up page into the game scene and from one game scene
  // into its reload.
  static bool GameIsRetry;
  static int GameDifficulty;
  static const ::GameDifficultySettings& GameDifficultySettings();
  static void SetGameDifficultySettings(const ::GameDifficultySettings& settings);

  // The cached controller, else a search of the loaded scenes.
  static GameManager* Instance();
  static MatchState matchState();
  // Raises the hub's state-change event (is_continue: leaving Pause), then stores.
  static void SetMatchState(MatchState state);

  // Installs combat's side of the hooks the layers below declare: the run
  // record reads the chosen difficulty, the weapon service delivers through
  // the projectile stand-ins, and the forced-ad gate runs. The controller
  // calls it when it wakes; the game and the tests call it before a run.
  static void InstallHooks();

  // Why a run at `difficulty` cannot be played for want of waves: its
  // LevelTime must list at least one wave length (one is a one-wave run).
  // Names the data file and the field; empty when the run can start.
  static std::string WaveListFault(int difficulty);

  PlayerReferences* LocalPlayerReferences() const;
  bool GameIsWin() const { return m_GameIsWin; }

  void GamePause(bool pause);
  // Enters the wave RunData::GameWave.
  void EnterLevel();
  // The wave clock ran out.
  void GameRoundOver();
  void GameFinish(bool win);

  // A new run-time scene registered under its name; an invalid scene (and a
  // log line) when the name is already registered this wave.
  engine::Scene CreateCacheScene(const std::string& sceneName);
  // The registered scene of that name, created when there is none.
  engine::Scene GetScene(const std::string& sceneName);
  const std::vector<std::pair<std::string, engine::Scene>>& cacheScenes() const { return m_CacheScenes.scenes(); }

  // Timed sequences.
  engine::Task GameStart();
  engine::Task GameRestart();
  // Run by the shop once it has raised the wave index: clears the pools,
  // unloads the cache scenes one after another, enters the next wave.
  engine::Task UnloadAllCacheScene();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CreatePlayer();
  // What starting and restarting share once the difficulty record is known.
  void BeginRun();
  static std::string RunEventName(std::string_view kind);

  CacheSceneRegistry m_CacheScenes;
  engine::Ref<PlayerReferences> m_LocalPlayerReferences;
  bool m_GameIsWin = false;
  bool m_InstalledViewport = false;
  std::function<void()> m_StartWaveAD;
  std::function<void()> m_EndWaveAD;
};
