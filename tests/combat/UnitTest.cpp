/*
 * Exercises units through a test enemy: creation, stats, movement, damage, burning, death and
 * reuse, then the animator hook that tells an entity which state was left. Most tests spawn an
 * enemy, change the stats asset, the run's effects or the enemy's own fields, and read the result
 * at once or after stepping frames. Init begins a life and InitCurrentStats fills its numbers;
 * deadly damage ends it in two stages, with the unit-dead callbacks at the hit and the dead
 * actions when the death animation is over. The asset and the effects outlive a single enemy, so
 * the order of changing them and spawning matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "CombatTestSupport.h"
#include "combat/units/AnimationEvent.h"
#include "combat/units/BurningParticles.h"
#include "combat/units/HurtBox.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

namespace combat_test {
// Adds nothing to CombatTest's set-up; the tests in both namespace blocks below are registered on
// it.
class UnitTest : public CombatTest {};
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

TEST_F(UnitTest, CreationFindsItsPartsTakesTheArenaBoundsAndSubscribesTheDamageListeners) {
  // Has to be set before the spawn. The size acts as a half extent with 50 kept free at each edge:
  // 1000 - 50 = 950 and 600 - 50 = 550, with the minimum mirrored.
  ExtensionsProviders::CurMapSize = [] { return Vector2{1000, 600}; };
  TestEnemy* enemy = SpawnEnemy();
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(enemy->InitSuccess);
  EXPECT_EQ(enemy->MinPos, (Vector2{-950, -550}));
  EXPECT_EQ(enemy->MaxPos, (Vector2{950, 550}));
  EXPECT_EQ(enemy->Rigidbody(), enemy->GetComponent<engine::Rigidbody2D>());
  ASSERT_NE(enemy->BodyCollider(), nullptr);
  EXPECT_FALSE(enemy->BodyCollider()->isTrigger());  // the body, not the hurt box
  ASSERT_NE(enemy->GetHurtBox(), nullptr);
  EXPECT_EQ(enemy->GetHurtBox()->Parent(), enemy);
  EXPECT_EQ(enemy->MovementSource(), enemy->GetComponent<TestMover>());
  ASSERT_NE(enemy->GetBurningParticles(), nullptr);
  EXPECT_EQ(enemy->GetBurningParticles()->transform()->parent(), enemy->transform());
  EXPECT_TRUE(enemy->always_play_hurt_sound);
  EXPECT_FALSE(enemy->mirro_sprite_with_movement);
  EXPECT_EQ(enemy->OnTookDamage.Count(), 2);

  // The bounds are the arena's when the object was made, not later ones.
  ExtensionsProviders::CurMapSize = [] { return Vector2{2000, 2000}; };
  // A second Init with a larger map in place: bounds taken anew would give 1950 here.
  enemy->Init();
  EXPECT_EQ(enemy->MaxPos, (Vector2{950, 550}));
}

TEST_F(UnitTest, WithoutTheBurningVisualOrStatsTheUnitLogsAndStillTakesHits) {
  // The root must change before the unit is made, because the missing visual is logged during
  // creation, ahead of Init.
  engine::Resources::SetRoot(TestFixtureDir() + "/units/Templates");  // no catalogues there
  engine::LogCapture log;
  engine::GameObject* shape = engine::GameObject::CreateTemplate("Tree");
  shape->AddComponent<engine::CircleCollider2D>();
  shape->AddComponent<TestEnemy>();
  auto* tree = engine::Instantiate(shape)->GetComponent<TestEnemy>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no burning visual"));
  EXPECT_EQ(tree->GetBurningParticles(), nullptr);
  tree->Init();
  tree->InitCurrentStats();  // no stats asset
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no stats asset"));
  // Without an asset there is nothing to take health from, so the test sets it by hand.
  tree->CurrentStats.health = 5;
  EXPECT_EQ(tree->TakeDamage(2, nullptr, false, true, nullptr, 1, false), 2);
  tree->ApplyBurning(BurningData(1.0f, 1.0f, 1, 1, BurningType::ELEMENTAL));
  // TakeDamage returns the health really lost: 2 of the 5 at first, then the 3 that are left
  // although this hit is worth 9. The burn applied in between has no visual to show and must not
  // stop the hit.
  EXPECT_EQ(tree->TakeDamage(9, nullptr, false, true, nullptr, 1, false), 3);
  EXPECT_TRUE(tree->IsDead);
}

// One row holds the asset's base values with their growth per wave, the run's wave and effect
// percentages, and the whole numbers expected after rounding.
struct StatCase {
  const char* name;
  int health;
  float healthPerWave;
  int damage;
  float damagePerWave;
  int armor;
  float armorPerWave;
  int speed;
  int wave, strength, enemySpeed;
  int expectHealth, expectDamage, expectSpeed, expectArmor;
};

// The wave's growth is added to the base before health takes its factor of 1.5, which damage does
// not have. Strength 10 turns damage into 15 x 1.1, and speed follows its own percentage: 200 at
// -50 gives 100, 250 at 20 gives 300.
TEST_F(UnitTest, InitCurrentStatsScalesByWaveStrengthAndTheEnemyScalingInSinglePrecision) {
  const StatCase cases[] = {
      // (7.5 + 10) x 1.5 = 26.25; 2 + 3 x 1 = 5; 1 + 3 x 0.5 = 2.5 goes to the even 2.
      {"wave 3", 10, 2.5f, 2, 1.0f, 1, 0.5f, 300, 3, 0, 0, 26, 5, 300, 2},
      // 1.1f x 15 is 16.5 in single precision (16, halves to even); in double it is above 16.5.
      {"strength 10", 11, 0.0f, 15, 0.0f, 0, 0.0f, 200, 0, 10, -50, 18, 16, 100, 0},
      // 11 x 1.5 = 16.5 goes to 16.
      {"half to even", 9, 2.0f, 1, 0.0f, 3, 0.0f, 250, 1, 0, 20, 16, 1, 300, 3},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    stats->Health = c.health;
    stats->HealthIncreaseEachWave = c.healthPerWave;
    stats->Damage = c.damage;
    stats->DamageIncreaseEachWave = c.damagePerWave;
    stats->Armor = c.armor;
    stats->ArmorIncreaseEachWave = c.armorPerWave;
    stats->Speed = c.speed;
    RunData::GameWave = c.wave;
    RunData::Effects.SetInt("enemy_strength", c.strength);
    RunData::Effects.SetInt("enemy_speed", c.enemySpeed);
    // Spawned last, because the stats are worked out at the spawn from the asset, the wave and the
    // effects set above.
    TestEnemy* enemy = SpawnEnemy();
    EXPECT_EQ(enemy->MaxStats.health, c.expectHealth);
    EXPECT_EQ(enemy->CurrentStats.health, c.expectHealth);
    EXPECT_EQ(enemy->CurrentStats.damage, c.expectDamage);
    EXPECT_EQ(enemy->CurrentStats.speed, c.expectSpeed);
    EXPECT_EQ(enemy->CurrentStats.armor, c.expectArmor);
    EXPECT_EQ(enemy->MaxStats.damage, c.expectDamage);
    EXPECT_EQ(enemy->MaxStats.speed, c.expectSpeed);
    EXPECT_EQ(enemy->MaxStats.armor, c.expectArmor);
  }
}

TEST_F(UnitTest, UpdateStatsMakesTheHealthFactorWholeFirstAndNeverCompounds) {
  // The factor is 1 + hpCoef, rounded to a whole number with halves to even before it multiplies:
  // 2.5 and 1.5 both become 2, so 15 health gives 30, while 1.25 becomes 1 and gives 15.
  const struct {
    float hpCoef;
    int expect;
  } cases[] = {{1.5f, 30}, {0.5f, 30}, {0.25f, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hpCoef);
    TestEnemy* enemy = SpawnEnemy();  // 10 x 1.5 = 15 health
    // A hurt enemy shows that the factor works on the full 15 health and not on the 5 that are
    // left.
    enemy->CurrentStats.health = 5;
    enemy->UpdateStats(c.hpCoef, 0.0f, 0.0f);
    EXPECT_EQ(enemy->CurrentStats.health, c.expect);
    EXPECT_EQ(enemy->MaxStats.health, 15);
  }
  TestEnemy* enemy = SpawnEnemy();
  enemy->UpdateStats(0.0f, 1.0f, 0.5f);
  enemy->UpdateStats(0.0f, 1.0f, 0.5f);
  EXPECT_EQ(enemy->CurrentStats.damage, 4);  // (1 + 1) x 2, not 8
  EXPECT_EQ(enemy->CurrentStats.speed, 450);
  // The maximum damage follows the current one, unlike the maximum health above, which stays at
  // 15. The second call therefore has to start from the unscaled 2; starting from this 4 would
  // give 8.
  EXPECT_EQ(enemy->MaxStats.damage, 4);
}

TEST_F(UnitTest, InitSetsTheBurnTickFromTheCooldownReduction) {
  // The tick is 0.5 s x (1 - reduction / 100), never below 0.1 s: 50 halves it, 80 lands on the
  // floor, 100 would give 0 and is held at 0.1, and a negative reduction lengthens it to 0.6.
  const struct {
    int reduction;
    float seconds;
  } cases[] = {{0, 0.5f}, {50, 0.25f}, {80, 0.1f}, {100, 0.1f}, {-20, 0.6f}};
  TestEnemy* enemy = SpawnEnemy();
  for (const auto& c : cases) {
    RunData::Effects.SetInt("burning_cooldown_reduction", c.reduction);
    // Init works the rate out anew, so a single enemy serves for all the rows.
    enemy->Init();
    EXPECT_FLOAT_EQ(enemy->BurningTimerRate(), c.seconds) << c.reduction;
  }
}

TEST_F(UnitTest, SpeedOffsetIsDrawnEachLifeBelowTheRandomizationBound) {
  TestEnemy* enemy = SpawnEnemy();
  EXPECT_EQ(enemy->SpeedRandValue(), 0);
  stats->SpeedRandomization = 3;
  std::set<int> seen;
  // Six values are possible, so 300 draws make it practically certain that each one turns up.
  for (int i = 0; i < 300; ++i) {
    enemy->Init();
    seen.insert(enemy->SpeedRandValue());
  }
  // The lower bound is included and the upper one is not: with a randomization of 3 the offset can
  // be -3 but not 3.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST_F(UnitTest, MovesAlongItsSourceAtItsSpeedWithKnockbackFadingByATenthAFrame) {
  TestEnemy* enemy = SpawnEnemy();
  auto* mover = enemy->GetComponent<TestMover>();
  mover->dirX = 3;
  mover->dirY = 4;
  engine::Engine::Step(kFrame);
  // The source's direction is kept as given, with length 5. It is normalised for the velocity
  // alone: 3/5 x 300 = 180 and 4/5 x 300 = 240.
  EXPECT_EQ(enemy->CurrentMovement, (Vector2{3, 4}));
  Vector2 v = enemy->Rigidbody()->velocity();
  EXPECT_FLOAT_EQ(v.x, 180);
  EXPECT_FLOAT_EQ(v.y, 240);

  HitBox* hit = MakeHitBox({500, 500, 0}, 1);
  hit->SetKnockBack({1, 0}, 2);
  enemy->TakeDamage(1, hit, false, true, nullptr, 1, false);
  EXPECT_EQ(enemy->KnockbackVector(), (Vector2{2, 0}));
  engine::Engine::Step(kFrame);
  v = enemy->Rigidbody()->velocity();
  // The knockback is taken off the walking velocity, so a vector of (2, 0) pushes towards negative
  // x: 180 - 2 x 100 = -20.
  EXPECT_FLOAT_EQ(v.x, 180 - 200);  // knockback x (100 - resistance x 100)
  EXPECT_FLOAT_EQ(v.y, 240);
  // The fading comes after the velocity is set: this frame still pushed with the whole 2, the next
  // one uses 1.8 and leaves 1.62.
  EXPECT_FLOAT_EQ(enemy->KnockbackVector().x, 1.8f);
  engine::Engine::Step(kFrame);
  EXPECT_NEAR(enemy->KnockbackVector().x, 1.62f, 1e-6f);

  // Half the resistance, half the push; full resistance, none.
  for (float resistance : {0.5f, 1.0f}) {
    stats->knockback_resistance = resistance;
    // A new hit sets the vector to (2, 0) again instead of adding to what is left, so the push
    // before resistance is 200 each time. The resistance changed in the asset counts for the
    // living enemy too: 0.5 gives 180 - 100 = 80.
    enemy->TakeDamage(1, hit, false, true, nullptr, 1, false);
    engine::Engine::Step(kFrame);
    EXPECT_FLOAT_EQ(enemy->Rigidbody()->velocity().x, 180 - 200 * (1 - resistance)) << resistance;
  }
}

TEST_F(UnitTest, LockedOrStoppedMovementAndNegativeSpeedSums) {
  TestEnemy* enemy = SpawnEnemy({0, 0, 0});
  auto* mover = enemy->GetComponent<TestMover>();
  mover->dirX = 1;
  engine::Engine::Step(kFrame);
  EXPECT_FLOAT_EQ(enemy->Rigidbody()->velocity().x, 300);

  // A charge keeps its direction whatever the source says.
  enemy->MoveLocked = true;
  // The reversed source is ignored while the lock holds; the speed is still summed each frame, 300
  // + 100 = 400.
  mover->dirX = -1;
  enemy->BonusSpeed = 100;
  engine::Engine::Step(kFrame);
  EXPECT_EQ(enemy->CurrentMovement, (Vector2{1, 0}));
  EXPECT_FLOAT_EQ(enemy->Rigidbody()->velocity().x, 400);

  // A speed sum below zero stands still rather than walking backwards.
  enemy->BonusSpeed = -1000;
  // 300 - 1000 = -700 counts as 0.
  engine::Engine::Step(kFrame);
  EXPECT_FLOAT_EQ(enemy->Rigidbody()->velocity().x, 0);

  enemy->BonusSpeed = 0;
  enemy->MoveLocked = false;
  // Bonus and lock are reset first, so the standstill comes from CanMove alone; the source still
  // asks for (-1, 0).
  enemy->CanMove = false;
  engine::Engine::Step(kFrame);
  EXPECT_EQ(enemy->CurrentMovement, Vector2::zero());
  EXPECT_EQ(enemy->Rigidbody()->velocity(), Vector2::zero());
}

TEST_F(UnitTest, UnitWalksThroughTheArenaByItsVelocity) {
  TestEnemy* enemy = SpawnEnemy({0, 0, 0});
  enemy->GetComponent<TestMover>()->dirY = -1;
  Run(1.0f);
  Vector3 p = enemy->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  // A second at speed 300 covers 300 units. At 60 frames a second one frame is worth 5, which the
  // tolerance of 10 takes in.
  EXPECT_NEAR(p.y, -300, 10);  // one frame of lag between the velocity and the step
}

TEST_F(UnitTest, DecayingSpeedReplacesReleasesAndDecaysByOneAFrameAt60) {
  TestEnemy* enemy = SpawnEnemy();  // speed 300
  enemy->AddDecayingSpeed(-200);
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), -200);
  // What a call does depends on the offset already running. Here it finds -200, which is not below
  // the limit of -240, and leaves -10 instead of a sum of -400.
  enemy->AddDecayingSpeed(-200);
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), -10);

  // Init clears the remaining -10, so the next call starts from zero and its value is taken as it
  // is.
  enemy->Init();
  enemy->AddDecayingSpeed(-250);  // below -240, 80 % of 300
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), -250);
  // The running -250 lies below -240, so this call releases the enemy: the offset becomes 0 and
  // its own -5 is not applied.
  enemy->AddDecayingSpeed(-5);
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), 0);

  stats->Speed = 200;
  enemy->Init();
  // Needed for the new speed of 200 to count. The limit moves to -160, so the same pair of -200
  // calls that left -10 before now ends at 0.
  enemy->InitCurrentStats();
  enemy->AddDecayingSpeed(-200);
  enemy->AddDecayingSpeed(-200);
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), 0);

  // The offset is 0 again, so -200 is taken whole; two frames then bring it to -198.
  enemy->AddDecayingSpeed(-200);
  engine::Engine::Step(kFrame);
  engine::Engine::Step(kFrame);
  EXPECT_NEAR(enemy->DecayingBonusSpeed(), -198, 1e-3);
  enemy->AddDecayingSpeed(50);  // still below -160: released
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), 0);
  enemy->AddDecayingSpeed(50);  // a bonus replaces and decays the same way
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), 50);
  engine::Engine::Step(kFrame);
  EXPECT_NEAR(enemy->DecayingBonusSpeed(), 49, 1e-3);
}

TEST_F(UnitTest, DeathRunsUnitDeadActionsAtOnceAndDeadActionsAtTheEndOfTheAnimation) {
  TestEnemy* enemy = SpawnEnemy();
  enemy->gameObject()->SetName("Imp");
  auto* first = engine::GameObject::Create("First")->AddComponent<Listener>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Listener>();
  auto* gone = engine::GameObject::Create("Gone")->AddComponent<Listener>();
  std::vector<std::string> order;
  enemy->AddUnitDead([&](Unit*) { order.push_back("first"); });
  enemy->AddUnitDead(gone, &Listener::OnUnitDead);
  enemy->AddUnitDead([&](Unit*) { order.push_back("second"); });
  enemy->AddUnitDead(second, &Listener::OnUnitDead);
  enemy->AddUnitDead(second, &Listener::OnUnitDead);
  enemy->RemoveUnitDead(second, &Listener::OnUnitDead);  // the first equal entry
  enemy->AddDeadAction(first, &Listener::OnDead);
  enemy->AddDeadAction(gone, &Listener::OnDead);
  // Destroyed and stepped before the kill, so both lists hold an entry whose listener no longer
  // exists and which has to be passed over.
  engine::Destroy(gone->gameObject());
  engine::Engine::Step(kFrame);

  enemy->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_TRUE(enemy->IsDead);
  EXPECT_FALSE(enemy->BodyCollider()->enabled());
  EXPECT_TRUE(enemy->GetHurtBox()->ColliderIsDisable());
  EXPECT_FALSE(enemy->CanMove);
  EXPECT_FALSE(enemy->GetBurningParticles()->SpreadActive());
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));  // last entry first
  // Two subscriptions less one removal leave a single call.
  EXPECT_EQ(second->heard, (std::vector<std::string>{"unitdead:Imp"}));
  EXPECT_TRUE(first->heard.empty());  // the animation still plays

  // Long enough for the death animation to end, which calls the dead actions and deactivates the
  // object.
  Run(0.55f);
  EXPECT_EQ(first->heard, (std::vector<std::string>{"dead:Imp"}));
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  // The unit-dead callbacks are not run a second time when the animation ends.
  EXPECT_EQ(order.size(), 2u);
}

// A burning unit's visual stops at its death, and its death animation's
// event (called by name) stops the emitter and the spread again.
TEST_F(UnitTest, DeathAndTheBurnSpreadEventStopTheBurnVisual) {
  TestEnemy* enemy = SpawnEnemy();
  BurningParticles* visual = enemy->GetBurningParticles();
  ASSERT_NE(visual, nullptr);
  ASSERT_TRUE(visual->Particle);
  enemy->ApplyBurning(BurningData(1.0f, 1.0f, 10, 1, BurningType::ELEMENTAL));
  ASSERT_TRUE(visual->Particle->isEmitting());
  ASSERT_TRUE(visual->SpreadActive());
  enemy->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_FALSE(visual->Particle->isEmitting());
  EXPECT_FALSE(visual->SpreadActive());

  TestEnemy* other = SpawnEnemy();
  other->ApplyBurning(BurningData(1.0f, 1.0f, 10, 1, BurningType::ELEMENTAL));
  ASSERT_TRUE(other->GetBurningParticles()->SpreadActive());
  // Found by its text, so the method must stay registered under exactly this name. It stops the
  // visual without killing the unit, as the last check shows.
  EXPECT_TRUE(engine::TypeRegistry::Call(*other, "DeactivateBurningSpread"));
  EXPECT_FALSE(other->GetBurningParticles()->Particle->isEmitting());
  EXPECT_FALSE(other->GetBurningParticles()->SpreadActive());
  EXPECT_FALSE(other->IsDead);
}

TEST_F(UnitTest, DeadActionsAreRemovedByTheirLastSubscription) {
  TestEnemy* enemy = SpawnEnemy();
  auto* listener = engine::GameObject::Create("L")->AddComponent<Listener>();
  enemy->AddDeadAction(listener, &Listener::OnDead);
  enemy->AddDeadAction(listener, &Listener::OnDead);
  enemy->RemoveDeadAction(listener, &Listener::OnDead);
  // Called directly in place of the animation's end: it runs the dead actions and deactivates the
  // object, so neither damage nor waiting is needed.
  enemy->DeathAniamtionFinished();
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

// The unit-dead list takes out the first equal entry, the dead actions the
// last equal subscription: with one listener between two equal entries the
// order in which the survivors are called tells which one went.
TEST_F(UnitTest, EachDeathListTakesOutItsOwnEqualEntry) {
  // A plain struct without an engine object. Both recorders write to one journal, which shows the
  // order of calls across the two of them and across both lists.
  struct Recorder {
    std::vector<std::string>* journal;
    std::string label;
    void OnUnitDead(Unit*) { journal->push_back("unitdead:" + label); }
    void OnDead(Entity*) { journal->push_back("dead:" + label); }
  };
  std::vector<std::string> journal;
  // Passed to the lists by address, so both have to outlive the last Run.
  Recorder a{&journal, "a"}, x{&journal, "x"};
  TestEnemy* enemy = SpawnEnemy();
  enemy->AddUnitDead(&a, &Recorder::OnUnitDead);
  enemy->AddUnitDead(&x, &Recorder::OnUnitDead);
  enemy->AddUnitDead(&a, &Recorder::OnUnitDead);
  enemy->RemoveUnitDead(&a, &Recorder::OnUnitDead);  // leaves x, a
  enemy->AddDeadAction(&a, &Recorder::OnDead);
  enemy->AddDeadAction(&x, &Recorder::OnDead);
  enemy->AddDeadAction(&a, &Recorder::OnDead);
  enemy->RemoveDeadAction(&a, &Recorder::OnDead);  // leaves a, x

  enemy->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  // The entries x, a are called backwards, a then x. Had the removal taken the last entry, a, x
  // would be left and x would be called first.
  EXPECT_EQ(journal, (std::vector<std::string>{"unitdead:a", "unitdead:x"}));  // from the last entry
  Run(0.55f);
  // Dead actions run forwards: a, x gives a then x. Had the first subscription gone, x, a would be
  // left and x would come first.
  EXPECT_EQ(journal, (std::vector<std::string>{"unitdead:a", "unitdead:x", "dead:a", "dead:x"}));
}

TEST_F(UnitTest, APooledUnitTakenAgainKeepsNothingOfItsLastLife) {
  TestEnemy* enemy = SpawnEnemy();  // 15 health
  enemy->CanDropLoot = false;       // a clean-up's kill drops nothing
  enemy->ApplyBurning(BurningData(1.0f, 2.0f, 10, 0, BurningType::ELEMENTAL));
  ASSERT_TRUE(enemy->BurningData.has_value());
  // These three values, the burn and the knockback below are leftovers that the next life must not
  // inherit.
  enemy->MoveLocked = true;
  enemy->BonusSpeed = 40;
  enemy->CurrentMovement = {1, 0};
  HitBox* hit = MakeHitBox({500, 500, 0}, 1);
  hit->SetKnockBack({0, 1}, 3);
  enemy->TakeDamage(100, hit, false, false, nullptr, 1, false);  // killed while burning
  ASSERT_TRUE(enemy->IsDead);
  Run(0.55f);  // end of the death animation: back in the pool
  ASSERT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_TRUE(enemy->BurningData.has_value());  // a death leaves the burn record

  // Together the two calls start a new life: the object is active again, flags and colliders are
  // restored, and health is back at 15.
  enemy->Init();
  enemy->InitCurrentStats();
  EXPECT_FALSE(enemy->IsDead);
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  EXPECT_FALSE(enemy->BurningData.has_value());
  EXPECT_FALSE(enemy->MoveLocked);
  EXPECT_EQ(enemy->BonusSpeed, 0);
  EXPECT_EQ(enemy->KnockbackVector(), Vector2::zero());
  EXPECT_EQ(enemy->FlashTime(), 0.0f);
  EXPECT_EQ(enemy->CurrentMovement, Vector2::zero());
  EXPECT_TRUE(enemy->BodyCollider()->enabled());
  EXPECT_FALSE(enemy->GetHurtBox()->ColliderIsDisable());
  EXPECT_TRUE(enemy->CanMove);
  EXPECT_TRUE(enemy->CanDropLoot);

  // The reused enemy burns again: its new fire ticks.
  enemy->ApplyBurning(BurningData(1.0f, 2.0f, 10, 0, BurningType::ELEMENTAL));
  // With a tick each 0.5 s, ticks fall at 0.5 and 1.0 s; the extra 0.05 s keeps the second clear
  // of the edge. Each costs 2 health, so 11 are left.
  Run(1.05f);
  EXPECT_EQ(enemy->CurrentStats.health, 15 - 2 * 2);
}

TEST_F(UnitTest, InitStopsABurnTimerStillRunning) {
  TestEnemy* enemy = SpawnEnemy();  // 15 health
  enemy->ApplyBurning(BurningData(1.0f, 1.0f, 10, 0, BurningType::ELEMENTAL));
  // Shorter than one tick, so the first burn has cost no health yet when Init comes.
  Run(0.2f);
  enemy->Init();  // taken again without going inactive (a clean-up)
  enemy->ApplyBurning(BurningData(1.0f, 1.0f, 10, 0, BurningType::ELEMENTAL));
  Run(1.05f);
  // A surviving first timer would tick 0.3 and 0.8 s into this run, besides the new one at 0.5 and
  // 1.0 s, and leave 11 instead of 13.
  EXPECT_EQ(enemy->CurrentStats.health, 15 - 2);  // one timer: two ticks, not four
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

using engine::GameObject;

// A turret-like entity that hears the animator leaving a state.
class HearingEntity : public Entity {
 public:
  // Names in the order of the calls, so a hook that reports twice shows up as well.
  std::vector<std::string> finished;
  void OnAnimationFinished(std::string name) override { finished.push_back(name); }
};

TEST_F(UnitTest, AnimationEventTellsTheEntityAboveTheAnimatorWhenItsStateIsLeft) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Rise", engine::AnimatorParameterType::Trigger);
  controller->AddState("Death", nullptr);
  controller->AddState("Idle", nullptr);
  controller->AddTransition("Death", "Idle").When("Rise");
  // The hook is given as a function that makes a new one at each call, with its field already set.
  controller->AddStateHook("Death", [] {
    auto hook = std::make_unique<AnimationEvent>();
    // The entity is told this text and not the name of the state: leaving Death reports "Spawned".
    hook->ExitStateName = "Spawned";
    return hook;
  });
  GameObject* root = GameObject::Create("Turret");
  auto* entity = root->AddComponent<HearingEntity>();
  // The animator sits on a child while the entity is on the root, so the hook has to look for its
  // listener up the hierarchy.
  auto* animator = GameObject::Create("Body", root->transform())->AddComponent<engine::Animator>();
  animator->SetController(controller);
  // The animator starts in Death, the first state added, so the trigger can take it to Idle within
  // one step.
  animator->SetTrigger("Rise");
  animator->Step(kFrame);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(entity->finished, (std::vector<std::string>{"Spawned"}));
}

// The same hook named in a controller document, with its field; the default
// name for an entry without fields; a wrong-typed field logged with its file.
TEST_F(UnitTest, AnimationEventHooksAreNamedInControllerDocuments) {
  engine::Resources::SetRoot(TestFixtureDir() + "/assets/hooks");
  engine::LogCapture log;
  auto controller = engine::AnimatorController::Load("Animators/Rising");
  // A field of the wrong type is logged, yet the controller still loads and its hooks still work.
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Animators/Rising.json: states[1].hooks[0].ExitStateName"));
  GameObject* root = GameObject::Create("Turret");
  auto* entity = root->AddComponent<HearingEntity>();
  auto* animator = GameObject::Create("Body", root->transform())->AddComponent<engine::Animator>();
  animator->SetController(controller);
  animator->SetTrigger("Rise");
  animator->Step(kFrame);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Leaving the first state reports twice: by the name set in the document, then by the default
  // "Death" of the entry without fields.
  EXPECT_EQ(entity->finished, (std::vector<std::string>{"Spawned", "Death"}));
  animator->Play("Death");  // leaving Idle: its hook kept the default name
  // The added "Death" is the default name of Idle's hook, whose own field was rejected; that it
  // equals the state being entered has no bearing on it.
  EXPECT_EQ(entity->finished, (std::vector<std::string>{"Spawned", "Death", "Death"}));
}

}  // namespace
}  // namespace combat_test
