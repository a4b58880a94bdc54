/*
 * Checks how a run's elite and horde waves are drawn into RunData::ElitesSpawn and how IsEliteWave
 * reads them. Draw sets the difficulty hook and calls InitElitesSpawn, which replaces the former
 * schedule. Random numbers are either scripted, and then used up in the order the code asks for
 * them, or seeded to check rules over many draws. Elites come from the item service's list, and
 * their differing health values serve to tell them apart.
 */
#include <gtest/gtest.h>

#include "CatalogueTest.h"

#include <set>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "run_model/base/RunHooks.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"

namespace {

// The fixture's item service lists three elites with 900, 1100 and 1300 health.
class EliteSchedule : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first, as the item service checked next comes from its fixture.
    CatalogueTest::SetUp();
    ASSERT_NE(ItemService::Instance(), nullptr);
  }
  static void Draw(int difficulty) {
    // The hook captures the number by value, so it stays valid after Draw returns.
    RunHooks::GameDifficulty = [difficulty] { return difficulty; };
    RunData::InitElitesSpawn();
  }
  // Gives 0 for an entry without stats, as horde entries have none.
  static int Health(const ElitesSpawn& entry) { return entry.UnitStats ? entry.UnitStats->Health : 0; }
};

TEST_F(EliteSchedule, LowDifficultiesHaveNoElitesAndDrawNothing) {
  for (int difficulty : {0, 1}) {
    // An old entry is put in first, so an empty list shows that the call clears the schedule even
    // when it adds nothing.
    RunData::ElitesSpawn.emplace_back(3, EliteType::HORDE, nullptr);
    long long draws = engine::Random::drawCount();
    Draw(difficulty);
    EXPECT_TRUE(RunData::ElitesSpawn.empty()) << difficulty;
    EXPECT_EQ(engine::Random::drawCount(), draws);
  }
}

TEST_F(EliteSchedule, MiddleDifficultiesHaveOneHordeOrElite) {
  // The wave, then the roll: 0.4 is still a horde, while 0.41 below makes an elite. A horde takes
  // no third number; an elite takes an index, and 2 picks the one with 1300 health.
  engine::Random::Script({11, 0.4});
  Draw(2);
  ASSERT_EQ(RunData::ElitesSpawn.size(), 1u);
  EXPECT_EQ(RunData::ElitesSpawn[0].Wave, 11);
  EXPECT_EQ(RunData::ElitesSpawn[0].Type, EliteType::HORDE);
  EXPECT_EQ(RunData::ElitesSpawn[0].UnitStats, nullptr);

  engine::Random::Script({10, 0.41, 2});
  Draw(3);
  ASSERT_EQ(RunData::ElitesSpawn.size(), 1u);
  EXPECT_EQ(RunData::ElitesSpawn[0].Wave, 10);
  EXPECT_EQ(RunData::ElitesSpawn[0].Type, EliteType::ELITE);
  EXPECT_EQ(Health(RunData::ElitesSpawn[0]), 1300);
  EXPECT_EQ(engine::Random::scriptedLeft(), 0);
}

// The first entry draws its wave before its roll, the later ones draw the roll before the wave.
// Both scripts for difficulty 4 depend on this order. A chosen elite leaves the pool, so index 0
// gives 900 health the first time and 1100 the second.
TEST_F(EliteSchedule, HighDifficultiesHaveThreeEntriesTheLastAlwaysAnElite) {
  // Entry 0: elite 0; entry 1: horde at 14; entry 2: r 0.1 is still an elite, the first one left.
  engine::Random::Script({11, 0.9, 0, 0.2, 14, 0.1, 17, 0});
  Draw(4);
  ASSERT_EQ(RunData::ElitesSpawn.size(), 3u);
  EXPECT_EQ(RunData::ElitesSpawn[0].Wave, 11);
  EXPECT_EQ(Health(RunData::ElitesSpawn[0]), 900);
  EXPECT_EQ(RunData::ElitesSpawn[1].Wave, 14);
  EXPECT_EQ(RunData::ElitesSpawn[1].Type, EliteType::HORDE);
  EXPECT_EQ(RunData::ElitesSpawn[2].Wave, 17);
  EXPECT_EQ(RunData::ElitesSpawn[2].Type, EliteType::ELITE);
  EXPECT_EQ(Health(RunData::ElitesSpawn[2]), 1100);
  // Nothing is left over, so the last entry does draw its roll although the result cannot make it
  // a horde.
  EXPECT_EQ(engine::Random::scriptedLeft(), 0);
}

TEST_F(EliteSchedule, NoEliteMonsterComesTwice) {
  for (int seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    Draw(5);
    ASSERT_EQ(RunData::ElitesSpawn.size(), 3u);
    const auto& s = RunData::ElitesSpawn;
    EXPECT_TRUE(s[0].Wave == 10 || s[0].Wave == 11) << seed;
    EXPECT_TRUE(s[1].Wave == 13 || s[1].Wave == 14) << seed;
    EXPECT_TRUE(s[2].Wave == 16 || s[2].Wave == 17) << seed;
    EXPECT_EQ(s[2].Type, EliteType::ELITE) << seed;
    std::set<int> used;
    for (const auto& entry : s) {
      // An entry has stats exactly when it is an elite.
      EXPECT_EQ(entry.Type == EliteType::ELITE, entry.UnitStats != nullptr) << seed;
      if (entry.Type == EliteType::ELITE) {
        // insert reports false for a value already in the set, so a health seen before means the
        // same elite was drawn again.
        EXPECT_TRUE(used.insert(Health(entry)).second) << seed;
      }
    }
  }
}

TEST_F(EliteSchedule, WithTooFewElitesTheSlotIsLoggedAndLeftOut) {
  // Entry 0 takes the only elite. Entries 1 and 2 also roll 0.9 but find the pool empty: they draw
  // no index, log an error and add nothing, so the schedule holds one entry and not three.
  ItemService::Instance()->Elites.resize(1);
  engine::Random::Script({10, 0.9, 0, 0.9, 13, 0.9, 16});
  engine::LogCapture log;
  Draw(4);
  ASSERT_EQ(RunData::ElitesSpawn.size(), 1u);
  EXPECT_EQ(Health(RunData::ElitesSpawn[0]), 900);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no elite monster left for entry 1"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no elite monster left for entry 2"));
}

TEST_F(EliteSchedule, AResetDrawsTheScheduleAgain) {
  RunHooks::GameDifficulty = [] { return 2; };
  // Scripted before the reset, because Reset itself draws the schedule.
  engine::Random::Script({11, 0.9, 0});
  RunData::Reset(false);
  ASSERT_EQ(RunData::ElitesSpawn.size(), 1u);
  EXPECT_EQ(RunData::ElitesSpawn[0].Wave, 11);
}

TEST_F(EliteSchedule, AnEliteWaveIsAScheduledWaveOfTheAskedKind) {
  // The stats may be null here, since the query looks at the wave and the kind.
  RunData::ElitesSpawn = {ElitesSpawn(11, EliteType::HORDE, nullptr), ElitesSpawn(14, EliteType::ELITE, nullptr)};
  struct Case {
    int wave;
    bool any, horde, elite;
  };
  for (Case c : {Case{11, true, true, false}, Case{14, true, false, true}, Case{12, false, false, false}}) {
    RunData::GameWave = c.wave;
    // As a question, NONE means any kind and not an entry without a kind.
    EXPECT_EQ(RunData::IsEliteWave(EliteType::NONE), c.any) << c.wave;
    EXPECT_EQ(RunData::IsEliteWave(EliteType::HORDE), c.horde) << c.wave;
    EXPECT_EQ(RunData::IsEliteWave(EliteType::ELITE), c.elite) << c.wave;
  }
}

}  // namespace
