#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MatchFixture.h"
#include "combat/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Random.h"
#include "engine/ui/Text.h"
#include "run_model/content/ElitesSpawn.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/run/ItemService.h"

namespace {

using Schedule = std::vector<std::pair<std::string, int>>;

class UIMatchInforTest : public MatchFixture {
 protected:
  // The labels of the groups waiting on the clock.
  static std::vector<std::string> Waiting() {
    std::vector<std::string> out;
    for (const WaveGroupData* g : clock().currentWaveGroups()) out.push_back(g->WaveUnitsContents);
    return out;
  }
};

// Difficulty 0's first wave lasts 60 s. Its groups: "repeat" at 10 s repeating
// twice (interval 5, shrinking by 2 down to 2), "hard" from difficulty 2 only,
// a boss group at 30 s repeating once after 5 s, a neutral "tree" at 20 s, and
// "chance" at 40 s (chance 0.5) repeating once after 4 s; plus the every-wave
// group at 2 s.
TEST_F(UIMatchInforTest, AWaveHandsItsGroupsToTheSpawnerOnTheirSeconds) {
  StartMatch(0);
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 60);
  EXPECT_EQ(Waiting(), (std::vector<std::string>{"repeat", "hard", "boss", "tree", "chance", "every wave"}));

  StepToSecond(39);
  // The spawner's own draws (marker turns, unit speeds) stay out of the
  // scripted chance draw: it rests while the clock goes on.
  spawner().gameObject()->SetActive(false);
  engine::Random::Script({0.9});  // the chance draw at 40 s fails
  StepToSecond(59);

  const Schedule expected = {{"boss", 1},    {"every wave", 2}, {"repeat", 10}, {"repeat", 15},
                             {"repeat", 18}, {"tree", 20},      {"boss", 35},   {"chance", 44}};
  EXPECT_EQ(Handed(), expected);
  // The repeat first fires in the tick where 50 s are left.
  ASSERT_GE(handed.groups.size(), 3u);
  EXPECT_EQ(handed.groups[2].timeLeft, 50);
  // The group above the run's difficulty stays for the whole wave.
  EXPECT_EQ(Waiting(), (std::vector<std::string>{"hard"}));
  EXPECT_TRUE(clock().groupsToRepeat().empty());
}

// The room's clean-up (a wave's end, the player's death) empties the repeat
// schedule: "repeat" no longer comes at 15 and 18 s, nor the boss at 35 s.
TEST_F(UIMatchInforTest, TheRoomsCleanUpDropsTheRepeatsStillScheduled) {
  StartMatch(0);
  StepToSecond(11);
  ASSERT_EQ(clock().groupsToRepeat().size(), 2u);
  clock().CleaupRoom();
  EXPECT_TRUE(clock().groupsToRepeat().empty());
  StepToSecond(36);
  EXPECT_EQ(Handed(), (Schedule{{"boss", 1}, {"every wave", 2}, {"repeat", 10}, {"tree", 20}}));
}

TEST_F(UIMatchInforTest, NeutralGroupsComeInTheFirstSecondWithTreesFromTheStart) {
  SetUpRun(0);
  RunData::AddState("trees_start_wave", 1);
  LoadGameLevel();
  StepUntil([] { return GameManager::matchState() == MatchState::Playing; });
  StepToSecond(1);
  EXPECT_EQ(Handed(), (Schedule{{"boss", 1}, {"tree", 1}}));
}

TEST_F(UIMatchInforTest, AFrameLongerThanASecondTakesOneSecondOffAndTheRestIsDropped) {
  StartMatch(0);
  engine::Time::SetTimeScale(5.0f);
  engine::Engine::Step(0.3f);  // 1.5 s of game time
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 59);
  engine::Engine::Step(0.3f);
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 58);

  engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.3f);  // 1.2 s: one tick, 0.2 s dropped
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 57);
  for (int i = 0; i < 3; ++i) engine::Engine::Step(0.3f);  // 0.9 s: no tick
  EXPECT_EQ(UIMatchInfor::GameTimeLeft, 57);
}

TEST_F(UIMatchInforTest, TheLastSixSecondsTickAndShowInRed) {
  StartMatch(0);
  clock().TickSounds = engine::AudioClip::Create("tick", 0.2f);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  audio->SetEnabled(false);  // starts nothing: the queue keeps every tick
  EXPECT_EQ(clock().CountDownTime->text(), "60");

  StepToSecond(53);
  EXPECT_EQ(clock().CountDownTime->text(), "7");
  EXPECT_TRUE(audio->QueuedSounds().empty());
  // A full queue: the ticks lift the cap.
  auto filler = engine::AudioClip::Create("filler", 0.1f);
  for (int i = 0; i < AudioManager::MAX_SOUNDS; ++i) audio->Play2D(filler, 0, 0, false);
  const std::size_t full = audio->QueuedSounds().size();

  StepToSecond(54);
  EXPECT_EQ(clock().CountDownTime->text(), "<color=#BB0F12>6</color>");
  ASSERT_EQ(audio->QueuedSounds().size(), full + 1);
  const AudioManager::SoundsToPlay& tick = audio->QueuedSounds().back();
  EXPECT_EQ(tick.Clip->name(), "tick");
  EXPECT_EQ(tick.VolumeMod, 0.0f);
  EXPECT_EQ(tick.PitchRand, 0.1f);
  EXPECT_TRUE(tick.Is2DSound);

  StepToSecond(59);
  EXPECT_EQ(clock().CountDownTime->text(), "<color=#BB0F12>1</color>");
  EXPECT_EQ(audio->QueuedSounds().size(), full + 6);
  EXPECT_EQ(GameManager::matchState(), MatchState::Playing);
  StepToSecond(60);
  EXPECT_EQ(GameManager::matchState(), MatchState::Shoping);
  // No group is looked at in the second that ends the wave ("hard" is left).
  EXPECT_EQ(Handed().size(), 9u);
  EXPECT_EQ(Waiting(), (std::vector<std::string>{"hard"}));
}

// The run's elite schedule adds at most one entry's groups to a wave.
TEST_F(UIMatchInforTest, EliteAndHordeEntriesAddTheirGroupsToTheirWave) {
  // Entries as (wave, type); an elite is the second elite monster.
  struct Case {
    std::string name;
    std::vector<std::pair<int, EliteType>> schedule;
    std::vector<std::string> extra;
  };
  const std::vector<Case> cases = {
      {"none", {}, {}},
      {"another wave", {{1, EliteType::ELITE}}, {}},
      {"elite", {{0, EliteType::ELITE}, {0, EliteType::HORDE}}, {"elite"}},
      {"horde", {{0, EliteType::HORDE}, {0, EliteType::ELITE}}, {"horde 1"}},
      {"nothing", {{0, EliteType::NONE}, {0, EliteType::HORDE}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetForTests();
    SetUp();
    SetUpRun(1);
    UnitStats* eliteB = data().AllMonsters.at(2)->Settings;
    RunData::ElitesSpawn.clear();
    for (const auto& [wave, type] : c.schedule)
      RunData::ElitesSpawn.emplace_back(wave, type, type == EliteType::ELITE ? eliteB : nullptr);
    LoadGameLevel();
    StepUntil([] { return GameManager::matchState() == MatchState::Playing; });
    std::vector<std::string> expected = {"repeat", "hard", "boss", "tree", "chance", "every wave"};
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Waiting(), expected);
    if (c.name == "elite") {
      const WaveGroupData* elite = clock().currentWaveGroups().back();
      EXPECT_NE(elite, &GameData::Instance()->EliteGroup);
      ASSERT_EQ(elite->wave_units_data.size(), 2u);
      EXPECT_EQ(elite->wave_units_data[0], GameData::Instance()->EliteGroup.wave_units_data[0]);
      EXPECT_EQ(elite->wave_units_data[1]->UnitType, EntityType::BOSS);
      EXPECT_EQ(elite->wave_units_data[1]->UnitData, GameData::Instance()->AllMonsters.at(2));
      EXPECT_EQ(elite->wave_units_data[1]->min_number, 1);
      EXPECT_EQ(GameData::Instance()->EliteGroup.wave_units_data.size(), 1u);
    }
    TearDown();
  }
}

TEST_F(UIMatchInforTest, TheMatchProgressCountsNineteenWaves) {
  StartMatch(1);
  const std::vector<std::pair<int, std::string>> cases = {{0, "0 %"}, {19, "100 %"}};
  for (const auto& [wave, text] : cases) {
    RunData::GameWave = wave;
    EXPECT_EQ(clock().GetMatchProcess(), text) << wave;
  }
}

// An elite or horde entry's groups are handed to the spawner on their own
// seconds like the wave's groups: the elite copy (spawn timing 4) with its
// elite unit, the horde of wave 1 (spawn timing 3).
TEST_F(UIMatchInforTest, EliteAndHordeGroupsReachTheSpawnerOnTheirSeconds) {
  const std::vector<std::pair<EliteType, std::pair<std::string, int>>> cases = {{EliteType::ELITE, {"elite", 4}},
                                                                                {EliteType::HORDE, {"horde 1", 3}}};
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE(expected.first);
    engine::ResetForTests();
    SetUp();
    SetUpRun(0);
    UnitStats* eliteB = data().AllMonsters.at(2)->Settings;
    RunData::ElitesSpawn.clear();
    RunData::ElitesSpawn.emplace_back(0, type, type == EliteType::ELITE ? eliteB : nullptr);
    LoadGameLevel();
    StepUntil([] { return GameManager::matchState() == MatchState::Playing; });
    StepToSecond(6);

    std::vector<std::pair<std::string, int>> seen;
    const WaveGroupData* group = nullptr;
    for (const auto& h : handed.groups)
      if (h.group->WaveUnitsContents == expected.first) {
        seen.emplace_back(h.group->WaveUnitsContents, clock().gameDuration() - h.timeLeft);
        group = h.group;
      }
    EXPECT_EQ(seen, (Schedule{expected}));
    ASSERT_NE(group, nullptr);
    if (type == EliteType::ELITE) {
      ASSERT_EQ(group->wave_units_data.size(), 2u);
      EXPECT_EQ(group->wave_units_data[1]->UnitType, EntityType::BOSS);
      EXPECT_EQ(group->wave_units_data[1]->UnitData, data().AllMonsters.at(2));
    } else {
      EXPECT_EQ(group, &data().HordeGroups.at(0));
    }
    TearDown();
  }
}

}  // namespace
