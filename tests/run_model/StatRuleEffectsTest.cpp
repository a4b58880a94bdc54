/*
 * Checks the effects that cards and weapons bring: what Apply and UnApply do to the run's effect
 * table, and what GetArgs and GetText show for them. Some effects change a number under a key,
 * others put their own address in a list that other code walks, and two leave the checked stat
 * untouched. The fixture loads the texts and calls RunData::InitEffect, so each test starts from
 * the table's initial values. Effects are local objects, and the lists compare their addresses.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "run_model/cards/CardBase.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/effects/ConvertStatEffect.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/HpCapEffect.h"
#include "run_model/effects/PacifistEffect.h"
#include "run_model/effects/RemoveSpeedEffect.h"
#include "run_model/effects/ReplaceEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/StatGainsModificationEffect.h"
#include "run_model/effects/TierEffect.h"
#include "run_model/effects/WeaponBonusEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/WeaponStackEffect.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;
using Args = std::vector<std::string>;

int IntAt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

template <class T>
EffectList<T> ListAt(const std::string& key) {
  // A missing list reads as an empty one. The result is a copy, so each check sees the list as it
  // was at the time of the call.
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? *list : EffectList<T>{};
}

class StatRuleEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts are needed because several descriptions contain translated names, for example
    // "Armor" for stat_armor.
    ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
    RunData::InitEffect();
  }
};

TEST_F(StatRuleEffects, Identifiers) {
  // The identifiers are not unique: two effects answer "Effect", and TierEffect shares "replace"
  // with ReplaceEffect. They cannot be used to tell the types apart.
  EXPECT_EQ(WeaponBonusEffect().GetID(), "Effect");
  EXPECT_EQ(PacifistEffect().GetID(), "pacifist");
  EXPECT_EQ(StatEffect().GetID(), "stat");
  EXPECT_EQ(StatGainsModificationEffect().GetID(), "stat_gains_modifications");
  EXPECT_EQ(GainStatForEveryStatEffect().GetID(), "Effect");
  EXPECT_EQ(ClassBonusEffect().GetID(), "class_bonus");
  EXPECT_EQ(ConvertStatEffect().GetID(), "convert_stat");
  EXPECT_EQ(HpCapEffect().GetID(), "hp_cap");
  EXPECT_EQ(ReplaceEffect().GetID(), "replace");
  EXPECT_EQ(TierEffect().GetID(), "replace");
  EXPECT_EQ(RemoveSpeedEffect().GetID(), "remove_speed");
  EXPECT_EQ(StartingItemEffect().GetID(), "starting_item");
  EXPECT_EQ(WeaponStackEffect().GetID(), "weapon_stack");
  EXPECT_EQ(GainStatEveryKilledEnemiesEffect().GetID(), "weapon_gain_stat_every_killed_enemies");
}

TEST_F(StatRuleEffects, StatEffectJoinsItsListOncePerApply) {
  StatEffect effect;
  effect.EffectKey = "stats_end_of_wave";
  effect.Key = "stat_armor";
  effect.value = 1;
  effect.Apply();
  effect.Apply();
  // The same address may be in the list more than once, one entry per Apply. UnApply takes out a
  // single entry, so calls have to be balanced.
  EXPECT_EQ(ListAt<StatEffect>("stats_end_of_wave"), (EffectList<StatEffect>{&effect, &effect}));
  effect.UnApply();
  EXPECT_EQ(ListAt<StatEffect>("stats_end_of_wave"), (EffectList<StatEffect>{&effect}));
  effect.UnApply();
  effect.UnApply();  // absent: nothing
  EXPECT_TRUE(ListAt<StatEffect>("stats_end_of_wave").empty());
  EXPECT_EQ(IntAt("stat_armor"), 0);  // the walkers of the list add the stat, not the effect
}

TEST_F(StatRuleEffects, StatEffectTotalsByWeaponCounts) {
  WeaponCard w1, w2, w3;
  StatEffect additional;
  additional.EffectKey = "additional_weapon_effects";
  additional.Key = "stat_armor";
  additional.value = 2;
  // The last argument is the total over the weapons held. It reads "-0%" with none and 2 * 3 = 6
  // with three.
  EXPECT_EQ(additional.GetArgs(), (Args{"2", "stat_armor", "-0%"}));
  RunData::Weapons = {&w1, &w2, &w3};
  EXPECT_EQ(additional.GetArgs(), (Args{"2", "stat_armor", "6"}));

  StatEffect unique;
  unique.EffectKey = "unique_weapon_effects";
  unique.Key = "stat_luck";
  unique.value = 5;
  // Two entries with the same key both count, so the total is 5 + 5 = 10. The three weapons are
  // still held but play no part here.
  RunData::UniqueEffects = {{"stat_luck", 5}, {"stat_luck", 5}};
  EXPECT_EQ(unique.GetArgs(), (Args{"5", "stat_luck", "+10%"}));

  StatEffect other;
  other.EffectKey = "temp_stats_on_hit";
  other.Key = "stat_armor";
  other.value = 4;
  // This key is neither of the two above, and its total again goes by the weapons: 4 * 3 = 12.
  EXPECT_EQ(other.GetArgs(), (Args{"4", "stat_armor", "12"}));

  additional.TextKey = "Txt_Effect_Stat";
  // GetArgs returns the raw value and key, and GetText turns them into "+2" and "Armor".
  EXPECT_EQ(additional.GetText(false), "+2 Armor for every weapon (6)");
}

TEST_F(StatRuleEffects, StatGainsModificationChangesEveryGain) {
  StatGainsModificationEffect effect;
  effect.StatDisplayed = "stat_armor";
  effect.StatsModified = {"stat_armor", "stat_speed"};
  effect.value = -20;
  // One value goes to the gain key of each listed stat, here "gain_" plus the stat's key. Stats
  // outside the list keep their gain.
  effect.Apply();
  EXPECT_EQ(IntAt("gain_stat_armor"), -20);
  EXPECT_EQ(IntAt("gain_stat_speed"), -20);
  EXPECT_EQ(IntAt("gain_stat_luck"), 0);
  // The stat's name is already translated here and the amount has lost its sign, so the text
  // itself has to say whether it is a loss.
  EXPECT_EQ(effect.GetArgs(), (Args{"Armor", "20"}));
  effect.UnApply();
  EXPECT_EQ(IntAt("gain_stat_armor"), 0);
  EXPECT_EQ(IntAt("gain_stat_speed"), 0);
}

TEST_F(StatRuleEffects, StatLinkJoinsAndDescribesItsCurrentBonus) {
  GainStatForEveryStatEffect link;
  link.Key = "stat_armor";
  link.value = 1;
  link.NumberStatScaled = 20;
  link.StatScaled = "materials";
  link.Apply();
  EXPECT_EQ(ListAt<GainStatForEveryStatEffect>("stat_links"), (EffectList<GainStatForEveryStatEffect>{&link}));
  RunData::Gold = 59;
  // The fifth argument is the bonus at the time of the call, 59 / 20 = 2 whole steps of 1.
  EXPECT_EQ(link.GetArgs(), (Args{"1", "stat_armor", "20", "materials", "2"}));
  link.TextKey = "Txt_Effect_GainStatForEveryStatEffect";
  EXPECT_EQ(link.GetText(false), "+1 Armor for every 20 Materials (+2)");
  link.UnApply();
  EXPECT_TRUE(ListAt<GainStatForEveryStatEffect>("stat_links").empty());

  GainStatForEveryStatEffect fromHealth;
  fromHealth.Key = "stat_armor";
  fromHealth.value = 2;
  fromHealth.NumberStatScaled = 5;
  fromHealth.StatScaled = "stat_max_hp";
  RunData::Effects.SetInt("stat_max_hp", 0);
  EXPECT_EQ(fromHealth.CurrentBonus(), 4);  // no health counts as 10
  RunData::Effects.SetInt("stat_max_hp", 12);
  TempStats::AddStat("stat_max_hp", 3);
  // Run and temporary health are added before dividing: 12 + 3 = 15 is three steps of 5, each
  // worth 2.
  EXPECT_EQ(fromHealth.CurrentBonus(), 6);

  GainStatForEveryStatEffect negative;
  negative.Key = "stat_armor";
  negative.value = 1;
  negative.NumberStatScaled = 2;
  negative.StatScaled = "stat_luck";
  RunData::Effects.SetInt("stat_luck", -3);
  // -3 / 2 = -1.5 goes down to -2. LinkedStats::Reset cuts such a quotient toward zero instead, so
  // the two roundings are separate rules.
  EXPECT_EQ(negative.CurrentBonus(), -2);  // floored, not truncated
  negative.NumberStatScaled = 0;
  // A step of 0 gives no bonus instead of dividing by zero.
  EXPECT_EQ(negative.CurrentBonus(), 0);
}

TEST_F(StatRuleEffects, ClassBonusJoinsAndNamesStatAndClass) {
  ClassBonusEffect bonus;
  bonus.CardType = CardType::Gun;
  bonus.value = 10;
  bonus.Apply();
  EXPECT_EQ(ListAt<ClassBonusEffect>("weapon_class_bonus"), (EffectList<ClassBonusEffect>{&bonus}));
  EXPECT_EQ(bonus.GetArgs(), (Args{"10", "Damage", "Gun"}));
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  // The names are looked up on each call, so a language change shows without applying the effect
  // again.
  EXPECT_EQ(bonus.GetArgs(), (Args{"10", "伤害", "枪械"}));
  bonus.UnApply();
  EXPECT_TRUE(ListAt<ClassBonusEffect>("weapon_class_bonus").empty());
}

TEST_F(StatRuleEffects, ConvertStatJoinsItsListAndShowsMagnitudes) {
  ConvertStatEffect convert;
  convert.EffectKey = "convert_stats_end_of_wave";
  convert.Key = "stat_armor";
  convert.PctConverted = 0.25f;
  convert.value = -3;
  convert.ToValue = -2;
  convert.Apply();
  EXPECT_EQ(ListAt<ConvertStatEffect>("convert_stats_end_of_wave"), (EffectList<ConvertStatEffect>{&convert}));
  // No target stat is set above, so stat_max_hp is the default one. The amounts -3 and -2 are
  // shown without their signs.
  EXPECT_EQ(convert.GetArgs(), (Args{"0.25", "stat_armor", "stat_max_hp", "3", "2"}));
  convert.UnApply();
  EXPECT_TRUE(ListAt<ConvertStatEffect>("convert_stats_end_of_wave").empty());
}

TEST_F(StatRuleEffects, HpCapSetsAndLiftsTheCap) {
  RunData::Effects.SetInt("stat_max_hp", 47);
  RunData::Effects.SetInt("gain_stat_max_hp", -20);  // final maximum health 37.6
  HpCapEffect current;
  current.SetCapToCurrentMaxHp = true;
  HpCapEffect fixed;
  fixed.value = 25;

  // 47 * 0.8 = 37.6 is cut to 37, and Apply stores the same whole number as the cap.
  EXPECT_EQ(current.GetArgs(), (Args{"37"}));  // no cap yet: the final maximum health
  current.Apply();
  EXPECT_EQ(IntAt("hp_cap"), 37);
  fixed.Apply();
  EXPECT_EQ(IntAt("hp_cap"), 25);
  EXPECT_EQ(fixed.GetArgs(), (Args{"25"}));
  current.UnApply();  // lifts the cap though the fixed one is still held
  // Lifting writes a very large number rather than removing the key, and it does not bring back
  // the cap of another effect.
  EXPECT_EQ(IntAt("hp_cap"), 999999);
  RunData::Effects.SetInt("hp_cap", 9998);
  EXPECT_EQ(fixed.GetArgs(), (Args{"9998"}));
  // From 9999 upward the cap counts as absent for the description, which then shows the current
  // maximum health. 9998 is still shown as a real cap.
  RunData::Effects.SetInt("hp_cap", 9999);
  EXPECT_EQ(fixed.GetArgs(), (Args{"37"}));
}

TEST_F(StatRuleEffects, ReplaceRemembersWhatItReplaced) {
  ReplaceEffect tier;
  tier.Key = "max_weapon_tier";
  tier.value = 2;
  tier.Apply();
  // Apply stores the value it overwrites, here the initial 99, in the effect itself. UnApply
  // writes that value back.
  EXPECT_EQ(tier.BaseValue, 99);
  EXPECT_EQ(IntAt("max_weapon_tier"), 2);
  tier.UnApply();
  EXPECT_EQ(IntAt("max_weapon_tier"), 99);

  // The last apply wins: a second apply remembers the first one's value.
  tier.Apply();
  // The second Apply finds 2 in the table and remembers it in place of 99, so the single UnApply
  // restores 2.
  tier.Apply();
  tier.UnApply();
  EXPECT_EQ(IntAt("max_weapon_tier"), 2);
}

TEST_F(StatRuleEffects, TierShowsItsNumeral) {
  TierEffect tier;
  tier.Key = "min_weapon_tier";
  // Tier 1 has no numeral and -1 shows nothing either; numerals start at 2.
  const std::pair<int, const char*> cases[] = {{-1, ""}, {1, ""}, {2, "Ⅱ"}, {4, "Ⅳ"}, {6, "Ⅵ"}};
  for (const auto& [level, numeral] : cases) {
    tier.value = level;
    EXPECT_EQ(tier.GetArgs(), (Args{numeral})) << level;
  }
  tier.value = 3;
  tier.Apply();
  EXPECT_EQ(IntAt("min_weapon_tier"), 3);
  tier.UnApply();
  EXPECT_EQ(IntAt("min_weapon_tier"), 0);
}

TEST_F(StatRuleEffects, TierOutsideTheNumeralsShowsNothingAndLogs) {
  TierEffect tier;
  tier.Key = "max_weapon_tier";
  tier.TextKey = "Txt_Effect_MaxTier";
  // Values past either end of the numerals leave the place in the text empty and log the number,
  // so the description is still built.
  for (int level : {7, -2}) {
    tier.value = level;
    engine::LogCapture log;
    EXPECT_EQ(tier.GetText(false), "Weapons up to tier ");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(level)));
  }
}

TEST_F(StatRuleEffects, RemoveSpeedSumsValuesAndKeepsOneMaximum) {
  RemoveSpeedEffect first, second;
  first.value = 10;
  first.MaxRemoved = 20;
  second.value = 5;
  second.MaxRemoved = 40;
  first.Apply();
  second.Apply();
  auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed");
  ASSERT_TRUE(pair);
  // The pair holds the sum of the values, 10 + 5, and one shared maximum, here 40.
  EXPECT_EQ(*pair, (EffectPair{15, 40}));
  first.UnApply();
  // The handle still points at the table's own pair, so it shows the change without a new lookup.
  // UnApply takes off this effect's 10 and sets the maximum to 0, although the second effect is
  // still applied.
  EXPECT_EQ(*pair, (EffectPair{5, 0}));
  first.TextKey = "Txt_Effect_RemoveSpeed";
  // The text uses the effect's own 10 and 20, not the pair in the table.
  EXPECT_EQ(first.GetText(false), "Hits slow enemies by +10% (up to 20%)");
}

TEST_F(StatRuleEffects, StartingItemAddsItsCardValueTimes) {
  CardBase medkit;
  medkit.ItemName = "Txt_Item_Medkit";
  StartingItemEffect effect;
  effect.Key = "starting_item";
  effect.Item = &medkit;
  effect.value = 2;
  effect.Apply();
  // A value of 2 puts the same card address in the list twice, and one UnApply takes both out.
  EXPECT_EQ(ListAt<CardBase>("starting_item"), (EffectList<CardBase>{&medkit, &medkit}));
  EXPECT_EQ(effect.GetArgs(), (Args{"2", "Medkit"}));
  effect.UnApply();
  EXPECT_TRUE(ListAt<CardBase>("starting_item").empty());

  StartingItemEffect empty;
  empty.Key = "starting_item";
  empty.value = 1;
  engine::LogCapture log;
  // Without a card nothing is added and an error is logged, so the list does not receive a null
  // entry.
  empty.Apply();
  EXPECT_TRUE(ListAt<CardBase>("starting_item").empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starting_item"));
  EXPECT_EQ(empty.GetArgs(), (Args{"1", ""}));
}

TEST_F(StatRuleEffects, WeaponReadEffectsTouchNothingAndDescribeThemselves) {
  WeaponStackEffect stack;
  stack.Key = "stat_armor";
  stack.value = 3;
  stack.StatDisplayedName = "stat_damage";
  stack.WeaponStackedName = "Txt_Weapon_Name_Stick";
  GainStatEveryKilledEnemiesEffect kills;
  kills.Key = "stat_armor";
  kills.value = 4;
  kills.Stat = "stat_max_hp";
  kills.StatNumber = 1;
  // These two hold data for others to read. Apply and UnApply leave the stat under Key as it was.
  stack.Apply();
  kills.Apply();
  EXPECT_EQ(IntAt("stat_armor"), 0);
  stack.UnApply();
  kills.UnApply();
  EXPECT_EQ(IntAt("stat_armor"), 0);
  EXPECT_EQ(stack.GetArgs(), (Args{"3", "stat_damage", "Txt_Weapon_Name_Stick"}));
  // The order differs from the stack effect: the gain and its stat come first, and value, the
  // number of kills, comes last.
  EXPECT_EQ(kills.GetArgs(), (Args{"1", "stat_max_hp", "4"}));
  kills.TextKey = "Txt_Effect_EveryKilledEnemies";
  EXPECT_EQ(kills.GetText(false), "+1 Max HP every 4 kills");
}

TEST_F(StatRuleEffects, PacifistAndWeaponBonusWorkLikeTheBase) {
  PacifistEffect pacifist;
  pacifist.Key = "pacifist";
  pacifist.value = 50;
  pacifist.Apply();
  EXPECT_EQ(IntAt("pacifist"), 50);
  // The value is a percentage and is shown as a fraction, 50 / 100 = 0.5.
  EXPECT_EQ(pacifist.GetArgs(), (Args{"0.5"}));
  pacifist.value = 33;
  EXPECT_EQ(pacifist.GetArgs(), (Args{"0.33"}));
  // The value goes back to the applied 50 first, so that Apply and UnApply work with the same
  // amount.
  pacifist.value = 50;
  pacifist.UnApply();
  EXPECT_EQ(IntAt("pacifist"), 0);

  WeaponBonusEffect bonus;
  bonus.Key = "stat_range";
  bonus.value = 25;
  bonus.Apply();
  EXPECT_EQ(IntAt("stat_range"), 25);
  EXPECT_EQ(bonus.GetArgs(), (Args{"25"}));
  bonus.UnApply();
  EXPECT_EQ(IntAt("stat_range"), 0);
}

}  // namespace
