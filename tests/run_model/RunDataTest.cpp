/*
 * Checks the run record's rules by setting RunData's static fields, calling its methods and
 * comparing the fields with the hub events raised. That state is shared by the whole program, so
 * most tests begin with RunData::Reset(false) and its 30 materials at level 0. An EventLog made
 * after the set-up turns later events into text lines, which lets a test compare their order and
 * values in one vector. The small formulas are pinned by sample values on both sides of their
 * limits.
 */
#include <gtest/gtest.h>

#include "CatalogueTest.h"

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/base/RunHooks.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/weapons/WeaponStats.h"

namespace {

class RunDataTest : public CatalogueTest {};

// Every hub event the run record raises, written down in order while it lives.
struct EventLog {
  std::vector<std::string> lines;
  // The tokens are what Remove needs to take these same handlers off the hubs again in the
  // destructor.
  GameEvent<float, float>::Token xp;
  GameEvent<>::Token level;
  GameEvent<int>::Token gold;
  GameEvent<const std::string&, int>::Token stat;
  GameEvent<int>::Token lifeSteal;

  EventLog() {
    xp = EventHelper::onXPAdded.Add([this](float cur, float next) {
      // The casts drop any fraction, so a line shows whole experience points even when CurrentXp
      // holds something like 3.75.
      lines.push_back("xp " + std::to_string(static_cast<int>(cur)) + "/" + std::to_string(static_cast<int>(next)));
    });
    level = EventHelper::onPlayerLevelUp.Add([this] { lines.push_back("level up"); });
    gold = EventHelper::onGoldChanged.Add([this](int g) { lines.push_back("gold " + std::to_string(g)); });
    stat = EventHelper::onStatUpdated.Add(
        [this](const std::string& name, int change) { lines.push_back(name + " " + std::to_string(change)); });
    lifeSteal =
        EventHelper::onLifeSteal.Add([this](int value) { lines.push_back("life steal " + std::to_string(value)); });
  }
  // The hubs outlive this object and their handlers hold its address, so each handler has to go
  // before lines does.
  ~EventLog() {
    EventHelper::onXPAdded.Remove(xp);
    EventHelper::onPlayerLevelUp.Remove(level);
    EventHelper::onGoldChanged.Remove(gold);
    EventHelper::onStatUpdated.Remove(stat);
    EventHelper::onLifeSteal.Remove(lifeSteal);
  }
  // A copy would carry the same tokens and remove them a second time, while the handlers went on
  // writing to the first object.
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
};

TEST_F(RunDataTest, AFreshRunStartsWithThirtyMaterialsAtLevelZero) {
  // Reset takes RebirthNumber from this setting, which is why 5 is expected below. The fields
  // after it get values unlike the fresh ones, so an untouched field shows.
  ClientStaticConfig::Instance.RebirthCount = 5;
  CharacterCard character;
  WeaponCard weapon;
  DifficultyCard difficulty;
  RunData::Gold = 99;
  RunData::BonusGold = 4;
  RunData::CurrentLevel = 3;
  RunData::CurrentXp = 7.5f;
  RunData::RebirthADCount = 2;
  RunData::ShopBuyAssetADCount = 2;
  RunData::GameWave = 6;
  RunData::ShopBuyAssetCount = 1;
  RunData::CurrentCharacter = &character;
  RunData::StartingWeapon = &weapon;
  RunData::Difficulty = &difficulty;
  RunData::Weapons = {&weapon};
  RunData::Items = {&character};
  RunData::UniqueEffects = {{"stat_armor", 1}};

  RunData::Reset(false);

  EXPECT_EQ(RunData::Gold, 30);
  EXPECT_EQ(RunData::BonusGold, 0);
  EXPECT_EQ(RunData::CurrentLevel, 0);
  EXPECT_EQ(RunData::CurrentXp, 0.0f);
  EXPECT_EQ(RunData::RebirthNumber, 5);
  EXPECT_EQ(RunData::RebirthADCount, 0);
  EXPECT_EQ(RunData::ShopBuyAssetADCount, 0);
  EXPECT_EQ(RunData::CurrentCharacter, nullptr);
  EXPECT_EQ(RunData::StartingWeapon, nullptr);
  EXPECT_EQ(RunData::Difficulty, &difficulty);  // a fresh set-up keeps the difficulty
  EXPECT_TRUE(RunData::Weapons.empty());
  EXPECT_TRUE(RunData::Items.empty());
  EXPECT_TRUE(RunData::UniqueEffects.empty());
  EXPECT_EQ(RunData::GameWave, 6);  // the match controller sets the wave
  EXPECT_EQ(RunData::ShopBuyAssetCount, 1);
  EXPECT_EQ(RunData::NumberofWaves, 20);

  EventLog events;
  // Adding nothing still raises the experience event, which also shows that level 0 needs 16
  // points.
  RunData::AddXP(0);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"xp 0/16"}));
}

TEST_F(RunDataTest, ARetryBuildsTheSameChoicesAgain) {
  CharacterCard character;
  WeaponCard weapon;
  DifficultyCard difficulty;
  RunData::CurrentCharacter = &character;
  RunData::StartingWeapon = &weapon;
  RunData::Difficulty = &difficulty;

  // With true, Reset keeps the character, weapon and difficulty and refills the lists from them:
  // the weapon goes into Weapons and the character card into Items.
  RunData::Reset(true);

  EXPECT_EQ(RunData::CurrentCharacter, &character);
  EXPECT_EQ(RunData::StartingWeapon, &weapon);
  EXPECT_EQ(RunData::Difficulty, &difficulty);
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{&weapon}));
  EXPECT_EQ(RunData::Items, (std::vector<CardBase*>{&character}));
}

TEST_F(RunDataTest, EnoughExperienceForTwoLevelsRaisesEachStepInOrder) {
  RunData::Reset(false);
  EventLog events;
  // 41 points pay 16 for level 1, leaving 25, which is exactly the price of level 2 and leaves 0.
  // Meeting the price is enough to level up, and the experience event is raised again after each
  // level with the remainder and the new price.
  RunData::AddXP(41);
  EXPECT_EQ(RunData::CurrentLevel, 2);
  EXPECT_EQ(RunData::CurrentXp, 0.0f);
  EXPECT_EQ(RunData::GetNextLevelXPNeeded(), 36);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"xp 41/16", "level up", "xp 25/25", "level up", "xp 0/36"}));
}

TEST_F(RunDataTest, TheExperienceGainScalesWhatIsAdded) {
  struct Case {
    int gain;
    int added;
    float expected;
  };
  // The gain is a percentage on top of the amount: 3 at 25 gives 3 * 1.25 = 3.75, fraction kept.
  // Each result stays below 16, so no level-up takes points away.
  for (Case c : {Case{0, 10, 10.0f}, Case{50, 10, 15.0f}, Case{-50, 10, 5.0f}, Case{25, 3, 3.75f}}) {
    RunData::Reset(false);
    RunData::Effects.SetInt("xp_gain", c.gain);
    RunData::AddXP(c.added);
    EXPECT_FLOAT_EQ(RunData::CurrentXp, c.expected) << "gain " << c.gain;
    EXPECT_EQ(RunData::CurrentLevel, 0);
  }
}

TEST_F(RunDataTest, ExperienceNeededGrowsWithTheSquareOfTheLevel) {
  // The values fit (level + 3) squared: 4 * 4 = 16, 5 * 5 = 25, 6 * 6 = 36.
  EXPECT_EQ(RunData::GetXPNeeded(1), 16);
  EXPECT_EQ(RunData::GetXPNeeded(2), 25);
  EXPECT_EQ(RunData::GetXPNeeded(3), 36);
  // The next level is 8, so the price is 11 * 11 = 121.
  RunData::CurrentLevel = 7;
  EXPECT_EQ(RunData::GetNextLevelXPNeeded(), 121);
}

TEST_F(RunDataTest, MaterialsNeverGoBelowZeroWhenRemovedAndEachChangeIsRaised) {
  RunData::Reset(false);
  EventLog events;
  // Taking 50 from 30 stops at 0, and the event carries the resulting total, not the amount asked
  // for.
  RunData::RemoveGold(50);
  EXPECT_EQ(RunData::Gold, 0);
  RunData::AddGold(12);
  RunData::RemoveGold(5);
  EXPECT_EQ(RunData::Gold, 7);
  RunData::AddGold(-10);  // adding does not clamp
  EXPECT_EQ(RunData::Gold, -3);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"gold 0", "gold 12", "gold 7", "gold -3"}));
}

TEST_F(RunDataTest, BankedMaterialsNeverGoBelowZeroAndTheBankShowsThem) {
  RunData::Reset(false);
  std::vector<int> shown;
  // The hook receives the banked total after each change: -3 is stored as 0, then 5, then 3, and
  // taking 9 from 3 stops at 0.
  RunHooks::UpdateNoPickCoins = [&](int value) { shown.push_back(value); };
  RunData::SetBonusGold(-3);
  RunData::AddBonusGold(5);
  RunData::RemoveBonusGold(2);
  RunData::RemoveBonusGold(9);
  EXPECT_EQ(RunData::BonusGold, 0);
  EXPECT_EQ(shown, (std::vector<int>{0, 5, 3, 0}));
}

TEST_F(RunDataTest, TheShopIsPaidInMaterialsOrInMaximumHealth) {
  RunData::Reset(false);
  EXPECT_EQ(RunData::GetCurrency(), 30);
  {
    // The inner scope takes this log's handlers off before the health part starts with a log of
    // its own.
    EventLog events;
    RunData::RemoveCurrency(4);
    EXPECT_EQ(RunData::Gold, 26);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"gold 26"}));
  }

  RunData::Effects.SetInt("hp_shop", 1);
  RunData::Effects.SetInt("stat_max_hp", 15);
  // The currency is the scaled maximum health cut to a whole number, 15 * 1.10 = 16.5 to 16.
  // Paying lowers the unscaled stat instead, 15 - 4 = 11, and leaves the materials alone.
  RunData::Effects.SetInt("gain_stat_max_hp", 10);  // 16.5
  EXPECT_EQ(RunData::GetCurrency(), 16);
  EventLog events;
  RunData::RemoveCurrency(4);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_max_hp"), 11);
  EXPECT_EQ(RunData::Gold, 26);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"stat_max_hp -4"}));
}

TEST_F(RunDataTest, SmallFormulas) {
  RunData::Reset(false);
  // Damage has a floor of 1, which holds both for a tiny base and for a bonus of -200 percent that
  // would turn 10 into -10.
  EXPECT_EQ(RunData::GetDmg(0.2f), 1);
  EXPECT_EQ(RunData::GetDmg(10.0f), 10);
  RunData::Effects.SetInt("stat_percent_damage", 25);
  EXPECT_EQ(RunData::GetDmg(10.0f), 12);  // 12.5 truncated
  RunData::Effects.SetInt("stat_percent_damage", -200);
  EXPECT_EQ(RunData::GetDmg(10.0f), 1);

  struct Endless {
    int wave;
    float factor;
  };
  // With n waves past 20 the values fit 0.02 * n * (n + 1) / 2, so wave 25 gives 0.02 * 15 = 0.3.
  // Past wave 35 a further tenth is added per wave: wave 36 gives 2.72 * 1.1 = 2.992 and wave 40
  // gives 4.2 * 1.5 = 6.3.
  for (Endless e : {Endless{20, 0.0f}, Endless{1, 0.0f}, Endless{21, 0.02f}, Endless{25, 0.3f}, Endless{35, 2.4f},
                    Endless{36, 2.992f}, Endless{40, 6.3f}}) {
    EXPECT_NEAR(RunData::GetEndlessFactor(e.wave), e.factor, 1e-5f) << "wave " << e.wave;
  }
  RunData::GameWave = 24;  // -1 means the current wave, counted from 1
  EXPECT_NEAR(RunData::GetEndlessFactor(-1), 0.3f, 1e-5f);

  // Zero or negative regeneration gives the fixed time 99, which keeps such values out of the
  // formula for positive ones.
  EXPECT_EQ(RunData::GetHpRegenerationTime(0), 99.0f);
  EXPECT_EQ(RunData::GetHpRegenerationTime(-4), 99.0f);
  EXPECT_FLOAT_EQ(RunData::GetHpRegenerationTime(1), 5.0f);
  // The positive samples fit 5 / (1 + (n - 1) / 2.25): for 2 that is 5 / 1.4444 = 3.4615, and for
  // 10 it is 5 / 5 = 1.
  EXPECT_NEAR(RunData::GetHpRegenerationTime(2), 3.4615f, 1e-4f);
  EXPECT_FLOAT_EQ(RunData::GetHpRegenerationTime(5), 1.8f);
  EXPECT_FLOAT_EQ(RunData::GetHpRegenerationTime(10), 1.0f);

  EXPECT_FLOAT_EQ(RunData::GetArmorCoef(0), 1.0f);
  // Armour of 5 fits 1 / (1 + 5 / 15) = 0.75. Negative armour mirrors that around 1, so -5 gives 2
  // - 0.75 = 1.25.
  EXPECT_FLOAT_EQ(RunData::GetArmorCoef(5), 0.75f);
  EXPECT_FLOAT_EQ(RunData::GetArmorCoef(15), 0.5f);
  EXPECT_FLOAT_EQ(RunData::GetArmorCoef(-5), 1.25f);
}

TEST_F(RunDataTest, LifeStealHealsOnADrawBelowTheWeaponsShare) {
  WeaponStats stats;
  stats.lifeSteal = 0.3f;
  EventLog events;
  // The draws come in this order: 0.29 is below the share and heals 1, while 0.3 equals the share
  // and does not heal.
  engine::Random::Script({0.29, 0.3, 1.0});
  RunData::ManageLifeSteal(stats);
  RunData::ManageLifeSteal(stats);
  stats.lifeSteal = 0.0f;
  RunData::ManageLifeSteal(stats);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"life steal 1"}));
  // The third value is used up as well, so a draw is taken even when the share is 0. Skipping it
  // would shift later scripted draws.
  EXPECT_EQ(engine::Random::scriptedLeft(), 0);
}

TEST_F(RunDataTest, StatChangesOfZero) {
  RunData::Reset(false);
  RunData::Effects.SetInt("stat_luck", 4);
  EventLog events;
  // Adding zero returns without an event, but removing zero still raises one with a change of 0.
  RunData::AddState("stat_luck", 0);
  EXPECT_TRUE(events.lines.empty());
  RunData::RemoveState("stat_luck", 0);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_luck"), 4);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"stat_luck 0"}));
}

TEST_F(RunDataTest, StatChangesRaiseTheSignedChangeAndCreateAMissingKey) {
  RunData::Reset(false);
  EventLog events;
  RunData::AddState("stat_armor", 3);
  // The event carries the change with its sign, -5, while the stored stat goes from 3 to -2.
  RunData::RemoveState("stat_armor", 5);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_armor"), -2);
  {
    engine::LogCapture log;
    // An unknown key is reported as an error, yet it is still created at the end of the key order
    // and raises its event.
    RunData::AddState("brand_new", 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "brand_new:不存在"));
  }
  EXPECT_EQ(RunData::Effects.Get<int>("brand_new"), 2);
  EXPECT_EQ(RunData::Effects.Keys().back(), "brand_new");
  EXPECT_EQ(events.lines, (std::vector<std::string>{"stat_armor 3", "stat_armor -5", "brand_new 2"}));
}

}  // namespace
