/*
 * Drives the match services through a running match and checks what deaths, pickups, stat events
 * and wave changes leave behind. Loot tests call SpawnLoot on a dead unit, then read the lists of
 * lying coins and consumables; Pickup moves an item from its list into a pool and pays out into
 * RunData. Other tests dispatch hub events or step the match through its waves, then look at
 * reload counts, flags and temporary stats. RunData, the singletons and the scripted random
 * numbers are shared static state, so effects are set before the call that reads them, and effects
 * read at wave entry before LoadGameLevel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "MatchFixture.h"
#include "combat/enemies/Boss.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/loot/PickupBase.h"
#include "combat/match/MainService.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/spawn/SpawnData.h"
#include "combat/structures/Structure.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/effects/BurningData.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/UnitStats.h"

namespace {

using engine::Vector3;

class MainServiceTest : public MatchFixture {
 protected:
  // Consumables are switched off so that a drop consists of exactly the given number of coins and
  // the size of m_Golds can be compared directly. The tests that want boxes or food switch them on
  // again.
  static UnitStats CoinsOnly(int coins) {
    UnitStats stats;
    stats.CoinsDropped = coins;
    stats.can_drop_consumables = false;
    return stats;
  }
  // Values come in the order of m_Golds, so an index found here also addresses the coin in that
  // list, and a test can tell which coin of a drop was changed.
  static std::vector<int> CoinValues() {
    std::vector<int> values;
    for (const auto& coin : services().m_Golds) values.push_back(coin->Value);
    return values;
  }
  // Dereferences the local player's references without a check, so it may be called only once a
  // match has been started.
  FirstPlayerController& player() { return *match().LocalPlayerReferences()->FirstPlayer; }
};

// One row of the drop chance formula. The drop fields are percentages: gold and enemy drops add
// up, the difficulty bonus multiplies. The rows past index 4 also lose 1.5 % per wave index, so
// index 5 with 50 and 30 gives 0.8 × (1 − 0.075) = 0.74. A horde halves the result at the end.
struct ChanceCase {
  int wave;
  int goldDrops;
  int enemyGoldDrops;
  int diffGoldDrops;
  bool horde;
  float chance;
};

// One armor for every 30 materials held, in the run's effects (which hold it
// by address: the caller keeps it alive).
std::shared_ptr<GainStatForEveryStatEffect> ApplyArmorPerThirtyMaterials() {
  auto link = std::make_shared<GainStatForEveryStatEffect>();
  link->Key = "stat_armor";
  link->value = 1;
  link->StatScaled = "materials";
  // Only whole steps count: 59 materials give one armor, 60 give two.
  link->NumberStatScaled = 30;
  link->ApplyTo(RunData::Effects);
  return link;
}

// Brackets the chance from both sides: a draw 0.002 above it must drop nothing and one 0.002 below
// it must drop the coin, which pins the chance to within that margin. At index 3 no wave loss
// applies either, since 0.2 × 0.955 = 0.191 would fail the draw of 0.198.
TEST_F(MainServiceTest, AnEnemysMaterialsChanceFollowsTheWaveTheEffectsAndTheHordeFlag) {
  StartMatch(0);
  const std::vector<ChanceCase> cases = {
      {9, 100, 0, 0, false, 0.865f},  // 1 × (1 − 0.135)
      {19, 25, 0, 0, false, 0.25f},   // 0.25 × 0.715 is below the floor
      {3, 20, 0, 0, false, 0.2f},     // no floor before index 4
      {3, 50, 0, 20, false, 0.6f},    // 0.5 × 1.2
      {5, 50, 30, 0, false, 0.74f},   // (0.5 + 0.3) × 0.925
      {9, 100, 0, 0, true, 0.4325f},  // a horde wave halves it
  };
  UnitStats stats = CoinsOnly(1);
  Unit* unit = DeadUnit(stats);
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.wave);
    RunData::GameWave = c.wave;
    RunData::Effects.SetInt("gold_drops", c.goldDrops);
    RunData::Effects.SetInt("enemy_gold_drops", c.enemyGoldDrops);
    RunData::Effects.SetInt("diff_gold_drops", c.diffGoldDrops);
    services().m_IsHordeWave = c.horde;
    // Empties the coin list so that the sizes below count this case alone.
    services().ClearCache();
    engine::Random::Script({c.chance + 0.002f});
    services().SpawnLoot(unit, EntityType::ENEMY);
    EXPECT_TRUE(services().m_Golds.empty());
    engine::Random::Script({c.chance - 0.002f});
    services().SpawnLoot(unit, EntityType::ENEMY);
    EXPECT_EQ(services().m_Golds.size(), 1u);
    // A tree makes no draw and always drops.
    services().ClearCache();
    RunData::Effects.SetInt("gold_drops", 0);
    // With no gold drops and a draw of 1.0, a chance roll would fail here, so the coin shows that
    // none was made.
    engine::Random::Script({1.0});
    services().SpawnLoot(unit, EntityType::NEUTRAL);
    EXPECT_EQ(services().m_Golds.size(), 1u);
    engine::Random::ClearScript();
  }
  // A neutral unit drops without a roll, so an empty list here can come only from the flag.
  unit->CanDropLoot = false;  // removed by the enemy cap
  services().ClearCache();
  services().SpawnLoot(unit, EntityType::NEUTRAL);
  EXPECT_TRUE(services().m_Golds.empty());
}

// The bonus is the percentage rounded to a whole multiple of the tree's coins, with ties going to
// the even number. With two coins, 50 % is 0.5, which rounds to 0 and leaves 2; 150 % is 1.5,
// which rounds to 2 and gives 2 + 2 × 2 = 6.
TEST_F(MainServiceTest, ATreesExtraCoinsAreAWholeMultipleRoundedHalfToEven) {
  StartMatch(0);
  UnitStats stats = CoinsOnly(2);
  Unit* tree = DeadUnit(stats);
  for (const auto& [percent, coins] : std::vector<std::pair<int, std::size_t>>{{0, 2}, {50, 2}, {100, 4}, {150, 6}}) {
    SCOPED_TRACE(percent);
    RunData::Effects.SetInt("neutral_gold_drops", percent);
    services().ClearCache();
    services().SpawnLoot(tree, EntityType::NEUTRAL);
    EXPECT_EQ(services().m_Golds.size(), coins);
  }
}

// The limit is compared once per drop, before its coins are made: with 50 lying, all three new
// coins still appear. A check per coin would have stopped after the first one.
TEST_F(MainServiceTest, BeyondFiftyCoinsLyingANewDropGrowsARandomLyingCoin) {
  StartMatch(0);
  UnitStats fifty = CoinsOnly(50);
  UnitStats three = CoinsOnly(3);
  services().SpawnLoot(DeadUnit(fifty), EntityType::NEUTRAL);
  ASSERT_EQ(services().m_Golds.size(), 50u);
  services().SpawnLoot(DeadUnit(three), EntityType::NEUTRAL);  // 50 lying: still made
  ASSERT_EQ(services().m_Golds.size(), 53u);
  // Cut to 51, the smallest count above the limit, so that the next drop must add to a lying coin.
  services().m_Golds.resize(51);
  services().SpawnLoot(DeadUnit(three), EntityType::NEUTRAL);
  EXPECT_EQ(services().m_Golds.size(), 51u);
  const std::vector<int> values = CoinValues();
  // 51 coins worth 1 each plus the dropped 3 make 54: no value is lost although no coin is added.
  EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 54);
  // A value of 4 means the whole drop of 3 went to one coin rather than being spread over several.
  // Which coin is random, so it is searched for by value.
  const auto grown = std::find(values.begin(), values.end(), 4);
  ASSERT_NE(grown, values.end());
  const PickupBase* coin = services().m_Golds[static_cast<std::size_t>(grown - values.begin())].get();
  EXPECT_NEAR(coin->transform()->localScale().x, 1.15f, 1e-5f);
  EXPECT_NEAR(coin->transform()->localScale().y, 1.15f, 1e-5f);
}

// Each coin made takes one unit of the bonus while some is left and is then worth 2. A bonus of 2
// over three coins gives 2, 2, 1 and ends at 0; the boosted mark and the larger scale follow the
// same split.
TEST_F(MainServiceTest, BonusMaterialsDoubleTheNextCoinsUntilUsedUp) {
  StartMatch(0);
  RunData::BonusGold = 2;
  UnitStats stats = CoinsOnly(3);
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  EXPECT_EQ(CoinValues(), (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(RunData::BonusGold, 0);
  std::vector<int> boosted;
  std::vector<float> scales;
  for (const auto& coin : services().m_Golds) {
    boosted.push_back(coin->Boosted);
    scales.push_back(coin->transform()->localScale().x);
    EXPECT_EQ(coin->PickupType, PickupType::Gold);
    EXPECT_NE(coin->spriteRenderer->sprite(), nullptr);
    // The push-back target is measured from where the coin lies now. No frame has run since the
    // drop, so this is the full distance of its bounce.
    const float out = (coin->PushBackDestination - coin->transform()->position()).magnitude();
    EXPECT_GE(out, 0.0f);
    EXPECT_LE(out, 119.0f + 1e-3f);
  }
  EXPECT_EQ(boosted, (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(scales, (std::vector<float>{1.2f, 1.2f, 1.0f}));
}

// BaseDropChance decides whether anything drops, ItemDropChance whether that is a box instead of
// food. Chances of 0 and 1 make the outcome certain whatever the second draw brings.
struct ConsumableCase {
  const char* name;
  float baseDropChance;
  float itemDropChance;
  bool always;
  bool boss;
  PickupType expected;  // None: nothing drops
};

TEST_F(MainServiceTest, AKillDropsABoxFoodOrNothingByItsChances) {
  StartMatch(0);
  const std::vector<ConsumableCase> cases = {
      {"defaults of 1: always a box", 1.0f, 1.0f, false, false, PickupType::Box},
      {"no box chance: food", 1.0f, 0.0f, false, false, PickupType::Food},
      {"no drop chance", 0.0f, 1.0f, false, false, PickupType::None},
      {"always drops, even without a chance", 0.0f, 0.0f, true, false, PickupType::Food},
      {"a boss's box is legendary", 1.0f, 1.0f, false, true, PickupType::LegendaryBox},
  };
  for (const ConsumableCase& c : cases) {
    SCOPED_TRACE(c.name);
    services().ClearCache();
    UnitStats stats = CoinsOnly(0);
    stats.can_drop_consumables = true;
    stats.BaseDropChance = c.baseDropChance;
    stats.ItemDropChance = c.itemDropChance;
    stats.always_drop_consumables = c.always;
    // 0.5 lies between the two chances used, so it passes a chance of 1 and fails a chance of 0.
    engine::Random::Script({0.5});  // the drop draw
    services().SpawnLoot(DeadUnit(stats, {400, 0, 0}, c.boss), EntityType::NEUTRAL);
    engine::Random::ClearScript();
    if (c.expected == PickupType::None) {
      EXPECT_TRUE(services().m_Consumables.empty());
      continue;
    }
    ASSERT_EQ(services().m_Consumables.size(), 1u);
    const PickupBase* pickup = services().m_Consumables[0].get();
    EXPECT_EQ(pickup->PickupType, c.expected);
    // Both kinds of box wait for the end of the wave; food takes effect without being queued.
    EXPECT_EQ(pickup->ToBeProcessedAtEndOfWave, c.expected != PickupType::Food);
    const std::string sprite = c.expected == PickupType::Food  ? services().ConsumableSprite->name()
                               : c.expected == PickupType::Box ? ItemService::Instance()->BoxSprite
                                                               : ItemService::Instance()->LegendaryBoxSprite;
    ASSERT_NE(pickup->spriteRenderer->sprite(), nullptr);
    // Only the part after the last slash is compared, because the service holds a path while the
    // sprite may carry a shorter name. Without a slash, rfind gives npos, and npos + 1 wraps to 0,
    // so the whole string is used.
    EXPECT_NE(pickup->spriteRenderer->sprite()->name().find(sprite.substr(sprite.rfind('/') + 1)), std::string::npos);
    EXPECT_TRUE(pickup->PushBack);
  }
}

// Who pulled the coin decides the payout. With the player as AttractedBy it adds materials and
// experience; with just a target position its value goes to BonusGold, where it can double later
// drops.
TEST_F(MainServiceTest, CollectedCoinsGiveMaterialsAndExperienceOrBonusWhenNotPulledByThePlayer) {
  StartMatch(0);
  UnitStats stats = CoinsOnly(3);
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  ASSERT_EQ(services().m_Golds.size(), 3u);
  // The pointers are taken before any pickup, because every pickup removes a coin from m_Golds and
  // shifts the indices of the rest.
  PickupBase* first = services().m_Golds[0].get();
  PickupBase* second = services().m_Golds[1].get();
  PickupBase* third = services().m_Golds[2].get();
  const int gold = RunData::Gold;
  const float xp = RunData::CurrentXp;
  const long long heard = EffectPoolManager::Instance()->EffectsPlayed();

  first->AttractedBy = player().transform();
  first->Pickup();
  EXPECT_EQ(RunData::Gold, gold + 1);
  EXPECT_FLOAT_EQ(RunData::CurrentXp, xp + 1.0f);
  EXPECT_EQ(services().m_Golds.size(), 2u);
  EXPECT_EQ(services().m_GoldPickPool.size(), 1u);
  EXPECT_EQ(EffectPoolManager::Instance()->EffectsPlayed(), heard + 1);  // its sparkle

  RunData::Effects.SetInt("chance_double_gold", 100);
  second->AttractedBy = player().transform();
  second->Pickup();
  // The doubled coin pays 2 on top of the first coin's 1, hence 3 more than at the start.
  EXPECT_EQ(RunData::Gold, gold + 3);
  EXPECT_EQ(second->Boosted, 2);

  // Sent to the HUD at a wave's end: banked, no experience.
  RunData::Effects.SetInt("chance_double_gold", 0);
  // Read again after the second pickup, so that the comparison below covers the third coin alone.
  const float xpBefore = RunData::CurrentXp;
  third->AttractePos = {0, 0, 0};
  third->Pickup();
  EXPECT_EQ(RunData::Gold, gold + 3);
  EXPECT_EQ(RunData::BonusGold, 1);
  EXPECT_FLOAT_EQ(RunData::CurrentXp, xpBefore);

  // A reused coin comes from the pool, reset.
  UnitStats one = CoinsOnly(1);
  services().SpawnLoot(DeadUnit(one), EntityType::NEUTRAL);
  // Three coins were pooled and one was taken out again. It is the first one collected, so the
  // pool hands out its oldest entry.
  EXPECT_EQ(services().m_GoldPickPool.size(), 2u);
  EXPECT_EQ(services().m_Golds.back().get(), first);
  EXPECT_FALSE(first->Collected());
  EXPECT_EQ(first->AttractedBy.get(), nullptr);
}

// Boxes are queued in pickup order and pay item_box_gold at once, here 4 + 4 = 8; food does
// neither. All three kinds still end in the same pool.
TEST_F(MainServiceTest, BoxesQueueOnceForTheLevelUpPageAndFoodNever) {
  StartMatch(0);
  RunData::Effects.SetInt("item_box_gold", 4);
  const int gold = RunData::Gold;
  UnitStats box = CoinsOnly(0);
  box.can_drop_consumables = true;
  UnitStats food = box;
  // With no item chance the drop is food, while the untouched copy in box keeps giving boxes.
  food.ItemDropChance = 0.0f;
  services().SpawnLoot(DeadUnit(box), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(food), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(box, {400, 0, 0}, true), EntityType::NEUTRAL);
  ASSERT_EQ(services().m_Consumables.size(), 3u);
  PickupBase* boxPickup = services().m_Consumables[0].get();
  PickupBase* foodPickup = services().m_Consumables[1].get();
  PickupBase* legendary = services().m_Consumables[2].get();

  foodPickup->Pickup();
  EXPECT_TRUE(services().ConsumablesToProcess.empty());
  EXPECT_EQ(RunData::Gold, gold);
  boxPickup->Pickup();
  boxPickup->Pickup();  // a late report of an area: already pooled
  legendary->Pickup();
  EXPECT_EQ(services().ConsumablesToProcess, (std::deque<PickupType>{PickupType::Box, PickupType::LegendaryBox}));
  EXPECT_EQ(RunData::Gold, gold + 8);
  ASSERT_EQ(pages.boxTips.size(), 2u);
  EXPECT_EQ(pages.boxTips[0].count, 1);
  EXPECT_FALSE(pages.boxTips[0].legendary);
  // The count shown is the length of the queue so far, with both kinds of box counted together.
  EXPECT_EQ(pages.boxTips[1].count, 2);
  EXPECT_TRUE(pages.boxTips[1].legendary);
  EXPECT_TRUE(services().m_Consumables.empty());
  EXPECT_EQ(services().m_ConsumablePickPool.size(), 3u);

  services().ClearCache();
  EXPECT_TRUE(services().m_ConsumablePickPool.empty());
}

// The collider stays disabled while the coin bounces and rests, so lying under the player is not
// enough to collect it. Only after the rest time can the player's areas find it and start the
// pull.
TEST_F(MainServiceTest, ACoinDroppedUnderThePlayerIsCollectedOnlyAfterBouncingAndResting) {
  StartMatch(0);
  const Vector3 at = player().transform()->position();
  UnitStats stats = CoinsOnly(1);
  const int gold = RunData::Gold;
  // No bounce distance: it lands where it was dropped, right under the player.
  // Angle, sprite, disc point (x, y), distance, instant pull.
  engine::Random::Script({-180, 0, 0, 0, 50, 1.0});
  services().SpawnLoot(DeadUnit(stats, at), EntityType::NEUTRAL);
  engine::Random::ClearScript();
  ASSERT_EQ(services().m_Golds.size(), 1u);
  PickupBase* coin = services().m_Golds[0].get();
  EXPECT_FALSE(coin->BodyCollider->enabled());
  Step(9);  // resting: the player's areas cannot see it
  EXPECT_EQ(RunData::Gold, gold);
  EXPECT_FALSE(coin->Collected());
  // Should the coin not be collected within 20 steps, the message prints its rest time so far,
  // which shows whether it was still waiting.
  ASSERT_TRUE(StepUntil([&] { return coin->Collected(); }, 20)) << coin->m_IdleTimeAfterPushedBack;
  EXPECT_EQ(RunData::Gold, gold + 1);  // pulled by the player: materials
}

// A missing template costs the loot but must not break the kill. Both drops ask for coins and a
// consumable, yet the wave gets a single line; the limit is tied to GameWave, so raising it allows
// one more.
TEST_F(MainServiceTest, WithoutAPickupTemplateNothingDropsAndEachWaveLogsOnce) {
  StartMatch(0);
  ItemService::Instance()->PickupTemplate = "Prefabs/NoSuchPickup";
  UnitStats stats = CoinsOnly(2);
  stats.can_drop_consumables = true;
  engine::LogCapture log;
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  EXPECT_TRUE(services().m_Golds.empty());
  EXPECT_TRUE(services().m_Consumables.empty());
  const auto lines = [&] {
    return std::count_if(log.Lines().begin(), log.Lines().end(), [](const engine::LogCapture::Line& l) {
      return l.text.find("PickupTemplate") != std::string::npos;
    });
  };
  EXPECT_EQ(lines(), 1);
  RunData::GameWave += 1;
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  EXPECT_EQ(lines(), 2);
  // ItemService is a singleton that other tests read too, so the path has to be put back. The
  // checks above are EXPECTs, which means a failed one still reaches this line.
  ItemService::Instance()->PickupTemplate = "Prefabs/Pickup";
}

TEST_F(MainServiceTest, StackingTemporaryStatsArriveOnceFiveSecondsIntoTheWave) {
  SetUpRun(0);  // a 60 s first wave
  auto armour = std::make_shared<StatEffect>();
  armour->Key = "stat_armor";
  armour->value = 2;
  armour->EffectKey = "temp_stats_stacking";
  armour->ApplyTo(RunData::Effects);
  auto unknown = std::make_shared<StatEffect>();
  unknown->Key = "stat_nothing";
  unknown->name = "odd_helmet";
  unknown->value = 1;
  unknown->EffectKey = "temp_stats_stacking";
  unknown->ApplyTo(RunData::Effects);
  RunData::Effects.SetInt("gain_pct_gold_start_wave", 50);
  engine::LogCapture log;
  // The effects have to be in place by now, since the wave's start reads them: the gold bonus is
  // already paid when the match reports Playing.
  LoadGameLevel();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }));
  EXPECT_EQ(RunData::Gold, 45);  // 30 + 30 × 50 %
  StepSeconds(4.9f);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 2);
  EXPECT_TRUE(log.Contains("odd_helmet"));
  StepSeconds(6.0f);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 2);  // once a wave
}

// The pending grant must end with the wave. Three seconds of wave plus three in the shop pass the
// five second mark, so a timer left running would show up as 2 armor.
TEST_F(MainServiceTest, AWaveShorterThanFiveSecondsNeverGetsTheStackingStats) {
  SetUpRun(1);  // waves of 3 s
  auto armour = std::make_shared<StatEffect>();
  armour->Key = "stat_armor";
  armour->value = 2;
  armour->EffectKey = "temp_stats_stacking";
  armour->ApplyTo(RunData::Effects);
  LoadGameLevel();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Shoping; }));
  StepSeconds(3.0f);  // past 5 s from the wave's start, in the shop
  EXPECT_EQ(GameManager::matchState(), MatchState::Shoping);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 0);
}

// With hp_shop set, the price is taken from maximum health: 40 − 15 = 25. The stats must be
// reloaded so that the player's own maximum follows, but a loss must not raise the text that
// announces a gain.
TEST_F(MainServiceTest, PayingTheShopInMaximumHealthReloadsTheStatsAndPopsNoGain) {
  StartMatch(0);
  RunData::Effects.SetInt("hp_shop", 1);
  RunData::Effects.SetInt("stat_max_hp", 40);
  TipManager* tips = TipManager::Instance();
  ASSERT_NE(tips, nullptr);
  const int reloads = services().reloadStatsCalls;
  const long long shown = tips->TextsShown();
  RunData::RemoveCurrency(15);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_max_hp"), 25);
  EXPECT_EQ(services().reloadStatsCalls, reloads + 1);  // the loss is a change all the same
  EXPECT_EQ(player().MaxStats.health, 25.0f);
  EXPECT_EQ(tips->TextsShown(), shown);
  EXPECT_EQ(tips->PromotePoolSize(), 0);
}

// Stat changes reload at once, while materials reload only when the whole number of thirties
// differs from the last one seen. 30 to 59 stays at 1 and does nothing; 60 to 12 falls from 2 to 0
// and costs a single reload.
TEST_F(MainServiceTest, StatChangesReloadAndMaterialsReloadEveryThirtyOnlyWithAMaterialsLink) {
  StartMatch(0);
  const int before = services().reloadStatsCalls;
  EventHelper::DispatchOnStatUpdated("stat_armor", 1);
  EventHelper::DispatchOnTempStatUpdated("stat_armor", 1);
  EXPECT_EQ(services().reloadStatsCalls, before + 2);
  EventHelper::DispatchOnGoldChanged(90);
  EXPECT_EQ(services().reloadStatsCalls, before + 2);  // no stat scales with materials

  // The 90 sent before the flag was set left no mark. Had it been remembered as three thirties,
  // the 29 below would count as a change.
  services().m_UpdateStatsOnGoldChanged = true;
  for (const auto& [gold, reloads] : std::vector<std::pair<int, int>>{{29, 0}, {30, 1}, {59, 1}, {60, 2}, {12, 3}}) {
    SCOPED_TRACE(gold);
    EventHelper::DispatchOnGoldChanged(gold);
    EXPECT_EQ(services().reloadStatsCalls, before + 2 + reloads);
  }
}

// Comparing the hub's counts before and after the destruction shows one subscription per event:
// each must fall by exactly one. A handler left behind would be called on a destroyed object.
TEST_F(MainServiceTest, TheServicesSubscribeOnceAndLeaveTheHubWhenDestroyed) {
  StartMatch(0);
  const std::vector<int> counts = {EventHelper::onTempStatUpdated.Count(), EventHelper::onEndWaveTimeout.Count(),
                                   EventHelper::onGoldChanged.Count(),     EventHelper::onPlayerLevelUp.Count(),
                                   EventHelper::onStatUpdated.Count(),     EventHelper::onPlayerWillDie.Count()};
  bool died = false;
  EventHelper::DispatchPlayerWillDie([&] { died = true; });
  EXPECT_TRUE(died);  // no rebirth offer yet: the death completes at once
  RunData::CurrentLevel = 3;
  EventHelper::DispatchLocalPlayerLevelUp();
  EXPECT_EQ(services().UpgradesToProcess, (std::deque<int>{3}));

  // An enemy the spawner makes new drops its loot once when it dies.
  UnitStats stats = CoinsOnly(2);
  auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<combat_test::TestEnemy>();
  enemy->Stats = &stats;
  RunData::Effects.SetInt("gold_drops", 100);
  // At wave index 0 with 100 % gold drops the chance is 1, so both coins are certain without
  // scripting the draws.
  RunData::GameWave = 0;
  spawner().OnEntitySpawn.Invoke(enemy, EntityType::ENEMY);
  enemy->Die({0, 0}, false);
  EXPECT_EQ(services().m_Golds.size(), 2u);
  // Deaths of the clean-up drop nothing.
  services().m_Cleaningup = true;
  auto* late = engine::GameObject::Create("Tree")->AddComponent<combat_test::TestEnemy>();
  late->Stats = &stats;
  // Announced as neutral, this unit would drop its coins without a roll, so the clean-up flag is
  // what holds them back.
  spawner().OnEntitySpawn.Invoke(late, EntityType::NEUTRAL);
  late->Die({0, 0}, false);
  EXPECT_EQ(services().m_Golds.size(), 2u);

  engine::Destroy(services().gameObject());
  // Destruction is carried out at the end of a frame, so the handlers are removed only once a step
  // has run.
  Step();
  const std::vector<int> after = {EventHelper::onTempStatUpdated.Count(), EventHelper::onEndWaveTimeout.Count(),
                                  EventHelper::onGoldChanged.Count(),     EventHelper::onPlayerLevelUp.Count(),
                                  EventHelper::onStatUpdated.Count(),     EventHelper::onPlayerWillDie.Count()};
  // The lists are compared by position, so both must name the events in the same order.
  for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(after[i], counts[i] - 1) << i;
}

// AddState reaches the services through the hub alone; the test does not call the reload itself.
// The entry put under key 7 stands for stats worked out earlier, which the reload must drop
// because they may be out of date.
TEST_F(MainServiceTest, AStatReloadRefreshesThePlayerAndTheLinkedStatsAndForgetsTheCachedProjectiles) {
  StartMatch(0);
  const auto link = ApplyArmorPerThirtyMaterials();
  services().m_ProjOnDeathStatCache[7] = std::make_shared<RangedWeaponStats>();
  const int max = player().MaxStats.health;

  // A run stat changes: the hub tells the services, which reload everything.
  RunData::AddState("stat_max_hp", 5);
  EXPECT_EQ(player().MaxStats.health, max + 5);
  EXPECT_EQ(LinkedStats::GetStat("stat_armor"), RunData::Gold / 30);
  EXPECT_TRUE(services().m_ProjOnDeathStatCache.empty());
}

// The flag for materials is worked out at wave entry from the run's effects, so the link is
// applied before the level loads. Bosses killed, temporary stats and the clean-up flag are dirtied
// first, so that the next entry has something to reset.
TEST_F(MainServiceTest, EachWaveEntryResetsTheWaveFlagsAndNoticesAMaterialsLink) {
  SetUpRun(0);
  const auto link = ApplyArmorPerThirtyMaterials();
  LoadGameLevel();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }));
  EXPECT_TRUE(services().m_UpdateStatsOnGoldChanged);
  EXPECT_FALSE(services().m_Cleaningup);

  // The clean-up of a wave, then the next wave's entry.
  services().m_NbBossesKilledThisWave = 2;
  TempStats::AddStat("stat_armor", 3);
  match().GameRoundOver();
  EXPECT_TRUE(services().m_Cleaningup);
  LeaveShop();
  ASSERT_TRUE(StepUntil([] { return RunData::GameWave == 1 && GameManager::matchState() == MatchState::Playing; }));
  EXPECT_FALSE(services().m_Cleaningup);
  EXPECT_EQ(services().m_NbBossesKilledThisWave, 0);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 0);
  EXPECT_TRUE(services().m_UpdateStatsOnGoldChanged);
  EXPECT_FALSE(services().m_IsHordeWave);
}

// The schedule entry names wave index 0, the wave about to start, and must be set before the level
// loads because the flag is worked out on entry.
TEST_F(MainServiceTest, AWaveWithAHordeInTheEliteScheduleIsAHordeWave) {
  SetUpRun(0);
  RunData::ElitesSpawn = {ElitesSpawn(0, EliteType::HORDE, nullptr)};
  LoadGameLevel();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }));
  EXPECT_TRUE(services().m_IsHordeWave);
}

// A missing picture does not cost the player the coin: both drops of 3 arrive, 6 in all, with an
// empty sprite and one log line between them.
TEST_F(MainServiceTest, WithoutCoinPicturesCoinsDropBareAndItIsLoggedOnce) {
  StartMatch(0);
  services().GoldSprites.clear();
  UnitStats stats = CoinsOnly(3);
  engine::LogCapture log;
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
  EXPECT_EQ(services().m_Golds.size(), 6u);
  EXPECT_EQ(services().m_Golds[0]->spriteRenderer->sprite(), nullptr);
  EXPECT_EQ(
      std::count_if(log.Lines().begin(), log.Lines().end(),
                    [](const engine::LogCapture::Line& l) { return l.text.find("GoldSprites") != std::string::npos; }),
      1);
}

// Guards against a second death handler on a reused enemy. If coming back from the pool added one
// without removing the old, the second death would drop twice its coins.
TEST_F(MainServiceTest, EnemiesTheSpawnerMakesDropTheirLootOnceADeathAlsoAfterComingBackFromThePool) {
  StartMatch(0);
  RunData::Effects.SetInt("gold_drops", 100);
  ASSERT_TRUE(StepUntil([] { return spawner().enemyCount() > 0; }));
  auto* enemy = dynamic_cast<Unit*>(spawner().enemies()[0].get());
  ASSERT_NE(enemy, nullptr);
  const int coins = enemy->Stats->CoinsDropped;
  const auto dropsOfADeath = [&] {
    const std::size_t lying = services().m_Golds.size();
    enemy->Die({0, 0}, false);
    return static_cast<int>(services().m_Golds.size() - lying);
  };
  EXPECT_EQ(dropsOfADeath(), coins);
  // Back from its pool, the same object drops once again, not twice.
  const engine::Ref<Unit> same(enemy);
  // Waits until the spawner lists the very same object alive again, as another enemy would not
  // show whether handlers pile up. The limit of 3000 steps keeps a failed wait from running on.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const auto& live : spawner().enemies())
          if (live.get() == same.get() && !same->IsDead) return true;
        return false;
      },
      60 * 50));
  EXPECT_EQ(dropsOfADeath(), coins);
}

// Compares the structures' knockback, which changes only if their stats are worked out again. The
// first reload must leave it at 0 even though the run's knockback is already 5; once a burn chance
// is set, the living one takes both values and the dying one stays as it was.
TEST_F(MainServiceTest, StructuresReloadTheirStatsOnlyWhileBurningIsOnAndOnlyWhenAlive) {
  StartMatch(0);
  StructureEffect turret;
  turret.StructureTemplate = "Templates/Turret";
  SpawnData request;
  request.InitData(EntityType::STRUCTURE, {0, -400}, &turret);
  auto* alive = dynamic_cast<Structure*>(spawner().SpawnEntity(&request));
  auto* dead = dynamic_cast<Structure*>(spawner().SpawnEntity(&request));
  ASSERT_TRUE(alive && dead);
  Step();
  ASSERT_EQ(spawner().StructuresList().size(), 2u);
  dead->IsDead = true;  // dying, not yet back in its pool

  // A structure's knockback follows the run's "knockback" when its stats are worked out again.
  RunData::Effects.SetInt("knockback", 5);
  services().ReloadStats();
  EXPECT_EQ(alive->WeaponsStats->knockback, 0);  // no burning chance
  auto burning = std::make_shared<BurningData>();
  burning->Chance = 0.1f;
  RunData::Effects.Set("burn_chance", burning);
  services().ReloadStats();
  EXPECT_EQ(alive->WeaponsStats->knockback, 5);
  EXPECT_FLOAT_EQ(alive->WeaponsStats->BurningData.Chance, 0.1f);  // the run's burn joins it
  EXPECT_EQ(dead->WeaponsStats->knockback, 0);
}

// The effect holds a chance and a percentage of luck, and it needs a coin pulled by the player.
// The last two rows take away one condition each, and no damage may be done.
TEST_F(MainServiceTest, ALuckyCoinHurtsARandomEnemyByTheLuckItScales) {
  StartMatch(0);
  ASSERT_TRUE(StepUntil([] { return spawner().enemyCount() > 0; }));
  Step();  // placed at the end of its frame
  while (spawner().enemyCount() > 1) spawner().enemies().back()->Die({0, 0}, true);
  auto* enemy = dynamic_cast<Unit*>(spawner().enemies()[0].get());
  ASSERT_NE(enemy, nullptr);
  // Enough health to survive every case, so the difference in health equals the damage done.
  enemy->MaxStats.health = enemy->CurrentStats.health = 1000;
  RunData::Effects.SetInt("stat_luck", 10);
  UnitStats stats = CoinsOnly(1);
  struct LuckCase {
    int chance;
    int luckPercent;
    bool byPlayer;
    int damage;
  };
  // 200 % of 10 luck is 20; below 100 % the whole luck counts.
  for (const LuckCase& c :
       std::vector<LuckCase>{{100, 200, true, 20}, {100, 50, true, 10}, {0, 200, true, 0}, {100, 200, false, 0}}) {
    SCOPED_TRACE(c.luckPercent);
    RunData::Effects.Set("dmg_when_pickup_gold_from_luck",
                         std::make_shared<EffectPair>(EffectPair{c.chance, c.luckPercent}));
    services().ClearCache();
    services().SpawnLoot(DeadUnit(stats), EntityType::NEUTRAL);
    PickupBase* coin = services().m_Golds[0].get();
    if (c.byPlayer) coin->AttractedBy = player().transform();
    const int before = enemy->CurrentStats.health;
    coin->Pickup();
    // Armor is subtracted but a hit does at least 1: with 3 armor, 20 would become 17. Where no
    // hit is expected, that minimum must not apply.
    const int expected = c.damage == 0 ? 0 : std::max(1, c.damage - enemy->CurrentStats.armor);
    EXPECT_EQ(before - enemy->CurrentStats.health, expected);
  }
}

}  // namespace
