#include "combat/match/GameManager.h"

#include <algorithm>
#include <map>

#include "combat/match/SceneSingleton.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/seams/AdMgrHelper.h"
#include "combat/seams/EffectPoolManager.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/seams/FirstPlayerController.h"
#include "combat/seams/MainService.h"
#include "combat/match/MapMananger.h"
#include "combat/seams/PlayerReferences.h"
#include "combat/seams/ProjectilesPool.h"
#include "combat/seams/Reporter.h"
#include "combat/seams/SaveManager.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/content/GameData.h"
#include "run_model/run/RunData.h"
#include "run_model/base/RunHooks.h"
#include "run_model/content/WaveData.h"

bool GameManager::GameIsRetry = false;
int GameManager::GameDifficulty = 0;

namespace {

MatchState _MatchState = MatchState::Wait;
GameDifficultySettings difficultySettings;

// Registrations are code, not state: the test reset leaves them.
std::multimap<std::size_t, std::function<void()>>& SceneCaches() {
  static std::multimap<std::size_t, std::function<void()>> caches;
  return caches;
}

const WaveData& MissingWave() {
  static const WaveData empty;
  return empty;
}

std::string CharacterName() {
  return RunData::CurrentCharacter ? RunData::CurrentCharacter->ItemName : std::string();
}

}  // namespace

const GameDifficultySettings& GameManager::GameDifficultySettings() { return difficultySettings; }

void GameManager::SetGameDifficultySettings(const ::GameDifficultySettings& settings) { difficultySettings = settings; }

PlayerReferences* GameManager::LocalPlayerReferences() const { return m_LocalPlayerReferences.get(); }

GameManager* GameManager::Instance() { return SceneSingleton<GameManager>::Get(); }

MatchState GameManager::matchState() { return _MatchState; }

void GameManager::SetMatchState(MatchState state) {
  EventHelper::DispatchMatchStateChange(state, _MatchState == MatchState::Pause);
  _MatchState = state;
}

void GameManager::InstallRunHooks() {
  RunHooks::GameDifficulty = [] { return GameManager::GameDifficulty; };
}

bool GameManager::RegisterSceneCache(std::string_view className, std::function<void()> clear) {
  auto it = std::find(SceneCacheOrder.begin(), SceneCacheOrder.end(), className);
  if (it == SceneCacheOrder.end() || !clear) {
    engine::Log::Error("GameManager: \"" + std::string(className) + "\" is not a scene cache the match clears");
    return false;
  }
  SceneCaches().emplace(static_cast<std::size_t>(it - SceneCacheOrder.begin()), std::move(clear));
  return true;
}

void GameManager::Awake() {
  TickableBase::Awake();
  InstallRunHooks();
  if (MainRenderCamera) {
    engine::Ref<engine::Camera> camera = MainRenderCamera;
    ExtensionsProviders::WorldToViewportPoint = [camera](const engine::Vector3& p) {
      return camera ? camera->WorldToViewportPoint(p) : engine::Vector3{0.5f, 0.5f, 0.0f};
    };
    m_InstalledViewport = true;
  }
  // The ad requests' callbacks are made once and reused.
  m_StartWaveAD = [] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableStartWaveAD); };
  m_EndWaveAD = [] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableEndWaveAD); };

  CreatePlayer();
  SetMatchState(MatchState::Wait);
  if (!GameIsRetry) {
    StartCoroutine(GameStart());
  } else {
    RunData::Reset(true);
    StartCoroutine(GameRestart());
  }
}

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
  if (FirstPlayerController* unit = references->FirstPlayer.get()) {
    unit->SetStats(data->PlayerStats);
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

engine::Task GameManager::GameStart() {
  co_await engine::WaitForSeconds(0.1f);
  RunData::GameWave = 0;
  GameData* data = GameData::Instance();
  const ::GameDifficultySettings* settings = data ? data->GetGameDifficultySettings(GameDifficulty) : nullptr;
  if (!settings) engine::Log::Error("GameManager: no difficulty settings; the waves have no length");
  difficultySettings = settings ? *settings : ::GameDifficultySettings{};
  BeginRun();
}

engine::Task GameManager::GameRestart() {
  GameIsRetry = false;
  co_await engine::WaitForSeconds(0.1f);
  RunData::GameWave = 0;
  // The difficulty record is the one of the run being restarted.
  BeginRun();
}

std::string GameManager::RunEventName(std::string_view kind) {
  return engine::Format(std::string(kind) + "_{0}_{1}", GameDifficulty, CharacterName());
}

void GameManager::BeginRun() {
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->InitData(difficultySettings, GameDifficulty);
  Reporter::Event(RunEventName("StartGame"));
  PlayerReferences* references = LocalPlayerReferences();
  MapMananger* map = MapMananger::Instance();
  if (references && references->FirstPlayer && references->FirstPlayer->RunSmoke && map)
    references->FirstPlayer->RunSmoke->main().startColor = map->MapColor();
  EnterLevel();
  // Assets are shared and kept by the data catalogues: nothing to release.
}

void GameManager::GamePause(bool pause) {
  if (pause) {
    SetMatchState(MatchState::Pause);
    engine::Time::SetTimeScale(0.0f);
  } else {
    SetMatchState(MatchState::Playing);
    engine::Time::SetTimeScale(1.0f);
  }
}

void GameManager::EnterLevel() {
  RunData::ShopBuyAssetCount = ClientStaticConfig::Instance.ShopBuyAssetCount;
  SetMatchState(MatchState::Playing);

  GameData* data = GameData::Instance();
  const WaveData* wave = nullptr;
  if (data && RunData::GameWave >= 0 && RunData::GameWave < static_cast<int>(data->AllWaveData.size()))
    wave = data->AllWaveData[static_cast<std::size_t>(RunData::GameWave)];
  if (!wave) {
    engine::Log::Error(engine::Format("GameManager: no wave data for wave {0}; the wave brings no groups",
                                      RunData::GameWave));
    wave = &MissingWave();
  }

  if (EntitySpawnerManager) EntitySpawnerManager->EnterWave(*wave);
  if (MainService) MainService->OnWaveEnter();
  if (ProjectilesPool) ProjectilesPool->CreateCache();
  if (EffectPoolManager) EffectPoolManager->SetCleanUpState(false);
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->EnterLevel(*wave);
  if (PlayerReferences* references = LocalPlayerReferences(); references && references->FirstPlayer)
    references->FirstPlayer->Init();

  StartCoroutine(Advertisement::PlayAD(m_StartWaveAD));
}

void GameManager::GameRoundOver() {
  if (MainService) MainService->OnWaveTimerTimeout();
  if (EffectPoolManager) EffectPoolManager->SetCleanUpState(true);
  // On the last wave the clean-up has finished the run already.
  if (matchState() == MatchState::Playing) {
    if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->LevelOver();
    SetMatchState(MatchState::Shoping);
  }
  StartCoroutine(Advertisement::PlayAD(m_EndWaveAD));
}

void GameManager::GameFinish(bool win) {
  m_GameIsWin = win;
  SetMatchState(MatchState::Finish);
  if (PlayerReferences* references = LocalPlayerReferences()) references->StopAllCoroutines();

  if (win) {
    Reporter::Event(RunEventName("GameSuccess"));
    SaveManager::UpdateCharacterMaxLevel(CharacterName(), GameDifficulty);
    GameData* data = GameData::Instance();
    const int next = GameDifficulty + 1;
    if (data && next >= 0 && next < static_cast<int>(data->AllDifficulty.size())) {
      if (DifficultyCard* card = data->AllDifficulty[static_cast<std::size_t>(next)])
        SaveManager::UpdateLockState(card->ItemName, 1);
    }
  } else {
    Reporter::Event(RunEventName("GameFail"));
  }

  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->GameFinish(win);
}

engine::Scene GameManager::CreateCacheScene(const std::string& sceneName) {
  for (const auto& [name, scene] : m_CacheScenes) {
    if (name == sceneName) {
      engine::Log::Error("GameManager: cache scene \"" + sceneName + "\" is already registered this wave");
      return engine::Scene();
    }
  }
  engine::Scene scene = engine::SceneManager::CreateScene(sceneName);
  if (!scene.IsValid()) return scene;
  m_CacheScenes.emplace_back(sceneName, scene);
  return scene;
}

engine::Scene GameManager::GetScene(const std::string& sceneName) {
  for (const auto& [name, scene] : m_CacheScenes)
    if (name == sceneName) return scene;
  return CreateCacheScene(sceneName);
}

engine::Task GameManager::UnloadAllCacheScene() {
  if (ProjectilesPool) ProjectilesPool->ClearCache();
  if (EffectPoolManager) EffectPoolManager->ClearCache();
  if (MainService) MainService->ClearCache();
  if (EntitySpawnerManager) EntitySpawnerManager->ClearCache();

  if (!m_CacheScenes.empty()) {
    const std::vector<std::pair<std::string, engine::Scene>> scenes = m_CacheScenes;
    for (const auto& entry : scenes) co_await engine::SceneManager::UnloadSceneAsync(entry.second);
    m_CacheScenes.clear();
  }
  EnterLevel();
}

void GameManager::OnDestroy() {
  TickableBase::OnDestroy();
  if (m_InstalledViewport) ExtensionsProviders::WorldToViewportPoint = nullptr;
  for (auto& [order, clear] : SceneCaches()) clear();
}

void RegisterGameManagerTypes() {
  ARENA_REGISTER_TYPE(GameManager, ARENA_FIELD(EntitySpawnerManager), ARENA_FIELD(EffectPoolManager),
                      ARENA_FIELD(ProjectilesPool), ARENA_FIELD(MainService), ARENA_FIELD(MainRenderCamera),
                      ARENA_FIELD(VirtualCamera), ARENA_FIELD(IsDebug), ARENA_METHOD(GameStart),
                      ARENA_METHOD(GameRestart), ARENA_METHOD(UnloadAllCacheScene));
  engine::RegisterReset([] {
    _MatchState = MatchState::Wait;
    difficultySettings = {};
    GameManager::GameIsRetry = false;
    GameManager::GameDifficulty = 0;
  });
  GameManager::RegisterSceneCache("GameManager", [] { SceneSingleton<GameManager>::Clear(); });
}
