/*
 * Checks how a stat is put together from three layers: the run's own effects, the temporary stats
 * and the linked stats, which ExtensionsStatic::GetStat adds up. Each layer applies the stat's
 * percentage gain on its own, with different rounding. LinkedStats::Reset rebuilds its layer from
 * the "stat_links" list, so links have to be in that list before it is called. The layers are
 * static, so tests start from RunData::Reset(false), which also zeroes the temporary and linked
 * ones. The last test covers copying between unit stat blocks.
 */
#include <gtest/gtest.h>

#include "CatalogueTest.h"

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/LiveStats.h"
#include "run_model/stats/UnitStats.h"

namespace {

class StatLayersTest : public CatalogueTest {};

// Describes a link that gives value points of key for every so many points of the scaled stat. The
// name starts with "link_" so that a logged error can be matched to its link.
GainStatForEveryStatEffect Link(const std::string& key, int value, int every, const std::string& scaled) {
  GainStatForEveryStatEffect link;
  link.name = "link_" + key;
  link.Key = key;
  link.value = value;
  link.NumberStatScaled = every;
  link.StatScaled = scaled;
  return link;
}

void AddLink(GainStatForEveryStatEffect& link) {
  // The list holds the address, not a copy, so the link must outlive each later rebuild. That is
  // why the tests keep their links in named variables.
  RunData::Effects.Get<EffectList<GainStatForEveryStatEffect>>("stat_links")->push_back(&link);
}

TEST_F(StatLayersTest, TheRunLayerKeepsItsFractionUnderAGain) {
  struct Case {
    int gain;
    float expected;
  };
  // Here the fraction survives: 10 with a gain of 15 gives 11.5, and with the other layers empty
  // the combined stat is the same.
  for (Case c : {Case{0, 10.0f}, Case{50, 15.0f}, Case{-50, 5.0f}, Case{15, 11.5f}}) {
    RunData::Reset(false);
    RunData::Effects.SetInt("stat_range", 10);
    RunData::Effects.SetInt("gain_stat_range", c.gain);
    EXPECT_FLOAT_EQ(RunData::GetStat("stat_range"), c.expected) << c.gain;
    EXPECT_FLOAT_EQ(ExtensionsStatic::GetStat("stat_range"), c.expected) << c.gain;
  }
}

TEST_F(StatLayersTest, TheTemporaryAndLinkedLayersCountInWholeNumbersTowardZero) {
  struct Case {
    int temp;
    int gain;
    int expected;
  };
  // The scaled value is cut toward zero: 3 * 1.5 = 4.5 gives 4, -4.5 gives -4 and 1 * 1.99 gives
  // 1.
  for (Case c : {Case{3, 50, 4}, Case{-3, 50, -4}, Case{3, -50, 1}, Case{1, 99, 1}}) {
    RunData::Reset(false);
    RunData::Effects.SetInt("gain_stat_armor", c.gain);
    TempStats::AddStat("stat_armor", c.temp);
    LinkedStats::AddStat("stat_armor", c.temp);
    EXPECT_EQ(TempStats::GetStat("stat_armor"), c.expected) << c.temp << " at " << c.gain;
    EXPECT_EQ(LinkedStats::GetStat("stat_armor"), c.expected) << c.temp << " at " << c.gain;
    // The run layer is 0 here, so the sum is the two whole-number layers. Each is cut before
    // adding: 4 + 4 = 8, not 4.5 + 4.5 = 9.
    EXPECT_FLOAT_EQ(ExtensionsStatic::GetStat("stat_armor"), 2.0f * static_cast<float>(c.expected));
  }
}

TEST_F(StatLayersTest, AStatWithoutAGainKeyIsNotScaled) {
  RunData::Reset(false);
  RunData::Effects.SetInt("explosion_size", 7);
  TempStats::AddStat("explosion_size", 3);
  LinkedStats::AddStat("explosion_size", 2);
  engine::LogCapture log;
  // With no gain key the layers are added as they are: 7 + 3 + 2 = 12.
  EXPECT_FLOAT_EQ(ExtensionsStatic::GetStat("explosion_size"), 12.0f);
  EXPECT_TRUE(log.Lines().empty());  // no gain key is no fault
}

TEST_F(StatLayersTest, AMissingStatIsLoggedAndCountsZeroInTheRunLayer) {
  RunData::Reset(false);
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(ExtensionsStatic::GetStat("stat_unknown"), 0.0f);
  // The run layer reports the unknown stat and counts it as 0, so a mistyped key shows up in the
  // log and not as a failure.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stat_unknown:不存在"));
  EXPECT_EQ(TempStats::GetStat("stat_unknown"), 0);
}

TEST_F(StatLayersTest, TemporaryChangesRaiseTheGivenValue) {
  RunData::Reset(false);
  std::vector<std::string> raised;
  EventHelper::onTempStatUpdated.Add(
      [&](const std::string& stat, int value) { raised.push_back(stat + " " + std::to_string(value)); });
  TempStats::AddStat("stat_speed", 5);
  TempStats::AddStat("stat_speed", 2);
  // The event carries the amount passed in, so a removal of 3 is raised as 3 and not -3, and
  // SetStat raises the new value. RunData::RemoveState differs: its event has the minus sign.
  TempStats::RemoveStat("stat_speed", 3);
  TempStats::SetStat("stat_dodge", 9);
  EXPECT_EQ(TempStats::Stats.Get("stat_speed"), 4);
  EXPECT_EQ(TempStats::Stats.Get("stat_dodge"), 9);
  EXPECT_EQ(raised, (std::vector<std::string>{"stat_speed 5", "stat_speed 2", "stat_speed 3", "stat_dodge 9"}));

  TempStats::Reset();
  // Reset leaves the 18 known keys in place with the value 0 rather than emptying the table.
  EXPECT_EQ(TempStats::Stats.Entries().size(), 18u);
  for (const auto& entry : TempStats::Stats.Entries()) EXPECT_EQ(entry.second, 0) << entry.first;
}

TEST_F(StatLayersTest, AnUnknownTemporaryOrLinkedKeyIsLoggedAndIgnored) {
  RunData::Reset(false);
  int raised = 0;
  EventHelper::onTempStatUpdated.Add([&](const std::string&, int) { ++raised; });
  engine::LogCapture log;
  TempStats::AddStat("stat_nonsense", 2);
  // A key that exists in the run's effects, such as xp_gain, is still unknown here. The call
  // changes nothing, raises no event and adds no entry.
  TempStats::RemoveStat("xp_gain", 2);
  LinkedStats::AddStat("stat_nonsense", 2);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stat_nonsense"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "xp_gain"));
  EXPECT_EQ(TempStats::Stats.Entries().size(), 18u);
  EXPECT_EQ(LinkedStats::Stats.Entries().size(), 18u);
}

TEST_F(StatLayersTest, AMaterialsLinkFollowsTheMaterials) {
  RunData::Reset(false);
  auto link = Link("stat_armor", 1, 20, "materials");
  AddLink(link);
  // A direct assignment raises no event, so the rebuild is what makes the link count: 59 / 20
  // gives 2 whole steps.
  RunData::Gold = 59;
  LinkedStats::Reset();
  // The rebuild sets this flag when a link reads the materials. From then on a change through
  // AddGold or RemoveGold updates the layer, so 60 materials give 3 at once.
  EXPECT_TRUE(LinkedStats::UpdateOnGoldChance);
  EXPECT_EQ(LinkedStats::GetStat("stat_armor"), 2);
  RunData::AddGold(1);
  EXPECT_EQ(LinkedStats::GetStat("stat_armor"), 3);
  EXPECT_FLOAT_EQ(ExtensionsStatic::GetStat("stat_armor"), 3.0f);
  RunData::RemoveGold(60);
  EXPECT_EQ(LinkedStats::GetStat("stat_armor"), 0);
}

TEST_F(StatLayersTest, AStatLinkReadsTheRunAndTemporaryLayersButNotItself) {
  RunData::Reset(false);
  auto fromHp = Link("stat_armor", 1, 5, "stat_max_hp");   // 10 run + 5 temporary: 3
  // Linked points do not feed other links, so the order of the list does not matter and two links
  // pointing at each other cannot build up. Armour is 0 in the run and temporary layers, hence the
  // bonus of 0 below.
  auto chained = Link("stat_max_hp", 2, 1, "stat_armor");  // reads armour without the linked 3
  auto negative = Link("stat_dodge", 1, 4, "stat_luck");
  AddLink(fromHp);
  AddLink(chained);
  AddLink(negative);
  TempStats::AddStat("stat_max_hp", 5);
  RunData::Effects.SetInt("stat_luck", -6);  // -1.5 truncates toward zero
  LinkedStats::Reset();
  // No link in the list reads the materials, so gold changes need no rebuild.
  EXPECT_FALSE(LinkedStats::UpdateOnGoldChance);
  EXPECT_EQ(LinkedStats::Stats.Get("stat_armor"), 3);
  EXPECT_EQ(LinkedStats::Stats.Get("stat_max_hp"), 0);
  EXPECT_EQ(LinkedStats::Stats.Get("stat_dodge"), -1);

  // A rebuild starts from zero.
  RunData::Effects.Get<EffectList<GainStatForEveryStatEffect>>("stat_links")->clear();
  LinkedStats::Reset();
  EXPECT_EQ(LinkedStats::Stats.Get("stat_armor"), 0);
}

TEST_F(StatLayersTest, ABrokenStatLinkIsLoggedAndAddsNothing) {
  RunData::Reset(false);
  // Three kinds of broken entry: a step of 0, which would divide by zero, a target that is not a
  // linked stat, and a null pointer. The good link comes last to show that the rebuild carries on
  // past them.
  auto byZero = Link("stat_armor", 1, 0, "materials");
  auto elsewhere = Link("xp_gain", 1, 1, "materials");
  auto fine = Link("stat_speed", 1, 10, "materials");
  AddLink(byZero);
  AddLink(elsewhere);
  RunData::Effects.Get<EffectList<GainStatForEveryStatEffect>>("stat_links")->push_back(nullptr);
  AddLink(fine);
  engine::LogCapture log;
  LinkedStats::Reset();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "link_stat_armor"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "xp_gain"));
  EXPECT_EQ(LinkedStats::Stats.Get("stat_armor"), 0);
  // The 30 starting materials in steps of 10 give 3.
  EXPECT_EQ(LinkedStats::Stats.Get("stat_speed"), 3);
  EXPECT_EQ(RunData::Effects.Get<int>("xp_gain"), 0);
}

TEST_F(StatLayersTest, AResetZeroesBothLayers) {
  RunData::Reset(false);
  // Reset(false) on the run record clears these layers too, so bonuses from one run do not reach
  // the next.
  TempStats::AddStat("stat_luck", 4);
  LinkedStats::AddStat("stat_luck", 4);
  RunData::Reset(false);
  EXPECT_EQ(TempStats::Stats.Get("stat_luck"), 0);
  EXPECT_EQ(LinkedStats::Stats.Get("stat_luck"), 0);
}

TEST(LiveStats, CopiesOfAStatBlock) {
  LiveStats from;
  from.health = 9;
  from.speed = 300;
  from.damage = 4;
  from.armor = 2;
  from.dodge = 0.25f;
  LiveStats to;
  to.health = 1;
  // With true the current health is left as it is while the other stats are taken over; with false
  // health is copied too.
  to.Copy(from, true);
  EXPECT_EQ(to.health, 1);
  EXPECT_EQ(to.speed, 300);
  EXPECT_EQ(to.damage, 4);
  EXPECT_EQ(to.armor, 2);
  EXPECT_FLOAT_EQ(to.dodge, 0.25f);
  to.Copy(from, false);
  EXPECT_EQ(to.health, 9);

  UnitStats kind;
  kind.Health = 30;
  kind.Speed = 120;
  kind.Damage = 6;
  kind.Armor = 5;
  to.Copy_State(kind);
  EXPECT_EQ(to.health, 30);
  EXPECT_EQ(to.speed, 120);
  EXPECT_EQ(to.damage, 6);
  EXPECT_EQ(to.armor, 2);  // armour and dodge stay
  EXPECT_FLOAT_EQ(to.dodge, 0.25f);
}

}  // namespace
