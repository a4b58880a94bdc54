#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include <string>
#include <vector>

#include "combat/match/GameManager.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "game/HeadlessRun.h"
#include "game/SetupPilot.h"
#include "platform/ads/network/StandInBridges.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/UmengSDKHost.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/save/SaveManager.h"

namespace {

// A few waves of the shipped catalogue, each line as printed.
std::vector<std::string> Play(std::optional<std::uint32_t> seed, int waves) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  std::vector<std::string> lines;
  game::RunOptions options;
  options.seed = seed;
  options.maxWaves = waves;
  EXPECT_EQ(game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); }), 0);
  return lines;
}

TEST(HeadlessRun, OneSeedPlaysTheSameRunTwiceAndAnotherSeedAnotherRun) {
  const std::vector<std::string> first = Play(777, 3);
  const std::vector<std::string> again = Play(777, 3);
  const std::vector<std::string> other = Play(778, 3);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind(R"({"event":"run_start","seed":777,)", 0), 0u) << first.front();
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  int ends = 0;
  for (const std::string& line : first) ends += line.find(R"("event":"wave_end")") != std::string::npos;
  EXPECT_EQ(ends, 3);
}

TEST(HeadlessRun, WithoutASeedTheFixedDefaultIsUsedAndPrinted) {
  const std::vector<std::string> lines = Play(std::nullopt, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find(R"("seed":20240611)"), std::string::npos) << lines.front();
  EXPECT_EQ(Play(20240611u, 1), lines);
}

TEST(HeadlessRun, TheWaveEndLineCarriesTheRunsState) {
  const std::vector<std::string> lines = Play(5, 1);
  std::string end;
  for (const std::string& line : lines)
    if (line.find(R"("event":"wave_end")") != std::string::npos) end = line;
  for (const char* field : {R"("max_health":)", R"("bonus_materials":)", R"("items":[)", R"("weapon_cards":[")",
                            R"("rebirths_left":)", R"("kills":)", R"("sounds_started":)", R"("sounds_dropped":)"})
    EXPECT_NE(end.find(field), std::string::npos) << field << " in " << end;
}

// The first character starts with the field turret: one is placed each wave.
TEST(HeadlessRun, TheStartingTurretIsPlacedEveryWave) {
  int ends = 0;
  for (const std::string& line : Play(5, 2)) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || event["event"] != "wave_end") continue;
    ++ends;
    EXPECT_EQ(event["structures_placed"], 1) << line;
    const auto& items = event["items"];
    EXPECT_NE(std::find(items.begin(), items.end(), "Txt_Item_FieldTurret"), items.end()) << line;
  }
  EXPECT_EQ(ends, 2);
}

TEST(HeadlessRun, TheWaveEndLineCountsTheWavesTextsAndEffects) {
  const std::vector<std::string> lines = Play(5, 2);
  int ends = 0;
  for (const std::string& line : lines) {
    if (line.find(R"("event":"wave_end")") == std::string::npos) continue;
    ++ends;
    const nlohmann::json end = nlohmann::json::parse(line);
    ASSERT_TRUE(end.contains("texts_shown") && end.contains("effects_played")) << line;
    // Every kill was a hit with its number and its sparks; a quiet wave stays under the caps.
    EXPECT_GE(end["texts_shown"].get<int>(), end["kills"].get<int>()) << line;
    EXPECT_GE(end["effects_played"].get<int>(), end["kills"].get<int>()) << line;
    EXPECT_GT(end["kills"].get<int>(), 0) << line;
    EXPECT_EQ(end["texts_dropped"].get<int>(), 0) << line;
    EXPECT_EQ(end["effects_refused"].get<int>(), 0) << line;
  }
  EXPECT_EQ(ends, 2);
}

// Each stay in the shop is one line between the wave's end and the next
// wave's start, and what it bought is held in the next wave's end line.
TEST(HeadlessRun, EachShopVisitIsOneLineAndItsPurchasesAreHeldAfterwards) {
  const std::vector<std::string> lines = Play(777, 4);
  std::vector<nlohmann::json> events;
  for (const std::string& line : lines) events.push_back(nlohmann::json::parse(line));
  int visits = 0;
  int bought = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i]["event"] != "shop") continue;
    ++visits;
    // The level-up page comes first and opens the shop.
    ASSERT_GT(i, 1u);
    EXPECT_EQ(events[i - 1]["event"], "level_up");
    EXPECT_EQ(events[i - 2]["event"], "wave_end");
    EXPECT_EQ(events[i]["wave"], events[i - 2]["wave"]);
    EXPECT_EQ(events[i]["rerolls"], 0);
    EXPECT_GE(events[i]["materials_left"].get<int>(), 0);
    ASSERT_LT(i + 1, events.size());
    EXPECT_EQ(events[i + 1]["event"], "wave_start");
    nlohmann::json next;
    for (size_t k = i + 1; k < events.size() && next.is_null(); ++k)
      if (events[k]["event"] == "wave_end") next = events[k];
    ASSERT_FALSE(next.is_null());
    for (const auto& name : events[i]["bought"]) {
      ++bought;
      const bool held =
          std::find(next["items"].begin(), next["items"].end(), name) != next["items"].end() ||
          std::find(next["weapon_cards"].begin(), next["weapon_cards"].end(), name) != next["weapon_cards"].end();
      EXPECT_TRUE(held) << name << " in " << next.dump();
    }
  }
  EXPECT_EQ(visits, 3);
  EXPECT_GT(bought, 0);  // the first shop's 30 materials cover an offer
}

// Each end of wave opens the level-up page once: one line right after the
// wave's end, with one upgrade chosen for each level gained in that wave.
TEST(HeadlessRun, EachLevelUpVisitIsOneLineChoosingOneUpgradePerLevelGained) {
  const std::vector<std::string> lines = Play(11, 8);
  std::vector<nlohmann::json> events;
  for (const std::string& line : lines) events.push_back(nlohmann::json::parse(line));
  int visits = 0;
  int chosen = 0;
  int levelBefore = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i]["event"] != "wave_end") continue;
    const int level = events[i]["level"].get<int>();
    if (i + 1 < events.size() && events[i + 1]["event"] == "level_up") {
      ++visits;
      const nlohmann::json& visit = events[i + 1];
      EXPECT_EQ(visit["wave"], events[i]["wave"]);
      EXPECT_EQ(static_cast<int>(visit["upgrades_chosen"].size()), level - levelBefore) << visit.dump();
      chosen += static_cast<int>(visit["upgrades_chosen"].size());
    }
    levelBefore = level;
  }
  EXPECT_EQ(visits, 7);  // the last wave's end stops the run before its page
  EXPECT_GT(chosen, 0);  // the run gains levels in these waves
}

// The shipped scene's mixer plays the wave's shots, hits and pickups, one
// start a frame at most.
TEST(HeadlessRun, TheWaveLineCountsTheSoundsTheMixerStartedAndRefused) {
  const std::vector<std::string> lines = Play(5, 2);
  std::vector<nlohmann::json> ends;
  for (const std::string& line : lines)
    if (line.find(R"("event":"wave_end")") != std::string::npos) ends.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_GT(ends[0]["sounds_started"].get<int>(), 10) << ends[0].dump();
  EXPECT_LE(ends[0]["sounds_started"].get<int>(), ends[0]["frame"].get<int>());
  EXPECT_GT(ends[1]["sounds_started"].get<int>(), 10) << ends[1].dump();
  EXPECT_LE(ends[1]["sounds_started"].get<int>(), ends[1]["frame"].get<int>() - ends[0]["frame"].get<int>());
  for (const nlohmann::json& end : ends) EXPECT_GE(end["sounds_dropped"].get<int>(), 0);
}

}  // namespace

namespace {

TEST(HeadlessRun, TheRunBootsThroughTheStartupScenes) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  RecordingAnalytics* analytics = RecordingAnalytics::InstallNew();
  std::vector<std::string> lines;
  game::RunOptions options;
  options.maxWaves = 1;
  ASSERT_EQ(game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); }), 0);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1].rfind(R"({"event":"startup","source":"shipped","menu_frame":)", 0), 0u) << lines[1];
  // The set-up page was clicked through: the first usable character, its first weapon, difficulty 0.
  const nlohmann::json setup = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(setup["event"], "setup") << lines[2];
  EXPECT_EQ(setup["difficulty"], 0) << lines[2];
  EXPECT_EQ(setup["difficulty_unlocked"], false) << lines[2];
  EXPECT_EQ(setup["ads_watched"], 0) << lines[2];
  EXPECT_NE(lines[3].find(R"("event":"wave_start")"), std::string::npos) << lines[3];
  // The harness agreed as a player would; the kept-alive objects came with the start-up.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Privary"), 1);
  ASSERT_NE(SaveManager::Instance(), nullptr);
  EXPECT_NE(CurrentSettings::Instance(), nullptr);
  ASSERT_TRUE(UmengSDKHost::ins);
  EXPECT_TRUE(UmengSDKHost::ins->hasRun);
  const std::vector<std::string> events = analytics->events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "scene_Splash");
  EXPECT_EQ(events[1].rfind("StartGame_0_", 0), 0u) << events[1];
}

TEST(HeadlessRun, EachRebirthIsPaidByAVideoWatchedToItsEndOnTheAdPage) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  RecordingAnalytics* analytics = RecordingAnalytics::InstallNew();
  std::vector<std::string> lines;
  game::RunOptions options;
  // A short run in which the built-in player dies, is reborn, and falls at
  // wave 8: a won run would play all twenty waves under the sanitizers.
  options.difficulty = 4;
  options.seed = 6;
  ASSERT_EQ(game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); }), 0);
  int rebirthsLeft = -1;
  for (const std::string& line : lines)
    if (line.find(R"("event":"wave_end")") != std::string::npos)
      rebirthsLeft = nlohmann::json::parse(line)["rebirths_left"].get<int>();
  ASSERT_GE(rebirthsLeft, 0);
  const int rebirths = 3 - rebirthsLeft;
  ASSERT_GT(rebirths, 0);
  const std::vector<std::string> events = analytics->events();
  const auto count = [&](const char* name) { return static_cast<int>(std::count(events.begin(), events.end(), name)); };
  EXPECT_EQ(count("ev_ADReward_CSJReward_Show"), rebirths);
  EXPECT_EQ(count("ev_ADReward_CSJReward_Complete"), rebirths);
  EXPECT_EQ(count("ev_ADReward_CSJReward_Close"), rebirths);
  // The video completes before its page closes.
  const auto complete = std::find(events.begin(), events.end(), "ev_ADReward_CSJReward_Complete");
  const auto close = std::find(events.begin(), events.end(), "ev_ADReward_CSJReward_Close");
  EXPECT_LT(complete - events.begin(), close - events.begin());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), rebirths);
  // Each was paid through the rewarded CSJ manager and its bridge class.
  const std::vector<std::string>& calls = standin_bridge::Received();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "com.vemb.csjsdk.CSJAdBridge.showAd()"), rebirths);
  EXPECT_EQ(
      std::count(calls.begin(), calls.end(), R"(com.vemb.csjsdk.CSJAdBridge.bind(<activity>, "desktop", "Moskarin"))"),
      1);
}

}  // namespace

namespace {

TEST(HeadlessRun, InAWindowThePlayerAnswersTheConsentPageFirst) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  std::vector<std::string> lines;
  game::RunOptions options;
  options.agreeForPlayer = false;
  options.maxWaves = 1;
  bool pageWaited = false;
  options.frames = [&](int framesLeft) -> std::optional<int> {
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0f / 60.0f);
    engine::GameObject* agree = engine::Find("Canvas/Page/Agree");
    pageWaited = agree && !GameManager::Instance() && lines.size() == 1;
    if (!agree) return 1;
    engine::Vector2 corners[4];
    agree->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
    auto input = engine::ScriptedInput::Install();
    input->PointerDown(0, (corners[0] + corners[2]) * 0.5f);
    engine::Engine::Step(1.0f / 60.0f);
    input->PointerUp(0);
    engine::ManualClock clock;
    int used = 31 + engine::Engine::Run(clock, 1);
    // Then the player sets the run up on the page with the mouse.
    SetupPilot player({});
    while (!GameManager::Instance() && used < 2000) {
      if (!player.Step()) {
        ADD_FAILURE() << player.Fault();
        return 1;
      }
      used += engine::Engine::Run(clock, 1);
    }
    engine::Engine::Run(clock, framesLeft - used);
    return std::nullopt;
  };
  EXPECT_EQ(game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); }), 0);
  EXPECT_TRUE(pageWaited);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[1].find(R"("event":"startup")"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("event":"wave_start")"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(R"("event":"wave_end")"), std::string::npos) << lines[3];
}

}  // namespace

namespace {

// The set-up page's locks as the built-in player meets them: a difficulty
// above 0 is opened in the run's own store, a locked character is unlocked by
// watching its videos, and a weapon tile that is not shown is an error.
TEST(HeadlessRun, TheSetUpOpensLockedDifficultiesAndWatchesALockedCharacterFree) {
  struct Case {
    std::optional<int> character;
    int weapon, difficulty;
    int status;
    bool unlocked;
    int ads;
  };
  for (const Case& c : {Case{std::nullopt, 0, 2, 0, true, 0}, Case{5, 0, 1, 0, true, 3}, Case{0, 3, 0, 1, false, 0}}) {
    engine::ResetForTests();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    std::vector<std::string> lines;
    game::RunOptions options;
    options.character = c.character;
    options.weapon = c.weapon;
    options.difficulty = c.difficulty;
    options.maxWaves = 1;
    const int status = game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(status, c.status) << c.difficulty;
    ASSERT_GE(lines.size(), 3u);
    const nlohmann::json line = nlohmann::json::parse(lines[2]);
    if (c.status != 0) {
      EXPECT_EQ(line["event"], "error") << lines[2];
      continue;
    }
    EXPECT_EQ(line["event"], "setup") << lines[2];
    EXPECT_EQ(line["difficulty"], c.difficulty) << lines[2];
    EXPECT_EQ(line["difficulty_unlocked"], c.unlocked) << lines[2];
    EXPECT_EQ(line["ads_watched"], c.ads) << lines[2];
    EXPECT_EQ(GameManager::GameDifficulty, c.difficulty);
  }
}

}  // namespace
