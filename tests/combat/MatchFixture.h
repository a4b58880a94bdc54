#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/base/PageHooks.h"
#include "combat/enemies/Boss.h"
#include "combat/match/GameLevelScene.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/spawn/SpawnerObserver.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "support/Fixtures.h"
#include "support/RecordedAnalytics.h"

// Each group the wave clock hands the spawner, with the seconds left on the
// clock and the wave index then.
struct HandedGroup {
  const WaveGroupData* group = nullptr;
  int timeLeft = 0;
  int wave = 0;
};
class HandedGroups : public SpawnerObserver {
 public:
  std::vector<HandedGroup> groups;
  void OnGroupHanded(const WaveGroupData& group) override {
    groups.push_back({&group, UIMatchInfor::GameTimeLeft, RunData::GameWave});
  }
};

// What the match asked of the pages above it, through their hooks: the
// markers, the health display, the page's openings; `assetsPoint` is the
// counter's point the HUD would give, `onOpen` what the page does.
struct PagesSeen {
  struct BoxTip {
    int count;
    bool legendary;
  };
  std::vector<BoxTip> boxTips;
  std::vector<int> levelUpTips;
  std::vector<std::pair<float, float>> health;
  int openings = 0;
  std::optional<engine::Vector3> assetsPoint;
  std::function<void()> onOpen;

  void Install() {
    PageHooks::UpdateGetBoxTip = [this](int count, bool legendary) { boxTips.push_back({count, legendary}); };
    PageHooks::UpdateLevelUpTip = [this](int count) { levelUpTips.push_back(count); };
    PageHooks::UpdateHealthUI = [this](float current, float max) { health.emplace_back(current, max); };
    PageHooks::GetAssetsWorldPos = [this] { return assetsPoint; };
    PageHooks::OpenLevelUpPage = [this] {
      ++openings;
      if (onOpen) onOpen();
    };
  }
};

// A headless game scene built from the fixture catalogue under
// tests/fixtures/combat: difficulty 0 has waves of 60, 5 and 3 s, difficulty 1
// three waves of 3 s, difficulty 2 two waves of 3 s.
class MatchFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    analytics = StartRecordedAnalytics();
    engine::Resources::SetRoot(TestFixtureDir() + "/combat");
    engine::Localization::LoadText(
        "Key\ten\n"
        "Txt_GameUI_Wave\tWave {0}\n"
        "Txt_GameUI_WaveCompleted\tWave completed\n"
        "Txt_GameUI_Tip_RunWon\tRun won\n"
        "Txt_GameUI_RunLost\tRun lost\n",
        "match test texts");
    pages.Install();
    stateToken = EventHelper::onMatchStateChange.Add(
        [this](MatchState state, bool is_continue) { states.emplace_back(state, is_continue); });
  }

  void TearDown() override {
    // The hooks hold `pages`, which goes with the fixture before the scene does.
    PageHooks::ClearLevelUpPage();
    PageHooks::ClearBank();
    EventHelper::onMatchStateChange.Remove(stateToken);
    if (GameManager* controller = GameManager::Instance(); controller && controller->EntitySpawnerManager) {
      controller->EntitySpawnerManager->RemoveObserver(&handed);
      controller->EntitySpawnerManager->RemoveObserver(&counts);
    }
  }

  GameData& data() { return *GameData::Instance(); }

  // What the set-up page does before it loads the game scene.
  void SetUpRun(int difficulty) {
    ASSERT_NE(GameData::Instance(), nullptr);
    GameManager::GameDifficulty = difficulty;
    GameManager::InstallHooks();
    RunData::Reset(false);
    RunData::AddCharacter(data().AllCharacter.at(0));
    RunData::AddWeapon(data().AllWeapon.at(0), true);
    RunData::SetDifficulty(data().AllDifficulty.at(static_cast<std::size_t>(difficulty)));
    RunData::InitElitesSpawn();
  }

  // Loads "GameLevel"; the scene's objects exist once this returns. The
  // groups handed to its spawner are recorded in `handed`, the wave's totals
  // in `counts`.
  void LoadGameLevel() {
    engine::SceneManager::SetBuildList({GameLevelScene::Definition()});
    engine::SceneManager::LoadScene(GameLevelScene::Name);
    Step();
    handed.groups.clear();
    if (GameManager* controller = GameManager::Instance(); controller && controller->EntitySpawnerManager) {
      controller->EntitySpawnerManager->AddObserver(&handed);
      controller->EntitySpawnerManager->AddObserver(&counts);
    }
  }

  void StartMatch(int difficulty) {
    SetUpRun(difficulty);
    LoadGameLevel();
    StepUntil([] { return GameManager::matchState() == MatchState::Playing; });
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
  }
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Steps until `done` holds, at most `limit` frames; false when it never did.
  template <class F>
  static bool StepUntil(F done, int limit = 60 * 120) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Steps until the wave clock has taken `seconds` whole seconds off this wave.
  static void StepToSecond(int seconds) {
    UIMatchInfor* clock = UIMatchInfor::Instance();
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(StepUntil([&] { return clock->GetCurrentTime() >= seconds; }));
  }

  static GameManager& match() { return *GameManager::Instance(); }
  static UIMatchInfor& clock() { return *UIMatchInfor::Instance(); }
  static EntitySpawnerManager& spawner() { return *match().EntitySpawnerManager; }
  static MainService& services() { return *match().MainService; }

  // A dead unit (or boss) to drop loot from, far from the player unless placed.
  static Unit* DeadUnit(UnitStats& stats, engine::Vector3 at = {400, 0, 0}, bool boss = false) {
    engine::GameObject* go = engine::GameObject::Create(boss ? "DeadBoss" : "Dead");
    Unit* unit = boss ? go->AddComponent<Boss>() : go->AddComponent<Unit>();
    unit->Stats = &stats;
    unit->transform()->SetPosition(at);
    return unit;
  }

  // The groups handed to the spawner as (label, second of the wave).
  std::vector<std::pair<std::string, int>> Handed(int wave = 0) const {
    std::vector<std::pair<std::string, int>> out;
    const int duration = clock().gameDuration();
    for (const auto& h : handed.groups)
      if (h.wave == wave) out.emplace_back(h.group->WaveUnitsContents, duration - h.timeLeft);
    return out;
  }

  // Leaves the shop as the shop page does.
  static void LeaveShop() {
    RunData::GameWave += 1;
    match().StartCoroutine(match().UnloadAllCacheScene());
  }
  // The level-up page and the shop go by at once, as when nothing is chosen.
  void PagesLeaveAtOnce() {
    pages.onOpen = [] { LeaveShop(); };
  }

  PagesSeen pages;
  std::vector<std::pair<MatchState, bool>> states;
  GameEvent<MatchState, bool>::Token stateToken;
  HandedGroups handed;
  RecordingAnalytics* analytics = nullptr;
  SpawnerWaveCounts counts;
};
