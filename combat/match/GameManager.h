#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "run_model/content/GameDifficultySettings.h"
#include "run_model/base/MatchState.h"
#include "run_model/tick/TickableBase.h"

class EffectPoolManager;
class EntitySpawnerManager;
class MainService;
class PlayerReferences;
class ProjectilesPool;

// The controller of the game scene "GameLevel", one per scene. It creates the
// player, starts (or restarts) the run after a short delay, owns the match
// state, enters and ends waves, finishes the run and pauses the match. It
// keeps the registry of the per-wave cache scenes the pools put their objects
// in; between waves it clears the pools, unloads those scenes and enters the
// next wave. When its scene ends it clears the scene singletons' caches.
//
// The dispatcher never steps it: it only registers.
class GameManager : public TickableBase {
 public:
  TICKABLE_HOOKS(GameManager)

  // The scene singletons whose cached instance is cleared when the match
  // scene ends, in this order.
  static constexpr std::array<std::string_view, 11> SceneCacheOrder = {
      "GameManager",       "TipManager",      "UIMatchInfor", "UIPlayerBank", "EffectPoolManager", "ProjectilesPool",
      "UIInGameShop",      "UILevelUP",       "AudioManager", "MapMananger",  "MainService"};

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

  // Lets the run record read the chosen difficulty.
  static void InstallRunHooks();
  // Called with the class's name by each scene singleton (at start-up) so that
  // its cache is cleared when the match scene ends. False for a name not in
  // SceneCacheOrder.
  static bool RegisterSceneCache(std::string_view className, std::function<void()> clear);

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
  const std::vector<std::pair<std::string, engine::Scene>>& cacheScenes() const { return m_CacheScenes; }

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

  std::vector<std::pair<std::string, engine::Scene>> m_CacheScenes;
  engine::Ref<PlayerReferences> m_LocalPlayerReferences;
  bool m_GameIsWin = false;
  bool m_InstalledViewport = false;
  std::function<void()> m_StartWaveAD;
  std::function<void()> m_EndWaveAD;
};
