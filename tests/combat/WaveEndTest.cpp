#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "MatchFixture.h"
#include "combat/audio/AudioManager.h"
#include "combat/enemies/Boss.h"
#include "combat/feedback/TipManager.h"
#include "combat/loot/PickupBase.h"
#include "combat/match/MainService.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/units/Unit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/effects/ConvertStatEffect.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"
#include "run_model/weapons/WeaponStats.h"
#include "support/StandInAds.h"

namespace {

using engine::Vector3;

// Reads the stat at the moment of the call, so one call before an action and one after it give the
// change.
int Stat(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

class WaveEndTest : public MatchFixture {
 protected:
  // Dereferences the local player's references without a check, so a match has to be started
  // first.
  FirstPlayerController& player() { return *match().LocalPlayerReferences()->FirstPlayer; }
  // A hidden dialog on its own object, with its two texts.
  ::ADBuyUI& Dialog() {
    // The dialog is built once and handed to the service; later calls return that same one.
    if (!services().ADBuyUI) {
      engine::GameObject* object = engine::GameObject::Create("RebirthDialog");
      auto* dialog = object->AddComponent<::ADBuyUI>();
      // Both texts are children of the dialog object, so switching that object off hides them with
      // it.
      dialog->ADLookCount = engine::GameObject::Create("Watched", object->transform())->AddComponent<engine::Text>();
      dialog->UseCount = engine::GameObject::Create("Uses", object->transform())->AddComponent<engine::Text>();
      object->SetActive(false);
      services().ADBuyUI = dialog;
    }
    return *services().ADBuyUI;
  }
  static std::string Watched(const ::ADBuyUI& dialog) { return dialog.ADLookCount->text(); }
  // Registers an end-of-wave conversion: `pct` percent of `key` is divided by `value`, rounded to
  // whole steps, and each step costs `value` and gives `to_value` of `to`. With 40 materials, 50 %
  // and a value of 10 that is 20 / 10 = 2 steps, so 20 materials go. Conversions run in the order
  // in which they were registered.
  static void Convert(const std::string& key, float pct, int value, const std::string& to, int to_value) {
    auto effect = std::make_shared<ConvertStatEffect>();
    effect->Key = key;
    effect->PctConverted = pct;
    effect->value = value;
    effect->ToStat = to;
    effect->ToValue = to_value;
    effect->EffectKey = "convert_stats_end_of_wave";
    effect->ApplyTo(RunData::Effects);
    // Without this copy the effect would end with this function although it has just been applied
    // to RunData::Effects.
    kept.push_back(effect);
  }
  // Static because Convert is static too; it therefore outlives a single test and has to be
  // emptied in TearDown.
  static inline std::vector<std::shared_ptr<Effect>> kept;
  void TearDown() override {
    // The base tears down first, while the applied effects still exist. Dropping them earlier
    // would let that teardown run with effects already gone.
    MatchFixture::TearDown();
    kept.clear();
  }
};

TEST_F(WaveEndTest, ALevelUpPlaysItsSoundQueuesAChoiceAndGivesOneMaxHealthAndAHeal) {
  StartMatch(0);
  auto clip = engine::AudioClip::Load("Sounds/Heal");
  services().LevelupClip = clip;
  std::vector<int> heals;
  // The handler writes to a local vector by reference, so it is removed by its token before the
  // test returns.
  auto token = EventHelper::onHealingEffect.Add([&](int value, bool) { heals.push_back(value); });
  const int hp = Stat("stat_max_hp");
  const int level = RunData::CurrentLevel;
  // A held mixer with a full queue: only sounds that lift the cap get in.
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  audio->SetEnabled(false);
  auto filler = engine::AudioClip::Create("filler", 0.1f);
  while (audio->QueuedSounds().size() < static_cast<std::size_t>(AudioManager::MAX_SOUNDS))
    audio->Play2D(filler, 0, 0, false);
  // One call brings enough experience for two levels, so the level-up work has to run twice inside
  // a single AddXP.
  RunData::AddXP(RunData::GetXPNeeded(level + 1) + RunData::GetXPNeeded(level + 2));  // two levels at once
  EventHelper::onHealingEffect.Remove(token);
  ASSERT_EQ(RunData::CurrentLevel, level + 2);
  // The levels are queued separately and in rising order. Queueing just the final level would lose
  // the player a choice.
  EXPECT_EQ(std::vector<int>(services().UpgradesToProcess.begin(), services().UpgradesToProcess.end()),
            (std::vector<int>{level + 1, level + 2}));
  EXPECT_EQ(pages.levelUpTips, (std::vector<int>{1, 2}));
  EXPECT_EQ(Stat("stat_max_hp"), hp + 2);
  EXPECT_EQ(heals, (std::vector<int>{1, 1}));
  int levelSounds = 0;
  // The queue was already at MAX_SOUNDS, so a level sound found here must have got in past the
  // cap. Matching on a zero PitchRand as well makes sure that it is queued without random pitch.
  for (std::size_t i = 0; i < audio->QueuedSounds().size(); ++i) {
    const auto& sound = audio->QueuedSounds()[i];
    if (sound.Clip == clip && sound.PitchRand == 0.0f) ++levelSounds;
  }
  EXPECT_EQ(levelSounds, 2);
}

// goldAfter is the absolute amount left, while the two gains are differences from the stats before
// the wave end.
struct ConversionCase {
  int materials;
  int goldAfter;
  int maxHpGained;
  int armourGained;
};

TEST_F(WaveEndTest, ConversionsRoundToTheNearestAndAZeroStopsTheRestOfTheList) {
  StartMatch(0);
  Convert("materials", 50, 10, "stat_max_hp", 1);  // 50 % of materials, 10 for 1 max health
  Convert("materials", 10, 1, "stat_armor", 1);    // then 10 % of what is left into armour
  // 95: 4.75 → 5 (45 left), then 4.5 → 4 (halves to even); 15: 0.75 → 1, then 0.5 → 0;
  // 9: 0.45 → 0 skips the second, which alone would give 1.
  for (const ConversionCase& c : std::vector<ConversionCase>{{95, 41, 5, 4}, {15, 5, 1, 0}, {9, 9, 0, 0}}) {
    SCOPED_TRACE(c.materials);
    // The two conversions stay registered for all three cases, and so do the gains of earlier
    // cases. Gold is therefore set afresh and both stats are read again before each call.
    RunData::Gold = c.materials;
    const int hp = Stat("stat_max_hp");
    const int armour = Stat("stat_armor");
    services().OnWaveTimerTimeout();
    EXPECT_EQ(RunData::Gold, c.goldAfter);
    EXPECT_EQ(Stat("stat_max_hp") - hp, c.maxHpGained);
    EXPECT_EQ(Stat("stat_armor") - armour, c.armourGained);
  }
}

TEST_F(WaveEndTest, AConversionWithValueZeroIsLoggedBySourceAndSkipped) {
  StartMatch(0);
  // The value is what the amount is divided by, so zero cannot be converted at all. Such an entry
  // is passed over and leaves luck at 20, whereas a valid conversion that rounds to zero stops the
  // list, as the test above shows.
  Convert("stat_luck", 100, 0, "stat_armor", 1);
  Convert("materials", 50, 10, "stat_max_hp", 1);
  RunData::Effects.SetInt("stat_luck", 20);
  // Half of 40 is 20, which makes two steps of 10: 20 materials are spent and 20 remain.
  RunData::Gold = 40;
  engine::LogCapture log;
  services().OnWaveTimerTimeout();
  EXPECT_TRUE(log.Contains("stat_luck"));
  EXPECT_EQ(Stat("stat_luck"), 20);
  EXPECT_EQ(RunData::Gold, 20);  // the next conversion still runs
}

TEST_F(WaveEndTest, HarvestingGivesMaterialsAndExperienceThenGrowsAMomentLater) {
  StartMatch(0);
  // 30 harvesting pays 30 materials and 30 experience. The growth of 5 is a percentage: 30 * 0.05
  // = 1.5, rounded up to 2, which makes 32.
  RunData::Effects.SetInt("stat_harvesting", 30);
  RunData::Effects.SetInt("harvesting_growth", 5);
  const int gold = RunData::Gold;
  const float xp = RunData::CurrentXp;
  const int level = RunData::CurrentLevel;
  // The payout is shown as "+30" on the coin text of the tip manager, so one must exist before the
  // timer handler runs.
  if (!TipManager::Instance()) combat_test::MakeTipManager();
  services().OnWaveTimerTimeout();
  EXPECT_EQ(RunData::Gold, gold + 30);
  // A level-up would use up part of the experience, so the exact sum is compared only when the
  // level has not changed.
  if (RunData::CurrentLevel == level) {
    EXPECT_FLOAT_EQ(RunData::CurrentXp, xp + 30.0f);
  }
  TipManager* tips = TipManager::Instance();
  ASSERT_NE(tips, nullptr);
  ASSERT_NE(tips->Coin, nullptr);
  EXPECT_EQ(tips->Coin->text(), "+30");
  // The growth lands between 0.6 and 0.7 seconds after the wave end; the payout above has used the
  // ungrown 30.
  StepSeconds(0.6f);
  EXPECT_EQ(Stat("stat_harvesting"), 30);
  StepSeconds(0.1f);
  EXPECT_EQ(Stat("stat_harvesting"), 32);  // 1.5 taken up
}

TEST_F(WaveEndTest, APacifistGetsMaterialsForTheEnemiesLeftHalvedOnAHorde) {
  StartMatch(0);
  ASSERT_TRUE(StepUntil([] { return spawner().enemyCount() >= 3; }));
  // 50 means half a material for each enemy left. With six left that is 3, and on a horde wave 3 /
  // 2 = 1, since the second halving is an integer division.
  RunData::Effects.SetInt("pacifist", 50);
  for (const bool horde : {false, true}) {
    SCOPED_TRACE(horde);
    services().m_IsHordeWave = horde;
    // Enemies taken away for performance count as left, just like those still in the spawner's
    // list.
    const int left = static_cast<int>(spawner().GetllAllEnemies().size()) + spawner().EnemiesRemovedForPerf();
    const int half = ExtensionsStatic::FloatToInt(static_cast<float>(left) * 0.5f);
    const int gold = RunData::Gold;
    // Called on its own, without the rest of the wave end, so no conversion can touch the gold
    // being compared.
    services().ManageHarvesting();
    EXPECT_EQ(RunData::Gold - gold, horde ? half / 2 : half);
  }
}

TEST_F(WaveEndTest, AnEnemysDeathMayHurtAnotherByTheLuckItScales) {
  StartMatch(0);
  ASSERT_TRUE(StepUntil([] { return spawner().enemyCount() > 0; }));
  Step();
  while (spawner().enemyCount() > 1) spawner().enemies().back()->Die({0, 0}, true);
  // With a single enemy left there is no doubt about which one the death effect may hurt.
  auto* enemy = dynamic_cast<Unit*>(spawner().enemies()[0].get());
  ASSERT_NE(enemy, nullptr);
  // Enough health to survive the hits; maximum and current are raised together to keep them
  // consistent.
  enemy->MaxStats.health = enemy->CurrentStats.health = 1000;
  RunData::Effects.SetInt("stat_luck", 10);
  UnitStats stats;
  stats.CoinsDropped = 0;
  stats.can_drop_consumables = false;
  // 200 % of 10 luck is 20; a chance of 0 never hits.
  for (const auto& [chance, damage] : std::vector<std::pair<int, int>>{{100, 20}, {0, 0}}) {
    SCOPED_TRACE(chance);
    // The pair holds the chance in percent first and the share of luck in percent second.
    RunData::Effects.Set("dmg_when_death_from_luck", std::make_shared<EffectPair>(EffectPair{chance, 200}));
    const int before = enemy->CurrentStats.health;
    services().OnEnemyDied(DeadUnit(stats));
    // Armour is taken off the damage, but a hit costs at least 1. With 20 damage, 3 armour leaves
    // 17 and 25 armour still leaves 1. A chance of 0 gives no hit, so that minimum does not apply.
    const int expected = damage == 0 ? 0 : std::max(1, damage - enemy->CurrentStats.armor);
    EXPECT_EQ(before - enemy->CurrentStats.health, expected);
  }
}

TEST_F(WaveEndTest, ANegativeHarvestingTakesMaterialsAway) {
  StartMatch(0);
  // A negative harvesting goes through the same payout: 10 - 4 leaves 6.
  RunData::Effects.SetInt("stat_harvesting", -4);
  RunData::Gold = 10;
  services().OnWaveTimerTimeout();
  EXPECT_EQ(RunData::Gold, 6);
}

TEST_F(WaveEndTest, TheCleanUpSendsCoinsToTheCounterCollectsBoxesAndRemovesFood) {
  StartMatch(0);
  // The point the coins should fly to. It lies away from the centre, so a coin sent nowhere in
  // particular would not match it.
  pages.assetsPoint = engine::Vector3{-300, 200, 0};
  UnitStats coins;
  coins.CoinsDropped = 3;
  coins.can_drop_consumables = false;
  UnitStats box;
  box.CoinsDropped = 0;
  // A consumable is certain to drop here, and ItemDropChance decides which one: 1 makes it a box,
  // 0 makes it food.
  box.always_drop_consumables = true;
  box.ItemDropChance = 1.0f;
  UnitStats food = box;
  food.ItemDropChance = 0.0f;
  // The order of these calls matters, because the box and the food are later picked out of
  // m_Consumables by index.
  services().SpawnLoot(DeadUnit(coins), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(box), EntityType::NEUTRAL);
  services().SpawnLoot(DeadUnit(food), EntityType::NEUTRAL);
  ASSERT_EQ(services().m_Golds.size(), 3u);
  ASSERT_EQ(services().m_Consumables.size(), 2u);
  // Plain pointers, because the clean-up takes the food out of the list and it is still looked at
  // afterwards. Both are read before another frame runs.
  PickupBase* theBox = services().m_Consumables[0].get();
  PickupBase* theFood = services().m_Consumables[1].get();
  ASSERT_EQ(theBox->PickupType, PickupType::Box);
  ASSERT_EQ(theFood->PickupType, PickupType::Food);
  const int bonus = RunData::BonusGold;
  const int gold = RunData::Gold;

  services().CleanUpRoom(false, false);
  // The coins are drawn to a fixed point and not to a transform, so AttractedBy stays empty. With
  // the collider off, a coin cannot be picked up by touch on its way.
  for (const auto& coin : services().m_Golds) {
    EXPECT_EQ(coin->AttractedBy.get(), nullptr);
    EXPECT_EQ(coin->AttractePos, *pages.assetsPoint);
    if (coin->BodyCollider) {
      EXPECT_FALSE(coin->BodyCollider->enabled());
    }
  }
  // The box is pulled to the player and stays in the list until it arrives, while the food is
  // marked as collected and dropped from the list at once.
  EXPECT_EQ(theBox->AttractedBy.get(), player().transform());
  ASSERT_EQ(services().m_Consumables.size(), 1u);
  EXPECT_TRUE(theFood->Collected());

  ASSERT_TRUE(StepUntil([] { return services().m_Golds.empty(); }, 60 * 20));
  // Coins that arrive after the clean-up are credited to BonusGold, not to Gold.
  EXPECT_EQ(RunData::BonusGold, bonus + 3);
  EXPECT_EQ(RunData::Gold, gold);
}

TEST_F(WaveEndTest, TheWaveEndOpensTheLevelUpPageOnlyWhenNotLastAndNotLost) {
  StartMatch(2);  // two waves
  services().OnEndWaveTimerTimeout();
  EXPECT_EQ(pages.openings, 1);
  // GameWave counts from 0, so 1 is the last of two waves and no page opens. The counter staying
  // at 1 shows that.
  RunData::GameWave = 1;
  services().OnEndWaveTimerTimeout();
  EXPECT_EQ(pages.openings, 1);
  // Back to a wave that would open the page, so the lost run is the one reason left for not
  // opening it.
  RunData::GameWave = 0;
  services().m_IsRunLost = true;
  services().OnEndWaveTimerTimeout();
  EXPECT_EQ(pages.openings, 1);
}

TEST_F(WaveEndTest, BetweenWavesTheMatchWaitsOnThePageAndGoesOnWhenItLeaves) {
  StartMatch(2);
  // Here the real wave clock runs out by itself instead of the handler being called.
  ASSERT_TRUE(StepUntil([this] { return pages.openings == 1; }, 60 * 20));
  // Five more seconds must change nothing: time passing does not advance the wave, leaving the
  // page does.
  StepSeconds(5.0f);
  EXPECT_EQ(GameManager::matchState(), MatchState::Shoping);
  EXPECT_EQ(RunData::GameWave, 0);

  // Without a page at all the match still waits: nothing opens, nothing leaves.
  PageHooks::OpenLevelUpPage = nullptr;
  services().OnEndWaveTimerTimeout();
  EXPECT_EQ(GameManager::matchState(), MatchState::Shoping);

  LeaveShop();
  ASSERT_TRUE(
      StepUntil([] { return RunData::GameWave == 1 && GameManager::matchState() == MatchState::Playing; }, 60 * 20));
}

// One row for the boss test. `wave` counts from 0, so in a match of two waves 1 is the last.
struct BossCase {
  int doubleBoss;
  int wave;
  int killsToFinish;  // 0: never
};

class BossKillTest : public WaveEndTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossKillTest, KillingTheLastWavesBossWinsAMomentLaterKeepingTheClockAlive) {
  const BossCase c = GetParam();
  StartMatch(2);  // two 3 s waves
  RunData::GameWave = c.wave;
  RunData::Effects.SetInt("double_boss", c.doubleBoss);
  UnitStats stats;
  stats.CoinsDropped = 0;
  stats.can_drop_consumables = false;
  for (int kill = 1; kill <= 2; ++kill) {
    SCOPED_TRACE(kill);
    // Set back before each kill to see whether that kill touches the clock. The winning one raises
    // it to 2, which keeps the wave from running out before the win is declared.
    UIMatchInfor::GameTimeLeft = 1;
    services().OnEnemyDied(DeadUnit(stats, {0, 0, 0}, true));
    const bool finishes = kill == c.killsToFinish;
    EXPECT_EQ(UIMatchInfor::GameTimeLeft, finishes ? 2 : 1);
    // The win is delayed: after three steps the match is still playing, and a further 0.1 seconds
    // later it has finished.
    Step(3);
    EXPECT_EQ(GameManager::matchState(), MatchState::Playing);
    StepSeconds(0.1f);
    EXPECT_EQ(GameManager::matchState() == MatchState::Finish, finishes);
    // The match is over after the winning kill, so a second one would tell nothing.
    if (finishes) break;
  }
}

// The last wave's boss wins; with "double_boss" only the second; before the last wave nothing.
INSTANTIATE_TEST_SUITE_P(Kills, BossKillTest,
                         ::testing::Values(BossCase{0, 1, 1}, BossCase{1, 1, 2}, BossCase{0, 0, 0}),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                           // The wave is tested first because this row also has doubleBoss 0 and
                           // would otherwise be named "OneBoss" a second time; names within a
                           // suite must be unique.
                           if (info.param.wave == 0) return std::string("BeforeTheLastWave");
                           return std::string(info.param.doubleBoss > 0 ? "DoubleBoss" : "OneBoss");
                         });

TEST_F(WaveEndTest, AnEnemysDeathFiresItsProjectilesFromAnIndexKeyedCache) {
  StartMatch(0);
  RangedWeaponStats base;
  base.damage = 7;
  auto first = std::make_shared<ProjectileEffect>();
  // Two projectiles from the first effect and one from the second make the three shots expected
  // below.
  first->value = 2;
  first->WeaponStats = &base;
  first->Key = "projectiles_on_death";
  auto second = std::make_shared<ProjectileEffect>();
  second->value = 1;
  second->WeaponStats = &base;
  second->AutoTargetEnemy = true;
  second->Key = "projectiles_on_death";
  first->ApplyTo(RunData::Effects);
  second->ApplyTo(RunData::Effects);
  struct Shot {
    Unit* from;
    const RangedWeaponStats* stats;
    bool autoTarget;
    float direction;
  };
  std::vector<Shot> shots;
  // The hook takes the place of the real spawn and just notes its arguments. It writes to a local
  // vector by reference, so it is of use only while this test runs.
  WeaponService::ManageSpecialSpawnProjectileHook = [&](Unit* from, const RangedWeaponStats* stats, bool aim,
                                                        const engine::Ref<EntitySpawnerManager>&, float direction) {
    shots.push_back({from, stats, aim, direction});
    return nullptr;
  };
  UnitStats stats;
  stats.CoinsDropped = 0;
  stats.can_drop_consumables = false;
  Unit* dead = DeadUnit(stats);
  // The lucky-hit draw first, then the directions (a float draw clamps into its range).
  engine::Random::Script({0.99, -4.0, 4.0, 0.5});
  services().OnEnemyDied(dead);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].from, dead);
  // Two projectiles of one effect have indexes 0 and 1 and so use separate cache entries.
  EXPECT_NE(shots[0].stats, shots[1].stats);
  EXPECT_EQ(shots[2].stats, shots[0].stats);  // index 0 again, from the other effect
  EXPECT_TRUE(shots[2].autoTarget);
  // The scripted -4 and 4 lie outside the range of -pi to pi and are held at its ends; 0.5 lies
  // inside and comes through unchanged.
  EXPECT_FLOAT_EQ(shots[0].direction, -3.14159265f);
  EXPECT_FLOAT_EQ(shots[1].direction, 3.14159265f);
  EXPECT_FLOAT_EQ(shots[2].direction, 0.5f);
  ASSERT_NE(shots[0].stats, nullptr);
  EXPECT_GT(shots[0].stats->damage, 0);
  // Reloading the stats empties the cache, so later deaths work from fresh values. The recorded
  // stats come from that cache and are therefore checked before this call.
  services().ReloadStats();
  EXPECT_TRUE(services().m_ProjOnDeathStatCache.empty());
  // The effects point at the local `base`, so they are taken out of the run before it goes out of
  // scope.
  first->UnApplyFrom(RunData::Effects);
  second->UnApplyFrom(RunData::Effects);
}

TEST_F(WaveEndTest, AnEnemysDeathExplodesWhenTheDrawIsWithinTheSummedChances) {
  StartMatch(0);
  WeaponStats blast;
  blast.damage = 6;
  blast.accuracy = 0.75f;
  std::vector<std::shared_ptr<ItemExplodingEffect>> effects;
  for (int i = 0; i < 2; ++i) {
    auto effect = std::make_shared<ItemExplodingEffect>();
    // Two chances of 0.3 add up to 0.6. A draw of 0.65 misses and one of 0.55 hits, although 0.55
    // is above either chance alone.
    effect->Chance = 0.3f;
    effect->WeaponStats = &blast;
    effect->Key = "explode_on_death";
    effect->ApplyTo(RunData::Effects);
    effects.push_back(effect);
  }
  struct Blast {
    const ExplodingEffect* effect;
    engine::Vector2 pos;
    int damage;
    float accuracy;
  };
  std::vector<Blast> blasts;
  // Records the explosion instead of carrying it out; the unnamed parameters play no part in this
  // test.
  WeaponService::ExplodeHook = [&](const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy,
                                   float, float, const std::optional<BurningData>&, bool,
                                   const std::vector<engine::Ref<Unit>>*) {
    blasts.push_back({&effect, pos, damage, accuracy});
  };
  UnitStats stats;
  stats.CoinsDropped = 0;
  stats.can_drop_consumables = false;
  Unit* missed = DeadUnit(stats, {120, -40, 0});
  Unit* hit = DeadUnit(stats, {120, -40, 0});
  engine::Random::Script({0.99, 0.65});  // the lucky-hit draw first
  services().OnEnemyDied(missed);
  EXPECT_TRUE(blasts.empty());
  engine::Random::Script({0.99, 0.55});
  services().OnEnemyDied(hit);
  // The draw is made once for both effects together, so one explosion comes out, reported with the
  // first effect.
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].effect, effects[0].get());
  EXPECT_EQ(blasts[0].pos.x, 120.0f);
  EXPECT_EQ(blasts[0].pos.y, -40.0f);
  EXPECT_FLOAT_EQ(blasts[0].accuracy, 0.75f);
  // Each listed effect adds its own damage.
  const ExplodingEffect fresh;
  // The list takes non-const pointers, hence the cast on an effect that is otherwise left at its
  // defaults.
  const std::vector<Effect*> with{const_cast<ExplodingEffect*>(&fresh)};
  const int one = WeaponService::InitBaseStats(&blast, 0, nullptr, &with, false)->damage;
  // One explosion carries the damage of both effects, each worked out from the same blast stats.
  EXPECT_EQ(blasts[0].damage, 2 * one);
  EXPECT_GE(one, 6);
  for (const auto& effect : effects) effect->UnApplyFrom(RunData::Effects);
}

TEST_F(WaveEndTest, NoEffectsOrLootComeFromDeathsDuringTheCleanUp) {
  StartMatch(0);
  RunData::Effects.SetInt("double_boss", 0);
  RunData::GameWave = 2;  // the last wave of three
  // The clean-up comes before the death. The same kill of a boss on the last wave would otherwise
  // drop five coins and win the match.
  services().CleanUpRoom(false, false);
  UnitStats stats;
  stats.CoinsDropped = 5;
  stats.can_drop_consumables = false;
  services().OnEnemyDied(DeadUnit(stats, {0, 0, 0}, true));
  EXPECT_TRUE(services().m_Golds.empty());
  // Longer than the delay of a boss win, so a win set off by mistake would show by now.
  StepSeconds(0.2f);
  EXPECT_NE(GameManager::matchState(), MatchState::Finish);
}

class RebirthTest : public WaveEndTest {
 protected:
  void Offer(int rebirths, int need, const char* token = "CSJ", const char* manager = "CSJRewardADMgr") {
    StartMatch(0);
    RunData::RebirthNumber = rebirths;
    RunData::RebirthADCount = 0;
    ClientStaticConfig::Instance.RebirthNeedADCount = need;
    adtest::UseStandInRewards(token, manager);
    Dialog();
    player().transform()->SetPosition({150, 60, 0});
    player().CurrentStats.health = 0;
    services().ShowPlayerRebirthPage([this] { ++deaths; });
  }
  // Counts completed deaths: it stays 0 while the offer is open or after a rebirth, and becomes 1
  // when the offer is declined or cannot be made.
  int deaths = 0;
};

TEST_F(RebirthTest, TwoAdsAreNeededThenThePlayerIsRebornAtTheCentre) {
  Offer(2, 2);
  ::ADBuyUI& dialog = *services().ADBuyUI;
  // The game stands still for as long as the offer is open, including between the two ads.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(dialog.IsShow());
  EXPECT_EQ(Watched(dialog), "0/2");
  EXPECT_EQ(dialog.UseCount->text(), "可用次数2/" + std::to_string(ClientStaticConfig::Instance.RebirthCount));

  dialog.OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::RebirthADCount, 1);
  EXPECT_EQ(Watched(dialog), "1/2");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(dialog.IsShow());

  dialog.OnClickYes();
  adtest::WatchAd();
  // Two ads paid for one rebirth: the number left falls from 2 to 1 and the ad count starts again
  // at 0.
  EXPECT_EQ(RunData::RebirthNumber, 1);
  EXPECT_EQ(RunData::RebirthADCount, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(player().CurrentStats.health, player().MaxStats.health);
  EXPECT_EQ(player().transform()->position(), (Vector3{0, 0, 0}));
  // The dialog is given two steps to close before it is looked at.
  Step(2);
  EXPECT_FALSE(dialog.IsShow());
  EXPECT_EQ(deaths, 0);
  const auto& kinds = AdMgrHelper::RequestedKinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 3), 2);
  int sent = 0;
  // Each comparison adds 1 for a matching event, so two ads must have sent two events.
  for (const auto& event : analytics->events()) sent += event == "RewardAD_Buy_Rebirth";
  EXPECT_EQ(sent, 2);
}

TEST_F(RebirthTest, EveryRewardTokenPaysARebirthThroughItsNetworksStandIn) {
  const std::pair<const char*, const char*> networks[] = {
      {"M4399", "ADUnionVideoADMgr"}, {"HUAWEI", "HuaweiRewardADMgr"}, {"XMI", "XMVideoADMgr"},
      {"KS", "KSRewardADMgr"},        {"M233", "MetaAdVideoADMgr"},    {"GDT", "GDTRewardADMgr"},
      {"CSJ", "CSJRewardADMgr"},
  };
  for (const auto& [token, manager] : networks) {
    SCOPED_TRACE(token);
    // The framework calls SetUp once per test, so each round resets the engine and builds the
    // fixture again by hand. `deaths` belongs to the test object, which stays the same, and must
    // be cleared separately.
    engine::ResetForTests();
    SetUp();
    deaths = 0;
    Offer(1, 1, token, manager);
    ASSERT_TRUE(services().ADBuyUI->IsShow());
    services().ADBuyUI->OnClickYes();
    adtest::WatchAd();
    EXPECT_EQ(RunData::RebirthNumber, 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The progress is 1 in every round and does not add up, since the stored preferences start
    // afresh with the reset.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchRewardProgress", 0), 1);
  }
}

TEST_F(RebirthTest, DecliningAfterAnAdCompletesTheDeath) {
  Offer(1, 2);
  services().ShowPlayerRebirthPage([this] { deaths += 10; });  // while shown: ignored
  services().ADBuyUI->OnClickYes();
  adtest::WatchAd();
  services().ADBuyUI->OnClickNo();
  // Exactly 1 shows that the first callback ran once and that the second, which would have added
  // 10, was not taken up.
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(services().ADBuyUI->IsShow());
  // The ad already watched does not cost a rebirth; that is paid only when the player really is
  // reborn.
  EXPECT_EQ(RunData::RebirthNumber, 1);
}

TEST_F(RebirthTest, WithNoRebirthLeftTheDeathCompletesAtOnce) {
  Offer(0, 1);
  // The callback has already run when the request returns: no dialog is shown and time is not left
  // standing still.
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(services().ADBuyUI->IsShow());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RebirthTest, ANeedOfZeroOrLessRebornsOnTheFirstAd) {
  // Even with a need of zero the player is not reborn straight away; one finished ad is still
  // asked for.
  Offer(1, 0);
  services().ADBuyUI->OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::RebirthNumber, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(deaths, 0);
}

TEST_F(RebirthTest, AnAdThatNeverCompletesLeavesTheDialogWaiting) {
  Offer(1, 1);
  // The player leaves the ad before its end.
  DesktopAdNetwork::ScriptShows(EADSDKType::CSJReward, {"close"});
  services().ADBuyUI->OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::RebirthADCount, 0);
  EXPECT_TRUE(services().ADBuyUI->IsShow());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  services().ADBuyUI->OnClickNo();
  EXPECT_EQ(deaths, 1);
}

TEST_F(WaveEndTest, ThePlayersFinalDeathLosesTheRunAndOpensNoPage) {
  StartMatch(0);
  // This goes straight to the final death, without an offer. The wave timer that fires afterwards
  // finds the run lost and opens no page.
  services().OnPlayerDied(&player());
  EXPECT_TRUE(services().m_IsRunLost);
  EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
  services().OnEndWaveTimerTimeout();
  EXPECT_EQ(pages.openings, 0);
}

}  // namespace
