/*
 * Checks how the run's stats, effects and classes turn a weapon's stored record into its effective
 * one. A test sets run stats by name, fills a base record, passes it through one of the
 * WeaponService Init functions and compares the returned copy. The run stats, the effects and the
 * held weapons are global state, so a value set early in a test stays in force for its later
 * checks until it is overwritten. That is why some tests put a stat back to 0 halfway through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "run_model/WeaponFixtures.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"
#include "run_model/weapons/WeaponStackEffect.h"

namespace {

using Effects = std::vector<Effect*>;
using Classes = std::vector<CardType>;

class WeaponServiceTest : public WeaponFixture {
 protected:
  // Effects come before classes here because more tests need them, while InitBaseStats takes
  // classes first, so the two pointers change places on the way. Null means that the weapon has no
  // such list.
  static std::unique_ptr<WeaponStats> Base(const WeaponStats& from, const Effects* effects = nullptr,
                                           bool structure = false, const Classes* classes = nullptr) {
    return WeaponService::InitBaseStats(&from, 0, classes, effects, structure);
  }
  // Writes through the pointer into the run's own burn record, so the next Init call sees the new
  // values without any further step.
  static void SetGlobalBurn(const BurningData& burn) {
    *ExtensionsStatic::GetEffect<BurningData>(RunData::Effects, "burn_chance") = burn;
  }
};

TEST_F(WeaponServiceTest, CooldownAndRecoilFollowAttackSpeed) {
  struct Case {
    int coolDown;
    int attackSpeed;
    bool structure;
    int expected;
  };
  // A bonus divides and a penalty multiplies: 60 ticks at +50 give 60 / 1.5 = 40, but at -50 they
  // give 60 x 1.5 = 90, not 60 / 0.5 = 120. The last case shows that the floor of 2 holds for
  // structures too, although they skip the attack speed.
  const Case cases[] = {
      {60, 50, false, 40}, {60, -50, false, 90}, {3, 100, false, 2},  // never below 2 ticks
      {60, 0, false, 60},  {60, 100, true, 60},  {1, 50, true, 2},    // structures ignore attack speed
  };
  for (const Case& c : cases) {
    SetStat("stat_attack_speed", c.attackSpeed);
    WeaponStats from;
    from.coolDown = c.coolDown;
    EXPECT_EQ(Base(from, nullptr, c.structure)->coolDown, c.expected)
        << c.coolDown << " at " << c.attackSpeed << (c.structure ? " (structure)" : "");
  }

  // Only a bonus touches the recoil. At +50, 25 / 1.5 = 16.67 is cut to 16, not rounded to 17, and
  // the duration is divided by the same 1.5. At -50 both keep their base values.
  SetStat("stat_attack_speed", 50);
  WeaponStats from;  // Recoil 25, RecoilDuration 0.1
  auto faster = Base(from);
  EXPECT_EQ(faster->Recoil, 16);
  EXPECT_FLOAT_EQ(faster->RecoilDuration, 0.1f / 1.5f);
  SetStat("stat_attack_speed", -50);
  auto slower = Base(from);
  EXPECT_EQ(slower->Recoil, 25);
  EXPECT_FLOAT_EQ(slower->RecoilDuration, 0.1f);
}

TEST_F(WeaponServiceTest, DamageAddsScalingStatsThenPercentRoundedHalfToEven) {
  WeaponStats from;
  from.damage = 10;
  from.ScalingStats = {ScalingStat("stat_melee_damage", 1.0f)};
  struct Case {
    int melee;
    int percent;
    bool structure;
    int expected;
  };
  // The scaling stat is added before the percentage: (10 + 5) x 1.2 = 18, where the other order
  // would give 10 x 1.2 + 5 = 17. The halves are chosen to tell half-to-even from plain rounding:
  // 16.5 and 22.5 go down, 19.5 goes up. A structure still gains the melee 5 and loses only the
  // percentage.
  const Case cases[] = {
      {5, 0, false, 15},  {5, 20, false, 18},  {5, 10, false, 16},  // exactly 16.5 -> 16
      {5, 50, false, 22}, {3, 50, false, 20},                       // 22.5 -> 22, 19.5 -> 20
      {5, 20, true, 15},  {5, -100, false, 1},                      // structures: no percent; never below 1
  };
  for (const Case& c : cases) {
    SetStat("stat_melee_damage", c.melee);
    SetStat("stat_percent_damage", c.percent);
    EXPECT_EQ(Base(from, nullptr, c.structure)->damage, c.expected) << c.melee << " melee, " << c.percent << "%";
  }
}

TEST_F(WeaponServiceTest, ExplodingWeaponsCountExplosionDamage) {
  WeaponStats from;
  from.damage = 10;
  // Explosion damage works as a percentage, 10 x 1.5 = 15, and counts only if an exploding effect
  // of either kind is on the weapon.
  SetStat("explosion_damage", 50);
  ExplodingEffect exploding;
  ItemExplodingEffect itemExploding;
  BurningEffect burning;
  const Effects explodes{&exploding};
  // The exploding effect stands second on purpose: a search that looked at the first effect alone
  // would miss it and leave the damage at 10.
  const Effects explodesToo{&burning, &itemExploding};
  const Effects none{&burning};
  EXPECT_EQ(Base(from, &explodes)->damage, 15);
  EXPECT_EQ(Base(from, &explodesToo)->damage, 15);
  EXPECT_EQ(Base(from, &none)->damage, 10);
  EXPECT_EQ(Base(from)->damage, 10);
}

TEST_F(WeaponServiceTest, CritChanceAndLifeStealRoundToTwoDecimals) {
  WeaponStats from;  // critChance 0.03
  // These stats are whole percentage points and the fields are fractions: 0.03 + 5 / 100 = 0.08.
  // Life steal has no floor at 0, so -3 gives -0.03.
  SetStat("stat_crit_chance", 5);
  SetStat("stat_lifesteal", -3);
  auto stats = Base(from);
  EXPECT_FLOAT_EQ(stats->critChance, 0.08f);
  EXPECT_FLOAT_EQ(stats->lifeSteal, -0.03f);

  SetStat("stat_crit_chance", 0);
  SetStat("stat_lifesteal", 0);
  from.critChance = 0.125f;  // exactly half way: to the even neighbour
  from.lifeSteal = 0.135f;
  stats = Base(from);
  EXPECT_FLOAT_EQ(stats->critChance, 0.12f);
  EXPECT_FLOAT_EQ(stats->lifeSteal, 0.14f);

  // A structure skips the rounding as well as the stat, so 0.125 comes back as it is instead of
  // 0.12.
  SetStat("stat_crit_chance", 50);
  EXPECT_FLOAT_EQ(Base(from, nullptr, true)->critChance, 0.125f);  // structures keep theirs
}

TEST_F(WeaponServiceTest, RangeRulesForRangedAndMeleeWeapons) {
  struct Case {
    int maxRange;
    int range;
    int ranged;
    int meleeBase;
    int melee;
  };
  // InitBaseStats adds the whole range stat and raises the result to at least 25. InitMeleeStats
  // then takes half the stat off again: 400 + 50 - 25 = 425. The floor is applied before that
  // second step, not after it: 20 - 100 becomes 25, and taking off half of -100 makes it 75.
  const Case cases[] = {{400, 50, 450, 450, 425}, {150, 50, 200, 200, 175}, {20, -100, 25, 25, 75}, {0, 0, 25, 25, 25}};
  for (const Case& c : cases) {
    SetStat("stat_range", c.range);
    RangedWeaponStats ranged;
    ranged.maxRange = c.maxRange;
    MeleeWeaponStats melee;
    melee.maxRange = c.maxRange;
    EXPECT_EQ(WeaponService::InitRangedStats(&ranged, 0, nullptr, nullptr, false)->maxRange, c.ranged);
    EXPECT_EQ(Base(melee)->maxRange, c.meleeBase);
    EXPECT_EQ(WeaponService::InitMeleeStats(&melee, 0, nullptr, nullptr, false)->maxRange, c.melee);
  }
  SetStat("stat_range", 50);
  RangedWeaponStats turret;
  turret.maxRange = 300;
  EXPECT_EQ(WeaponService::InitRangedStats(&turret, 0, nullptr, nullptr, true)->maxRange, 300);
}

TEST_F(WeaponServiceTest, MinRangeKnockbackAndCopies) {
  auto* knife = Asset<MeleeWeaponStats>("knife_stats");
  ASSERT_NE(knife, nullptr);
  knife->minRange = 30;
  knife->knockback = 3;
  SetStat("knockback", -5);
  SetStat("no_min_range", 1);
  SetStat("stat_melee_damage", 4);
  // The result must be of the knife's own type. If it were copied as a plain WeaponStats, the
  // melee fields would be sliced off and the cast below would give null.
  std::unique_ptr<WeaponStats> stats = Base(*knife);
  auto* melee = dynamic_cast<MeleeWeaponStats*>(stats.get());
  ASSERT_NE(melee, nullptr) << "a copy of the same kind";
  // The no_min_range stat drops the minimum from 30 to 0, and the knockback 3 - 5 = -2 stops at 0.
  // Damage is 10 + 4 from the melee stat.
  EXPECT_EQ(melee->minRange, 0);
  EXPECT_EQ(melee->knockback, 0);
  EXPECT_TRUE(melee->AlternateAttackType);
  EXPECT_EQ(melee->damage, 14);
  // The shared asset never changes.
  EXPECT_EQ(knife->damage, 10);
  EXPECT_EQ(knife->minRange, 30);
  EXPECT_EQ(knife->knockback, 3);

  SetStat("knockback", 2);
  EXPECT_EQ(Base(*knife)->knockback, 5);

  // No base at all: a plain record with its defaults.
  SetStat("stat_melee_damage", 0);
  // The stats set above would still be added to a fresh record, so both go back to 0 before its
  // defaults are compared.
  SetStat("knockback", 0);
  std::unique_ptr<WeaponStats> fresh = WeaponService::InitBaseStats(nullptr, 0, nullptr, nullptr, false);
  EXPECT_EQ(fresh->damage, 1);
  EXPECT_EQ(fresh->coolDown, 60);
  EXPECT_FALSE(WeaponService::InitMeleeStats(nullptr, 0, nullptr, nullptr, false)->AlternateAttackType);
  EXPECT_EQ(WeaponService::InitRangedStats(nullptr, 0, nullptr, nullptr, false)->ProjectileSpeed, 3000);
}

TEST_F(WeaponServiceTest, RangedPiercingBounceAndProjectileSpeed) {
  auto* pistol = Asset<RangedWeaponStats>("pistol_stats");
  ASSERT_NE(pistol, nullptr);
  struct Case {
    int range;
    int speed;
  };
  // At range 100 the speed is 3000 x 1.33 = 3990. Four times that stat adds 3000, not 4 x 990 =
  // 3960, so the growth is not linear all the way up: the speed ends at twice its base.
  for (const Case& c : {Case{100, 3990}, Case{400, 6000}, Case{0, 3000}}) {
    SetStat("stat_range", c.range);
    EXPECT_EQ(WeaponService::InitRangedStats(pistol, 0, nullptr, nullptr, false)->ProjectileSpeed, c.speed) << c.range;
  }
  // With the flag off the same range stat of 100 leaves the speed at 3000.
  pistol->InCreaseProjectileSpeedWithRange = false;
  SetStat("stat_range", 100);
  EXPECT_EQ(WeaponService::InitRangedStats(pistol, 0, nullptr, nullptr, false)->ProjectileSpeed, 3000);

  SetStat("piercing", 2);
  SetStat("bounce", 1);
  // A positive stat lowers the share of damage lost and a negative one raises it, within 0 and 1.
  // The pistol loses 0.3 per pierce, so +50 would give -0.2 and is held at 0, while -100 on the
  // bounce side ends at 1.
  SetStat("piercing_damage", 50);
  SetStat("bounce_damage", -100);
  auto stats = WeaponService::InitRangedStats(pistol, 0, nullptr, nullptr, false);
  EXPECT_EQ(stats->Piercing, 3);
  EXPECT_FLOAT_EQ(stats->PiercingDmgReduction, 0.0f);
  EXPECT_EQ(stats->Bounce, 1);
  EXPECT_FLOAT_EQ(stats->BounceDmgReduction, 1.0f);
  SetStat("piercing_damage", -100);
  // A gain of -90 leaves a tenth of the -100, so the reduction becomes 0.3 + 0.1 = 0.4 instead of
  // reaching 1.
  SetStat("gain_piercing_damage", -90);  // the run layer counts the gain: -10
  EXPECT_FLOAT_EQ(WeaponService::InitRangedStats(pistol, 0, nullptr, nullptr, false)->PiercingDmgReduction, 0.4f);
}

TEST_F(WeaponServiceTest, WeaponStacksCountOtherHeldCopies) {
  WeaponCard copy1, copy2, other;
  copy1.ItemName = copy2.ItemName = "Txt_Weapon_Name_Stick";
  other.ItemName = "Txt_Weapon_Name_Knife";
  WeaponStackEffect stack;
  stack.WeaponStackedID = "Txt_Weapon_Name_Stick";
  stack.value = 2;  // StatName "Damage"
  const Effects effects{&stack};
  WeaponStats from;
  from.damage = 10;
  SetStat("stat_percent_damage", 50);

  // The weapon's own copy does not count. With one stick held the bonus is 0 and the damage is 10
  // x 1.5 = 15; a second stick adds one times the value of 2. The flat bonus goes in before the
  // percentage, or the result would be 17.
  RunData::Weapons = {&copy1, &other};
  EXPECT_EQ(Base(from, &effects)->damage, 15);
  RunData::Weapons = {&copy1, &copy2, &other};
  EXPECT_EQ(Base(from, &effects)->damage, 18);  // (10 + 2) x 1.5

  // StatName picks the field that grows: one other copy adds the whole 2 to the default 1.5.
  stack.StatName = "CritDamage";
  EXPECT_FLOAT_EQ(Base(from, &effects)->critDamage, 3.5f);
}

TEST_F(WeaponServiceTest, ClassBonusesApplyToWeaponsOfTheirClass) {
  auto list = ExtensionsStatic::GetEffect<EffectList<ClassBonusEffect>>(RunData::Effects, "weapon_class_bonus");
  ASSERT_NE(list, nullptr);
  ClassBonusEffect lifeSteal, crit, damage, unknown;
  lifeSteal.CardType = crit.CardType = unknown.CardType = CardType::Gun;
  damage.CardType = CardType::Blade;
  lifeSteal.StatName = "LifeSteal";
  crit.StatName = "CritChance";
  unknown.StatName = "Sharpness";
  // The same 5 means different amounts by field: life steal takes it as 5 / 100, while crit chance
  // and damage gain the full 5. The unknown bonus sits between two good ones, so a loop that
  // stopped at it would lose the crit bonus.
  lifeSteal.value = crit.value = damage.value = unknown.value = 5;
  *list = {&lifeSteal, &unknown, &crit, &damage};

  WeaponStats from;
  const Classes gun{CardType::Gun};
  // The capture has to exist before Base runs, because the error is logged during that call.
  engine::LogCapture log;
  auto stats = Base(from, nullptr, false, &gun);
  EXPECT_FLOAT_EQ(stats->lifeSteal, 0.05f);
  EXPECT_FLOAT_EQ(stats->critChance, 5.03f);  // a float property gains the whole value
  EXPECT_EQ(stats->damage, 1);
  // A bonus naming no numeric stat is reported and skipped; the others still apply.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sharpness"));

  // Matching one of the weapon's classes is enough: the Blade bonus gives 1 + 5 = 6, and Heavy has
  // none.
  const Classes blade{CardType::Blade, CardType::Heavy};
  EXPECT_EQ(Base(from, nullptr, false, &blade)->damage, 6);
  EXPECT_EQ(Base(from)->damage, 1);  // no classes given: no bonus
}

TEST_F(WeaponServiceTest, BurnRecordsJoinTheGlobalBurn) {
  // The arguments are chance, damage, duration, spread and type, in that order.
  SetGlobalBurn(BurningData(0.2f, 3.0f, 2, 1, BurningType::ELEMENTAL));
  SetStat("stat_elemental_damage", 2);
  SetStat("burning_spread", 1);
  struct Case {
    BurningData base;
    bool global;
    bool structure;
    int percent;
    float chance, damage;
    int duration, spread;
  };
  // A record with its own chance keeps its chance and duration and gains the global damage: 4 + 3
  // + 2 elemental = 9. One without a chance takes the global values, 3 + 2 = 5. If the record is
  // the global one, nothing of the stored burn is added, or it would count twice. A structure
  // skips the elemental and percent scaling only when it has a chance of its own. Spread comes to
  // 1, not 2, though the stat and the global record both hold 1.
  const Case cases[] = {
      {BurningData(), false, false, 0, 0.2f, 5.0f, 2, 1},  // takes the global burn
      {BurningData(0.5f, 4.0f, 3, 0, BurningType::ENGINEERING), false, false, 0, 0.5f, 9.0f, 3, 1},
      {BurningData(0.5f, 4.0f, 3, 0, BurningType::ENGINEERING), false, true, 0, 0.5f, 7.0f, 3, 1},  // not scaled
      {BurningData(), false, true, 0, 0.2f, 5.0f, 2, 1},  // no chance of its own: scaled
      {BurningData(0.1f, 3.0f, 4, 0, BurningType::ELEMENTAL), true, false, 0, 0.1f, 5.0f, 4, 1},
      {BurningData(), false, false, 50, 0.2f, 8.0f, 2, 1},                                           // 7.5 -> 8
      {BurningData(0.5f, 8.0f, 3, 0, BurningType::ELEMENTAL), false, false, -50, 0.5f, 6.0f, 3, 1},  // 6.5 -> 6
      {BurningData(), true, false, -100, 0.0f, 1.0f, 0, 1},                                          // never below 1
  };
  for (const Case& c : cases) {
    SetStat("stat_percent_damage", c.percent);
    const BurningData burn = WeaponService::InitBurningData(c.base, c.global, c.structure);
    EXPECT_FLOAT_EQ(burn.Chance, c.chance);
    EXPECT_FLOAT_EQ(burn.Damage, c.damage);
    EXPECT_EQ(burn.Duration, c.duration);
    EXPECT_EQ(burn.Spread, c.spread);
    // The type stays that of the record passed in, even where the other values come from the
    // global burn.
    EXPECT_EQ(burn.BurningType, c.base.BurningType);
  }

  // A burning effect on the card becomes the weapon's burn record.
  SetStat("stat_percent_damage", 0);
  auto* torch = Asset<BurningEffect>("torch_burn");
  ASSERT_NE(torch, nullptr);
  const Effects effects{torch};
  WeaponStats from;
  const BurningData burn = Base(from, &effects)->BurningData;
  EXPECT_FLOAT_EQ(burn.Chance, 0.5f);
  EXPECT_FLOAT_EQ(burn.Damage, 9.0f);  // 4 + global 3 + elemental 2
  // Without the torch the weapon still burns, with the global 3 + 2.
  EXPECT_FLOAT_EQ(Base(from)->BurningData.Damage, 5.0f);
}

TEST_F(WeaponServiceTest, ScalingStatsValuesIconsAndText) {
  SetStat("stat_melee_damage", 5);
  SetStat("stat_ranged_damage", 10);
  const std::vector<ScalingStat> stats{{"stat_melee_damage", 0.8f}, {"stat_ranged_damage", 0.5f}};
  // Each stat is weighted by its own factor and the products are summed: 5 x 0.8 + 10 x 0.5 = 9.
  EXPECT_FLOAT_EQ(WeaponService::GetScalingStatsValue(stats), 9.0f);
  EXPECT_FLOAT_EQ(WeaponService::GetScalingStatsValue({}), 0.0f);
  EXPECT_EQ(WeaponService::GetScalingStatsIcons(stats), "<color=white>80%[11]50%[13]</color>");
  EXPECT_EQ(WeaponService::GetScalingStatsIcons({}), "<color=white></color>");
  // A factor of exactly 1 shows the icon alone; other factors put the percentage in front. An
  // unknown stat gives empty text.
  EXPECT_EQ(WeaponService::GetScalingStatsText("stat_elemental_damage", 1.0f), "[6]");
  EXPECT_EQ(WeaponService::GetScalingStatsText("stat_luck", 0.5f), "<color=white>50%</color>[10]");
  EXPECT_EQ(WeaponService::GetScalingStatsText("stat_foo", 1.0f), "");
  EXPECT_EQ(WeaponService::ScalingStatText.size(), 16u);
  EXPECT_EQ(WeaponService::WeaponParticle.at("Txt_Weapon_Name_GhostScepter"), 0);
}

TEST_F(WeaponServiceTest, UnknownScalingStatIsLoggedAndCountsNothing) {
  WeaponStats from;
  from.damage = 10;
  // The unknown stat comes first with a factor of 2, so the result of 10 + 3 shows both that it
  // adds nothing and that the stat after it is still counted.
  from.ScalingStats = {ScalingStat("stat_sharpness", 2.0f), ScalingStat("stat_melee_damage", 1.0f)};
  SetStat("stat_melee_damage", 3);
  engine::LogCapture log;
  EXPECT_EQ(Base(from)->damage, 13);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stat_sharpness:不存在"));
}

}  // namespace
