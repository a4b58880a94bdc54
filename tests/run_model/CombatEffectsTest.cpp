/*
 * Exercises combat effects in two ways: what applying and removing them does to RunData::Effects,
 * and what arguments they give their descriptions. The dictionary is the shared state between the
 * two, since descriptions are worked out from the stats it holds at the time of the call. Tests
 * therefore set stats first and ask for the arguments afterwards. ListAt, PairAt and GlobalBurn
 * read the typed entries back, while authored effects come from the fixture assets and plain ones
 * are built on the stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "run_model/WeaponFixtures.h"
#include "run_model/combat_effects/AlienEyesEffect.h"
#include "run_model/combat_effects/BurnChanceEffect.h"
#include "run_model/combat_effects/DealDamageWhenDeathEffect.h"
#include "run_model/combat_effects/DealDamageWhenPickupGoldEffect.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/combat_effects/SlowInZoneEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/combat_effects/TurretEffect.h"
#include "run_model/effects/HealingEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/ExplodingEffect.h"

namespace {

using Args = std::vector<std::string>;

// Returns a copy, so later changes to the dictionary do not show in it. An absent entry and an
// empty list both come back as empty.
template <class T>
EffectList<T> ListAt(const std::string& key) {
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? *list : EffectList<T>{};
}

// Dereferences without a check, so the key must already be in the dictionary.
EffectPair PairAt(const std::string& key) { return *ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, key); }

// Gives a reference into the dictionary, so a test can both watch the burn change and overwrite it
// as a whole.
BurningData& GlobalBurn() { return *ExtensionsStatic::GetEffect<BurningData>(RunData::Effects, "burn_chance"); }

using CombatEffects = WeaponFixture;

TEST_F(CombatEffects, Identifiers) {
  EXPECT_EQ(BurnChanceEffect().GetID(), "burn_chance");
  EXPECT_EQ(BurningEffect().GetID(), "weapon_burning");
  EXPECT_EQ(ExplodingEffect().GetID(), "weapon_exploding");
  EXPECT_EQ(ItemExplodingEffect().GetID(), "item_exploding");
  EXPECT_EQ(ProjectileEffect().GetID(), "projectile");
  // Shares its identifier with ProjectileEffect, so the identifier alone does not tell which list
  // an effect joins.
  EXPECT_EQ(AlienEyesEffect().GetID(), "projectile");
  EXPECT_EQ(ProjectilesOnHitEffect().GetID(), "weapon_projectiles_on_hit");
  EXPECT_EQ(DealDamageWhenDeathEffect().GetID(), "deal_damage_when_death");
  EXPECT_EQ(DealDamageWhenPickupGoldEffect().GetID(), "deal_damage_when_pickup_gold");
  EXPECT_EQ(HealingEffect().GetID(), "healing");
  EXPECT_EQ(StructureEffect().GetID(), "structure");
  EXPECT_EQ(TurretEffect().GetID(), "turret");
  EXPECT_EQ(SlowInZoneEffect().GetID(), "weapon_slow_in_zone");
}

TEST_F(CombatEffects, ListedEffectsJoinAndLeaveTheirLists) {
  auto* explosion = Asset<ItemExplodingEffect>("explode_on_death");
  auto* bolts = Asset<ProjectileEffect>("bolts_on_death");
  auto* eyes = Asset<AlienEyesEffect>("alien_eyes");
  auto* turret = Asset<TurretEffect>("turret");
  ASSERT_TRUE(explosion && bolts && eyes && turret);
  // The dictionary will hold the address of this stack object, so it has to be taken out again
  // before the test ends.
  StructureEffect wall;

  explosion->Apply();
  explosion->Apply();
  bolts->Apply();
  eyes->Apply();
  turret->Apply();
  wall.Apply();
  // Applying the same object twice lists it twice, in order of application; the lists are not
  // sets.
  EXPECT_EQ(ListAt<ItemExplodingEffect>("explode_on_death"), (EffectList<ItemExplodingEffect>{explosion, explosion}));
  EXPECT_TRUE(ListAt<ItemExplodingEffect>("explode_on_hit").empty());
  EXPECT_EQ(ListAt<ProjectileEffect>("projectiles_on_death"), EffectList<ProjectileEffect>{bolts});
  EXPECT_EQ(ListAt<ProjectileEffect>("alien_eyes"), EffectList<ProjectileEffect>{eyes});
  // A turret goes into the common structures list despite having an identifier of its own.
  EXPECT_EQ(ListAt<StructureEffect>("structures"), (EffectList<StructureEffect>{turret, &wall}));

  // Takes out one occurrence only: of the two entries for this explosion, one must remain.
  explosion->UnApply();
  bolts->UnApply();
  eyes->UnApply();
  turret->UnApply();
  EXPECT_EQ(ListAt<ItemExplodingEffect>("explode_on_death"), EffectList<ItemExplodingEffect>{explosion});
  EXPECT_TRUE(ListAt<ProjectileEffect>("projectiles_on_death").empty());
  EXPECT_TRUE(ListAt<ProjectileEffect>("alien_eyes").empty());
  EXPECT_EQ(ListAt<StructureEffect>("structures"), EffectList<StructureEffect>{&wall});
  wall.UnApply();
  wall.UnApply();  // not listed any more: nothing happens
  EXPECT_TRUE(ListAt<StructureEffect>("structures").empty());

  // A list key the dictionary lacks is reported and changes nothing.
  ItemExplodingEffect stray;
  stray.Key = "explode_on_sneeze";
  engine::LogCapture log;
  stray.Apply();
  stray.UnApply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "explode_on_sneeze:不存在"));
  EXPECT_FALSE(RunData::Effects.Contains("explode_on_sneeze"));
}

TEST_F(CombatEffects, WeaponReadEffectsLeaveTheDictionaryAlone) {
  BurningEffect burning;
  burning.BurningData = BurningData(0.5f, 4.0f, 3, 1, BurningType::ELEMENTAL);
  ExplodingEffect exploding;
  ProjectilesOnHitEffect onHit;
  SlowInZoneEffect slow;
  for (Effect* effect : std::vector<Effect*>{&burning, &exploding, &onHit, &slow}) {
    // These two fields are bait. If Apply added value to Key as a plain stat effect does,
    // stat_armor would go from 0 to 4.
    effect->Key = "stat_armor";
    effect->value = 4;
  }
  // Counted before applying, so that a newly added key is caught as well as a changed value.
  const std::size_t keys = RunData::Effects.Count();
  for (Effect* effect : std::vector<Effect*>{&burning, &exploding, &onHit, &slow}) effect->Apply();
  EXPECT_EQ(RunData::Effects.Count(), keys);
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "stat_armor"), 0);
  EXPECT_FLOAT_EQ(GlobalBurn().Chance, 0.0f);
  // The value is still used for the description, even though applying the effect stores nothing.
  EXPECT_EQ(slow.GetArgs(), Args{"4"});
}

TEST_F(CombatEffects, BurnChanceAddsToTheGlobalBurn) {
  BurnChanceEffect first, second;
  // Both effects are given the engineering type so that the check below can show whether the
  // global burn takes it over.
  first.BurningData = BurningData(0.1f, 3.0f, 4, 1, BurningType::ENGINEERING);
  second.BurningData = BurningData(0.2f, 1.0f, 2, 0, BurningType::ENGINEERING);
  first.Apply();
  second.Apply();
  // The fields are summed one by one: chance 0.1 + 0.2, damage 3 + 1, duration 4 + 2, spread 1 +
  // 0. The type is not combined and stays elemental.
  EXPECT_FLOAT_EQ(GlobalBurn().Chance, 0.3f);
  EXPECT_FLOAT_EQ(GlobalBurn().Damage, 4.0f);
  EXPECT_EQ(GlobalBurn().Duration, 6);
  EXPECT_EQ(GlobalBurn().Spread, 1);
  EXPECT_EQ(GlobalBurn().BurningType, BurningType::ELEMENTAL);
  first.UnApply();
  EXPECT_FLOAT_EQ(GlobalBurn().Chance, 0.2f);
  EXPECT_EQ(GlobalBurn().Duration, 2);
  EXPECT_EQ(GlobalBurn().Spread, 0);
}

TEST_F(CombatEffects, BurnDescriptionsShowScaledDamage) {
  auto* burn10 = Asset<BurnChanceEffect>("burn_10");  // 0.1, 3 damage, 4 long
  auto* torch = Asset<BurningEffect>("torch_burn");   // 0.5, 4 damage, 3 long
  ASSERT_TRUE(burn10 && torch);
  GlobalBurn() = BurningData(0.2f, 3.0f, 2, 0, BurningType::ELEMENTAL);
  // For burn_10 the damage is its own 3 plus 2 elemental, giving 5; the 3 of the global burn set
  // above is left out.
  SetStat("stat_elemental_damage", 2);
  // The global burn's own description does not count the global burn again.
  EXPECT_EQ(burn10->GetArgs(), (Args{"10", "5", "4", "[6]"}));
  EXPECT_EQ(burn10->GetText(true), "+10% chance to burn for 5x4 ([6])");
  // A weapon's burn does count the global one: 4 + 3 + 2 = 9. The durations 3 and 2 are not added
  // up, and 3 is shown.
  EXPECT_EQ(torch->GetArgs(), (Args{"9", "3", "[6]"}));
  // Percent damage multiplies the finished sum of 9, not the torch's own 4.
  SetStat("stat_percent_damage", 50);
  EXPECT_EQ(torch->GetArgs(), (Args{"14", "3", "[6]"}));  // 13.5 -> 14
}

TEST_F(CombatEffects, ExplosionDescriptions) {
  ExplodingEffect exploding;
  EXPECT_EQ(exploding.GetArgs(), Args{"100"});
  // About 25.5 percent is shown as 25, whereas the 13.5 damage of the torch goes up to 14.
  exploding.Chance = 0.255f;
  EXPECT_EQ(exploding.GetArgs(), Args{"25"});

  auto* explosion = Asset<ItemExplodingEffect>("explode_on_death");  // 0.25, 20 damage + 50% elemental
  ASSERT_NE(explosion, nullptr);
  SetStat("stat_elemental_damage", 4);
  // The bonus is applied after the elemental share of 4 x 50% has been added. In the other order
  // the result would be 20 x 1.5 + 2 = 32 instead of 33.
  SetStat("explosion_damage", 50);
  const Args args{"25", "33", "<color=white>50%[6]</color>"};  // (20 + 2) x 1.5
  EXPECT_EQ(explosion->GetArgs(), args);
  EXPECT_EQ(explosion->GetText(true), "25% chance to explode for 33 (<color=white>50%[6]</color>)");
  // The authored stats stay as they were.
  EXPECT_EQ(explosion->WeaponStats->damage, 20);

  ItemExplodingEffect bare;                                                // no stats: a default record
  EXPECT_EQ(bare.GetArgs(), (Args{"100", "2", "<color=white></color>"}));  // 1 x 1.5 -> 2
}

TEST_F(CombatEffects, ProjectileDescriptions) {
  auto* bolts = Asset<ProjectileEffect>("bolts_on_death");  // 3 bolts of 6, no bounce
  auto* eyes = Asset<AlienEyesEffect>("alien_eyes");        // 6 of the same bolts
  ASSERT_TRUE(bolts && eyes);
  // The third argument is one more than the bounces, so a bolt without bounce shows 1.
  EXPECT_EQ(bolts->GetArgs(), (Args{"3", "6", "1", "<color=white></color>"}));
  EXPECT_EQ(eyes->GetArgs(), (Args{"6", "6", "1", "<color=white></color>", "3"}));

  ProjectilesOnHitEffect onHit;
  onHit.value = 2;
  // Points at the same stats object as the bolts, so the differences below come from value and the
  // run's stats: damage 6 x 1.5 = 9, and 0 + 2 bounces shown as 3.
  onHit.weaponStats = bolts->WeaponStats;
  SetStat("bounce", 2);
  SetStat("stat_percent_damage", 50);
  EXPECT_EQ(onHit.GetArgs(), (Args{"2", "9", "3", "<color=white></color>"}));
}

TEST_F(CombatEffects, LuckDamagePairsAndDescriptions) {
  DealDamageWhenDeathEffect death;
  death.value = 50;  // Chance 3
  death.Stat = "stat_luck";
  death.Apply();
  death.Apply();
  // The pair holds the summed chance and the summed percentage: 3 + 3 and 50 + 50. The gold pair
  // has its own key and is not touched.
  EXPECT_EQ(PairAt("dmg_when_death_from_luck"), (EffectPair{6, 100}));
  EXPECT_EQ(PairAt("dmg_when_pickup_gold_from_luck"), (EffectPair{0, 0}));
  death.UnApply();
  EXPECT_EQ(PairAt("dmg_when_death_from_luck"), (EffectPair{3, 50}));

  DealDamageWhenPickupGoldEffect gold;
  gold.Chance = 5;
  gold.value = 200;
  gold.Stat = "stat_luck";
  gold.Apply();
  EXPECT_EQ(PairAt("dmg_when_pickup_gold_from_luck"), (EffectPair{5, 200}));
  gold.UnApply();
  EXPECT_EQ(PairAt("dmg_when_pickup_gold_from_luck"), (EffectPair{0, 0}));

  // Damage per point of luck is made whole before luck multiplies it. With luck 10, death has 0.5
  // become 1 and gives 10, not 5; at 50 percent damage 0.75 also becomes 1, while gold goes from 2
  // to 3 and gives 30. Zero or negative luck is raised to the minimum of 1.
  struct Case {
    int luck;
    int percent;
    std::string deathDamage;
    std::string goldDamage;
  };
  // death: luck x GetDmg(0.5) (at least 1); gold: luck x GetDmg(2).
  const Case cases[] = {{10, 0, "10", "20"}, {0, 0, "1", "1"}, {10, 50, "10", "30"}, {-5, 0, "1", "1"}};
  for (const Case& c : cases) {
    SetStat("stat_luck", c.luck);
    SetStat("stat_percent_damage", c.percent);
    EXPECT_EQ(death.GetArgs(), (Args{"3", c.deathDamage, "<color=white>50%</color>[10]"})) << c.luck;
    // The gold pair is back at 0 and 0 by now, so the 5 and 200% shown here come from the effect's
    // own fields.
    EXPECT_EQ(gold.GetArgs(), (Args{"5", c.goldDamage, "<color=white>200%</color>[10]"})) << c.luck;
  }
}

TEST_F(CombatEffects, HealingRaisesTheHealingEvent) {
  std::vector<int> heals;
  // The event is shared by the whole program and the handler refers to a local vector, so it is
  // removed by its token at the end of the test.
  auto token = EventHelper::onHealingEffect.Add([&heals](int value, bool from_torture) {
    EXPECT_FALSE(from_torture);
    heals.push_back(value);
  });
  HealingEffect healing;
  healing.Key = "stat_max_hp";
  SetStat("consumable_heal", 0);
  healing.Apply();
  // The event carries at least 1 even when the stat is 0, while the description still shows the
  // plain 0.
  EXPECT_EQ(heals, std::vector<int>{1});
  EXPECT_EQ(healing.GetArgs(), Args{"0"});
  SetStat("consumable_heal", 4);
  healing.Apply();
  EXPECT_EQ(heals, (std::vector<int>{1, 4}));
  EXPECT_EQ(healing.GetArgs(), Args{"4"});
  healing.UnApply();
  // The test never sets this field: the effect itself filled it from consumable_heal, and UnApply
  // leaves it there.
  EXPECT_EQ(healing.value, 4);
  // The key names this stat, yet neither applying nor taking back changes it; the healing goes out
  // through the event alone.
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "stat_max_hp"), 10);
  EventHelper::onHealingEffect.Remove(token);
}

TEST_F(CombatEffects, StructureDescriptions) {
  StructureEffect wall;
  wall.value = 2;
  EXPECT_TRUE(wall.GetArgs().empty());

  auto* turret = Asset<TurretEffect>("turret");  // 10 damage + engineering, 2 projectiles, 1 bounce, burns
  ASSERT_NE(turret, nullptr);
  SetStat("stat_engineering", 5);
  // The first argument is 10 + 100% of 5 engineering = 15. With the percentage included it would
  // be 22.5 before rounding.
  SetStat("stat_percent_damage", 50);  // structures take no percent damage
  SetStat("bounce", 1);
  EXPECT_EQ(turret->GetArgs(), (Args{"15", "<color=white>100%[7]</color>", "10", "2", "2"}));
}

}  // namespace
