/*
 * Drives a match from creating the player to recording the result. Awake installs the hooks,
 * creates the player and starts GameStart or GameRestart, which lead through BeginRun to
 * EnterLevel. GameRoundOver closes a wave, UnloadAllCacheScene empties the pools and enters the
 * next one, and GameFinish ends the run. RunData::GameWave selects the wave; it is set to 0 here
 * but not advanced, so it must already be right when EnterLevel runs. The difficulty, the retry
 * flag and the difficulty record are static and outlast the scene's manager.
 */
#include "combat/match/GameManager.h"

#include "combat/base/CombatLinks.h"
#include "combat/base/CurrentMatchState.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/match/MainService.h"
#include "combat/match/MapMananger.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/projectiles/ProjectileDelivery.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/base/RunHooks.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/content/GameData.h"
#include "run_model/content/WaveData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/save/SaveManager.h"

// Read in Awake, so a retry must be flagged before the scene's manager wakes.
bool GameManager::GameIsRetry = false;
int GameManager::GameDifficulty = 0;

namespace {

// GameStart fills this copy. GameRestart relies on it still being there and does not read the game
// data again.
GameDifficultySettings difficultySettings;

// Static, so the pointer EnterLevel takes to it stays valid after the call.
const WaveData& MissingWave() {
  static const WaveData empty;
  return empty;
}

// Empty when no character is chosen, so callers need no null check.
std::string CharacterName() { return RunData::CurrentCharacter ? RunData::CurrentCharacter->ItemName : std::string(); }

}  // namespace

const GameDifficultySettings& GameManager::GameDifficultySettings() { return difficultySettings; }

void GameManager::SetGameDifficultySettings(const ::GameDifficultySettings& settings) { difficultySettings = settings; }

// An empty result means the difficulty has wave lengths; otherwise the text says which part of the
// data is missing.
std::string GameManager::WaveListFault(int difficulty) {
  GameData* data = GameData::Instance();
  if (!data) return GameData::Path() + ": no game data, so no waves";
  const ::GameDifficultySettings* settings = data->GetGameDifficultySettings(difficulty);
  if (!settings) return GameData::Path() + ": AllGameDifficultySettings: no difficulty, so no waves";
  if (!settings->LevelTime.empty()) return {};
  // The distance from the vector's start gives the index of the record actually returned. This
  // needs settings to point into AllGameDifficultySettings, not at a copy.
  const auto index = settings - data->AllGameDifficultySettings.data();
  return engine::Format("{0}: AllGameDifficultySettings[{1}].LevelTime: no wave lengths (missing, empty or not a list)",
                        GameData::Path(), static_cast<long long>(index));
}

PlayerReferences* GameManager::LocalPlayerReferences() const { return m_LocalPlayerReferences.get(); }

GameManager* GameManager::Instance() { return SceneSingleton<GameManager>::Get(); }

MatchState GameManager::matchState() { return CurrentMatchState::Get(); }

// Listeners are told before the state is stored, so matchState() still gives them the old one. The
// flag says whether a pause is being left; storing first would compare the new state instead.
void GameManager::SetMatchState(MatchState state) {
  EventHelper::DispatchMatchStateChange(state, CurrentMatchState::Get() == MatchState::Pause);
  CurrentMatchState::Set(state);
}

void GameManager::InstallHooks() {
  RunHooks::GameDifficulty = [] { return GameManager::GameDifficulty; };
  ProjectileDelivery::InstallHooks();
  CombatLinks::Install(
      [](const engine::Ref<::EntitySpawnerManager>& spawner, engine::GameObject* ignore) {
        ::EntitySpawnerManager* s = spawner.get();
        return s ? s->GetRandEnemy(ignore) : nullptr;
      },
      [] {
        MapMananger* map = MapMananger::Instance();
        return map ? map->MapColor() : engine::Color::white();
      });
  // Evaluated at each call: the hook is installed in Awake, but the count follows the record that
  // GameStart assigns later.
  CombatLinks::InstallWaveCount(
      [] { return static_cast<int>(GameManager::GameDifficultySettings().LevelTime.size()); });
}

void GameManager::Awake() {
  TickableBase::Awake();
  InstallHooks();
  if (MainRenderCamera) {
    // The callback captures its own reference to the camera instead of the manager. Once the
    // camera is gone it answers with the middle of the viewport, 0.5, 0.5.
    engine::Ref<engine::Camera> camera = MainRenderCamera;
    ExtensionsProviders::WorldToViewportPoint = [camera](const engine::Vector3& p) {
      return camera ? camera->WorldToViewportPoint(p) : engine::Vector3{0.5f, 0.5f, 0.0f};
    };
    // Lets OnDestroy remove the hook only if this manager installed it.
    m_InstalledViewport = true;
  }
  // The ad requests' callbacks are made once and reused.
  m_StartWaveAD = [] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableStartWaveAD); };
  m_EndWaveAD = [] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableEndWaveAD); };

  // The spawner reads the wave clock's seconds for its structure timer.
  if (EntitySpawnerManager)
    EntitySpawnerManager->SetWaveClock([] {
      UIMatchInfor* clock = UIMatchInfor::Instance();
      return clock ? clock->GetCurrentTime() : 0;
    });

  // Comes before the start coroutines and before Start, which both look for the player's
  // references.
  CreatePlayer();
  SetMatchState(MatchState::Wait);
  if (!GameIsRetry) {
    StartCoroutine(GameStart());
  } else {
    // The old run's data is reset right away, before GameRestart begins its wait.
    RunData::Reset(true);
    StartCoroutine(GameRestart());
  }
}

// Each failure is logged and leaves m_LocalPlayerReferences unset. The match carries on, which is
// why the other methods test the references before using them.
void GameManager::CreatePlayer() {
  GameData* data = GameData::Instance();
  if (!data) {
    engine::Log::Error("GameManager: no game data; the match goes without a player");
    return;
  }
  std::shared_ptr<engine::Template> player = engine::Template::Load(data->LocalPlayerTemplate);
  if (!player || !player->root()) {
    engine::Log::Error("GameManager: player template \"" + data->LocalPlayerTemplate +
                       "\" could not be loaded; the match goes without a player");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(player->root(), engine::Vector3{0, 0, 0}, 0.0f);
  PlayerReferences* references = copy ? copy->GetComponentInChildren<PlayerReferences>(true) : nullptr;
  if (!references) {
    engine::Log::Error("GameManager: player template \"" + data->LocalPlayerTemplate + "\" has no PlayerReferences");
    return;
  }
  m_LocalPlayerReferences = references;
  CurrentPlayer::Set(references->transform());
  if (EntitySpawnerManager) EntitySpawnerManager->SetLocalPlayer(references->gameObject());
  if (FirstPlayerController* unit = references->FirstPlayer.get()) {
    unit->Stats = data->PlayerStats;
    unit->EntitySpawnerRef = EntitySpawnerManager;
    if (MainService) MainService->Player = unit;
  }
}

void GameManager::Start() {
  PlayerReferences* references = LocalPlayerReferences();
  if (VirtualCamera && references) {
    VirtualCamera->SetFollow(references->CameraFollow.get());
    VirtualCamera->UpdateCamera();
  }
}

// Prepares a fresh run after a short wait. A fault in the wave list ends the coroutine before
// BeginRun, so the match stays in the Wait state set by Awake.
engine::Task GameManager::GameStart() {
  co_await engine::WaitForSeconds(0.1f);
  RunData::GameWave = 0;
  GameData* data = GameData::Instance();
  const ::GameDifficultySettings* settings = data ? data->GetGameDifficultySettings(GameDifficulty) : nullptr;
  if (!settings) engine::Log::Error("GameManager: no difficulty settings; the waves have no length");
  // An empty record replaces the old one when none is found, so an earlier run's wave lengths
  // cannot linger.
  difficultySettings = settings ? *settings : ::GameDifficultySettings{};
  // Without a wave list no wave is ever the last: the run would never end.
  if (const std::string fault = WaveListFault(GameDifficulty); !fault.empty()) {
    engine::Log::Error("GameManager: " + fault + "; the run does not start");
    co_return;
  }
  BeginRun();
}

engine::Task GameManager::GameRestart() {
  // Cleared at once, so the next time the scene loads it takes the normal start unless a retry is
  // requested again.
  GameIsRetry = false;
  co_await engine::WaitForSeconds(0.1f);
  RunData::GameWave = 0;
  // The difficulty record is the one of the run being restarted.
  BeginRun();
}

// With kind "StartGame", difficulty 2 and a character named "Ranger" this gives
// "StartGame_2_Ranger". The kind becomes part of the format string, so it must not contain braces.
std::string GameManager::RunEventName(std::string_view kind) {
  return engine::Format(std::string(kind) + "_{0}_{1}", GameDifficulty, CharacterName());
}

void GameManager::BeginRun() {
  // Every "last wave" test counts the wave lengths; a shorter wave list runs out first.
  if (GameData* data = GameData::Instance(); data && data->AllWaveData.size() < difficultySettings.LevelTime.size())
    engine::Log::Warning(engine::Format(
        "GameManager: {0}: AllWaveData holds {1} waves, fewer than the {2} of LevelTime", GameData::Path(),
        static_cast<long long>(data->AllWaveData.size()), static_cast<long long>(difficultySettings.LevelTime.size())));
  // The clock receives the difficulty's wave lengths before EnterLevel asks it to start the first
  // wave.
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->InitData(difficultySettings, GameDifficulty);
  Reporter::Event(RunEventName("StartGame"));
  PlayerReferences* references = LocalPlayerReferences();
  MapMananger* map = MapMananger::Instance();
  if (references && references->FirstPlayer && references->FirstPlayer->RunSmoke && map)
    references->FirstPlayer->RunSmoke->main().startColor = map->MapColor();
  EnterLevel();
  // Assets are shared and kept by the data catalogues: nothing to release.
}

// Leaving a pause sets Playing, whatever the state was before it, and puts the time scale back to
// 1.
void GameManager::GamePause(bool pause) {
  if (pause) {
    SetMatchState(MatchState::Pause);
    engine::Time::SetTimeScale(0.0f);
  } else {
    SetMatchState(MatchState::Playing);
    engine::Time::SetTimeScale(1.0f);
  }
}

// Opens the wave numbered RunData::GameWave, both at the start of a run and after the caches are
// unloaded.
void GameManager::EnterLevel() {
  RunData::ShopBuyAssetCount = ClientStaticConfig::Instance.ShopBuyAssetCount;
  SetMatchState(MatchState::Playing);

  GameData* data = GameData::Instance();
  const WaveData* wave = nullptr;
  if (data && RunData::GameWave >= 0 && RunData::GameWave < static_cast<int>(data->AllWaveData.size()))
    wave = data->AllWaveData[static_cast<std::size_t>(RunData::GameWave)];
  // Catches an index outside the list as well as a null entry in it. With 18 waves, index 18 ends
  // up here and gets the empty wave, so the pointer can be dereferenced below.
  if (!wave) {
    engine::Log::Error(
        engine::Format("GameManager: no wave data for wave {0}; the wave brings no groups", RunData::GameWave));
    wave = &MissingWave();
  }

  // The spawner, the service and both pools are handed the same scene registry, which
  // UnloadAllCacheScene later empties.
  if (EntitySpawnerManager) EntitySpawnerManager->EnterWave(*wave, m_CacheScenes);
  if (MainService) MainService->OnWaveEnter(m_CacheScenes);
  if (ProjectilesPool) ProjectilesPool->CreateCache(m_CacheScenes);
  if (EffectPoolManager) EffectPoolManager->SetCleanUpState(false, &m_CacheScenes);
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->EnterLevel(*wave);
  if (PlayerReferences* references = LocalPlayerReferences(); references && references->FirstPlayer)
    references->FirstPlayer->Init();

  // Started as a separate coroutine, so EnterLevel returns without waiting for the ad.
  StartCoroutine(Advertisement::PlayAD(m_StartWaveAD));
}

// Closes the wave that has just timed out. The service cleans up first, because that may finish
// the run, and the state test below has to see the result.
void GameManager::GameRoundOver() {
  if (MainService) MainService->OnWaveTimerTimeout();
  if (EffectPoolManager) EffectPoolManager->SetCleanUpState(true);
  // On the last wave the clean-up has finished the run already.
  if (matchState() == MatchState::Playing) {
    if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->LevelOver();
    SetMatchState(MatchState::Shoping);
  }
  // Requested whether the run goes on to the shop or has already finished.
  StartCoroutine(Advertisement::PlayAD(m_EndWaveAD));
}

// Ends the run either way, but only a win touches the saved progress.
void GameManager::GameFinish(bool win) {
  m_GameIsWin = win;
  SetMatchState(MatchState::Finish);
  if (PlayerReferences* references = LocalPlayerReferences()) references->StopAllCoroutines();

  if (win) {
    Reporter::Event(RunEventName("GameSuccess"));
    SaveManager::UpdateCharacterMaxLevel(CharacterName(), GameDifficulty);
    GameData* data = GameData::Instance();
    const int next = GameDifficulty + 1;
    // The next difficulty is unlocked only if it exists: with five entries, winning 3 unlocks
    // index 4, while winning 4 unlocks nothing.
    if (data && next >= 0 && next < static_cast<int>(data->AllDifficulty.size())) {
      if (DifficultyCard* card = data->AllDifficulty[static_cast<std::size_t>(next)])
        SaveManager::UpdateLockState(card->ItemName, 1);
    }
    // Progress is on disk at once, not only at the frame's end.
    engine::PlayerPrefs::Save();
  } else {
    Reporter::Event(RunEventName("GameFail"));
  }

  // The clock is told last, after a win's progress has been saved.
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->GameFinish(win);
}

engine::Scene GameManager::CreateCacheScene(const std::string& sceneName) { return m_CacheScenes.Create(sceneName); }

engine::Scene GameManager::GetScene(const std::string& sceneName) { return m_CacheScenes.Get(sceneName); }

// Clears the pools before unloading the scenes they were given, so that they do not hold on to
// objects of a scene that is gone.
engine::Task GameManager::UnloadAllCacheScene() {
  if (ProjectilesPool) ProjectilesPool->ClearCache();
  if (EffectPoolManager) EffectPoolManager->ClearCache();
  if (MainService) MainService->ClearCache();
  if (EntitySpawnerManager) EntitySpawnerManager->ClearCache();

  if (!m_CacheScenes.scenes().empty()) {
    // A copy is walked because the coroutine is suspended at each unload, and CreateCacheScene
    // could change the registry in the meantime.
    const std::vector<CacheSceneRegistry::Entry> scenes = m_CacheScenes.scenes();
    for (const auto& entry : scenes) co_await engine::SceneManager::UnloadSceneAsync(entry.second);
    m_CacheScenes.Clear();
  }
  // Must wait for the last unload and for Clear, since entering the wave hands the registry out
  // again.
  EnterLevel();
}

void GameManager::OnDestroy() {
  TickableBase::OnDestroy();
  if (m_InstalledViewport) ExtensionsProviders::WorldToViewportPoint = nullptr;
  // Also runs the callback registered below under "GameManager", which clears the singleton.
  SceneCaches::ClearAll();
}

void RegisterGameManagerTypes() {
  ARENA_REGISTER_TYPE(GameManager, ARENA_FIELD(EntitySpawnerManager), ARENA_FIELD(EffectPoolManager),
                      ARENA_FIELD(ProjectilesPool), ARENA_FIELD(MainService), ARENA_FIELD(MainRenderCamera),
                      ARENA_FIELD(VirtualCamera), ARENA_FIELD(IsDebug), ARENA_METHOD(GameStart),
                      ARENA_METHOD(GameRestart), ARENA_METHOD(UnloadAllCacheScene));
  // Puts the statics back to their starting values, as they would otherwise carry over from one
  // test to the next.
  engine::RegisterReset([] {
    difficultySettings = {};
    GameManager::GameIsRetry = false;
    GameManager::GameDifficulty = 0;
  });
  SceneCaches::Register("GameManager", [] { SceneSingleton<GameManager>::Clear(); });
}
