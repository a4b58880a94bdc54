/*
 * Covers the weapon records themselves: finding a numeric field by name, the timing of melee and
 * ranged attacks, and the tooltip text. The timing records feed the tooltip, since the cooldown
 * shown is the ticks in seconds plus the length of the attack. Tooltips compare a record with a
 * base record and colour the better, equal and worse values, so most tests build such a pair and
 * match the markup exactly, down to spaces and line ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "run_model/WeaponFixtures.h"
#include "run_model/weapons/MeleeShootingData.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedShootingData.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// The labels carry their colour tags and the trailing separator, so a changed space in the product
// breaks the comparisons here.
const std::string kLabelDamage = "<color=#FBB20A>Damage</color> : ";
const std::string kLabelCritical = "<color=#FBB20A>Critical</color> : ";
const std::string kLabelCooldown = "<color=#FBB20A>Cooldown</color> : ";
const std::string kLabelRange = "<color=#FBB20A>Range</color> : ";

using WeaponStatsTest = WeaponFixture;

TEST_F(WeaponStatsTest, NumericPropertiesByName) {
  WeaponStats stats;
  struct Case {
    const char* name;
    const void* field;
    bool isInt;
  };
  // Addresses are compared rather than values, because a caller changes the weapon through the
  // pointer it gets: a pointer to a copy would hold the right value and still be useless. Exactly
  // one of the two pointers is set, and it tells the field's type.
  const Case cases[] = {
      {"CoolDown", &stats.coolDown, true},        {"Damage", &stats.damage, true},
      {"Accuracy", &stats.accuracy, false},       {"CritChance", &stats.critChance, false},
      {"CritDamage", &stats.critDamage, false},   {"MinRange", &stats.minRange, true},
      {"MaxRange", &stats.maxRange, true},        {"Knockback", &stats.knockback, true},
      {"EffectScale", &stats.effectScale, false}, {"LifeSteal", &stats.lifeSteal, false},
      {"DamageStack", &stats.DamageStack, true},  {"AttackSpeedMod", &stats.AttackSpeedMod, false},
  };
  for (const Case& c : cases) {
    WeaponStats::NumericProperty property = stats.FindNumericProperty(c.name);
    ASSERT_TRUE(property) << c.name;
    if (c.isInt) {
      EXPECT_EQ(static_cast<const void*>(property.intValue), c.field) << c.name;
      EXPECT_EQ(property.floatValue, nullptr) << c.name;
    } else {
      EXPECT_EQ(static_cast<const void*>(property.floatValue), c.field) << c.name;
      EXPECT_EQ(property.intValue, nullptr) << c.name;
    }
  }
  // Names are case-sensitive, so damage is not Damage, and a member that is not a plain number,
  // such as BurningData, is not found either.
  for (const char* name : {"Sharpness", "damage", "BurningData", "col", ""}) {
    EXPECT_FALSE(stats.FindNumericProperty(name)) << name;
  }
}

TEST_F(WeaponStatsTest, MeleeTimingFollowsAttackSpeedAndReach) {
  MeleeWeaponStats stats;
  stats.maxRange = 140;
  stats.RecoilDuration = 0.1f;
  MeleeShootingData timing;
  timing.Init(stats, true);
  // At attack speed 0 the reach is 70, so a range of 140 gives a factor of 2 and an attack of 0.2
  // + 0.15 x 2 = 0.5. The total is the recoil, half the attack and the way back: 0.1 + 0.25 + 0.2
  // = 0.55.
  EXPECT_FLOAT_EQ(timing.AttackSpeed, 0.0f);
  EXPECT_FLOAT_EQ(timing.RangeFactor, 2.0f);
  EXPECT_FLOAT_EQ(timing.AttackDuration, 0.5f);
  EXPECT_FLOAT_EQ(timing.BackDuration, 0.2f);
  EXPECT_FLOAT_EQ(timing.GetShootingTotalDuration(), 0.55f);
  // The duration can be set again for the actual distance: 70 is a factor of 1, giving 0.2 + 0.15
  // = 0.35. A negative distance counts as 0.
  timing.UpdateAttackDuration(70.0f);
  EXPECT_FLOAT_EQ(timing.RangeFactor, 1.0f);
  EXPECT_FLOAT_EQ(timing.AttackDuration, 0.35f);
  EXPECT_FLOAT_EQ(timing.GetRangeFactor(-10.0f), 0.0f);

  // Attack speed acts in three places. At 1.5 the reach grows from 70 to 105, the fixed part of
  // the attack shrinks from 0.2 to 0.05, and the way back is divided by 5.5.
  SetStat("stat_attack_speed", 150);
  timing.Init(stats, true);
  EXPECT_FLOAT_EQ(timing.AttackSpeed, 1.5f);
  EXPECT_FLOAT_EQ(timing.GetRangeFactor(105.0f), 1.0f);  // reach 105
  EXPECT_FLOAT_EQ(timing.AttackDuration, 0.05f + 0.15f * (140.0f / 105.0f));
  EXPECT_FLOAT_EQ(timing.BackDuration, 0.2f / 5.5f);

  SetStat("stat_attack_speed", 300);
  timing.Init(stats, true);
  EXPECT_FLOAT_EQ(timing.GetRangeFactor(120.0f), 1.0f);  // reach clamped to 120
  // The fixed part does not reach 0 or go negative at high speed; it stays at 0.01.
  EXPECT_FLOAT_EQ(timing.AttackDuration, 0.01f + 0.15f * (140.0f / 120.0f));

  // Without the global stats the attack speed counts 0; the weapon's own modifier joins it otherwise.
  timing.Init(stats, false);
  EXPECT_FLOAT_EQ(timing.AttackSpeed, 0.0f);
  SetStat("stat_attack_speed", 20);
  // The modifier is in percentage points like the stat: (20 + 30) / 100 = 0.5.
  stats.AttackSpeedMod = 30.0f;
  timing.Init(stats, true);
  EXPECT_FLOAT_EQ(timing.AttackSpeed, 0.5f);
}

TEST_F(WeaponStatsTest, RangedTimingIsTwiceTheRecoil) {
  RangedWeaponStats stats;
  stats.RecoilDuration = 0.15f;
  RangedShootingData timing;
  timing.Init(stats, true);
  EXPECT_FLOAT_EQ(timing.AttackDuration, 0.3f);
  EXPECT_FLOAT_EQ(timing.GetShootingTotalDuration(), 0.3f);
  stats.RecoilDuration = 0.05f;
  // GetAttackDuration reads the record it is given, so the changed recoil counts without another
  // Init.
  EXPECT_FLOAT_EQ(timing.GetAttackDuration(stats), 0.1f);
}

TEST_F(WeaponStatsTest, ColoursCompareWithTheBase) {
  const WeaponStats stats;
  EXPECT_EQ(stats.GetColor(5.0f, 5.0f), "<color=white>{0}</color>");
  // The larger number wins, so times are passed negated: 0.5 s against 0.7 s becomes -0.5 against
  // -0.7 and shows green. The {0} is left in place for the value.
  EXPECT_EQ(stats.GetColor(-0.5f, -0.7f), "<color=#00ff00>{0}</color>");  // a shorter time is better
  EXPECT_EQ(stats.GetColor(1.0f, 2.0f), "<color=red>{0}</color>");
}

TEST_F(WeaponStatsTest, MeleeTooltipAgainstItself) {
  MeleeWeaponStats knife;
  knife.damage = 10;
  knife.maxRange = 140;
  knife.RecoilDuration = 0.1f;
  knife.ScalingStats = {ScalingStat("stat_melee_damage", 1.0f)};
  // Compared with itself every value is white and no grey base value appears. The cooldown is 60
  // ticks at 60 a second plus the 0.55 s attack, 1.55 s.
  EXPECT_EQ(knife.GetText(knife),
            kLabelDamage + "<color=white>10</color> (<color=white>100%[11]</color>)\r\n" +     //
                kLabelCritical + "X<color=white>1.5</color> (<color=white>3</color>%) \r\n" +  //
                kLabelCooldown + "<color=white>1.55</color>s\r\n" +                            //
                kLabelRange + "<color=white>140</color>\r\n");
  // The builder is reused, not appended to.
  EXPECT_EQ(knife.GetText(knife), knife.m_Builder);
  // The search starts at 1 to step over the label that opens the text; a second hit would mean
  // that the last call's text was still there.
  EXPECT_EQ(knife.GetText(knife).find(kLabelDamage, 1), std::string::npos);
}

TEST_F(WeaponStatsTest, MeleeTooltipOfEffectiveStats) {
  auto* knife = Asset<MeleeWeaponStats>("knife_stats");  // 10 damage, range 150, cooldown 60
  ASSERT_NE(knife, nullptr);
  SetStat("stat_melee_damage", 5);
  SetStat("stat_range", 30);
  SetStat("stat_attack_speed", 50);
  SetStat("stat_crit_chance", 10);
  // Expected values: damage 10 + 5 = 15, crit 3 + 10 = 13%, and range 150 + 30 - 15 = 165, as
  // melee weapons keep half of the range stat.
  auto stats = WeaponService::InitMeleeStats(knife, 0, nullptr, nullptr, false);
  const std::string text = stats->GetText(*knife);
  EXPECT_NE(text.find(kLabelDamage + "<color=#00ff00>15</color>| <color=#555555>10</color> "
                                     "(<color=white>100%[11]</color>)\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(kLabelCritical + "X<color=white>1.5</color> (<color=#00ff00>13</color>%) \r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(kLabelRange + "<color=#00ff00>165</color> | <color=#555555>150</color>\r\n"), std::string::npos)
      << text;
  // Cooldown 40 ticks against 60: shorter, so better.
  EXPECT_NE(text.find(kLabelCooldown + "<color=#00ff00>"), std::string::npos) << text;
  // The timing record is left set up from the base stats.
  EXPECT_FLOAT_EQ(stats->MeleeShootingData.RecoilDuration, knife->RecoilDuration);
}

TEST_F(WeaponStatsTest, RangedTooltipLines) {
  RangedWeaponStats base;
  base.damage = 8;
  base.NbProjectiles = 3;
  base.coolDown = 30;
  base.RecoilDuration = 0.1f;
  base.maxRange = 400;
  base.Bounce = 1;
  base.Piercing = 1;
  base.knockback = 3;
  // Starting from a copy keeps the untouched fields equal to the base, so they must come out
  // white.
  RangedWeaponStats stats = base;
  stats.damage = 10;
  stats.Bounce = 2;
  stats.PiercingDmgReduction = 0.5f;  // worse than the base's 0.3
  stats.critChance = 0.125f;
  stats.lifeSteal = 0.05f;
  // The cooldown is 30 / 60 + 2 x 0.1 = 0.7 s. A crit chance of 12.5% is shown as 12, half going
  // to the even number. For piercing, the larger loss is the worse one, so 50% against 30% is red.
  // The empty white tag stands where scaling icons would be.
  EXPECT_EQ(stats.GetText(base),
            kLabelDamage + "<color=#00ff00>10</color>X3| <color=#555555>8X3</color> (<color=white></color>)\r\n" +
                kLabelCritical + "X<color=white>1.5</color> (<color=#00ff00>12</color>%) \r\n" + kLabelCooldown +
                "<color=white>0.7</color>s\r\n" + "<color=#FBB20A>Knockback</color> : <color=white>3</color>\r\n" +  //
                kLabelRange + "<color=white>400</color>\r\n" +
                "<color=#FBB20A>Bounces</color> : <color=#00ff00>2</color> (-<color=white>50</color>% damage)\r\n" +
                "<color=#FBB20A>Piercing</color> : <color=white>1</color> (-<color=red>50</color>% damage)\r\n" +
                "<color=#FBB20A>Life steal</color> : <color=#00ff00>5 %</color>\r\n");

  // No bounces, no piercing, no life steal, no knockback: no lines at all.
  RangedWeaponStats plain;
  // Piercing has to be cleared by hand because a new ranged record starts with some.
  plain.Piercing = 0;
  const std::string text = plain.GetText(plain);
  for (const char* absent : {"Bounces", "Piercing", "Life steal", "Knockback"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
  // A single projectile shows no count.
  EXPECT_NE(text.find(kLabelDamage + "<color=white>1</color> (<color=white></color>)\r\n"), std::string::npos);
}

TEST_F(WeaponStatsTest, PlainRecordsShowNoDamageNorCooldown) {
  WeaponStats stats;
  stats.maxRange = 50;
  // Damage and cooldown keep their label and line end but have no value, because the plain record
  // leaves those to the melee and ranged kinds.
  EXPECT_EQ(stats.GetText(stats), kLabelDamage + "\r\n" + kLabelCritical +
                                      "X<color=white>1.5</color> (<color=white>3</color>%) \r\n" + kLabelCooldown +
                                      "\r\n" + kLabelRange + "<color=white>50</color>\r\n");
}

}  // namespace
