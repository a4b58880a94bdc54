/*
 * Exercises the projectile pool, the kinds of shot and the explosions, from firing through hits
 * and retirement to reuse. Tests fire through WeaponService or take a shot from the pool, then
 * either call the hit callbacks directly or step the engine until colliders meet, and read back
 * the shot, the pool's counts and the units' health. The fixture stubs aiming, arena colour and
 * the viewport, and scripted random values settle what would otherwise vary. Since the pool hands
 * out the same objects again, several tests keep an old pointer to compare with a later shot. A
 * derived fixture at the end repeats the setup with the shipped data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CombatLinks.h"
#include "combat/projectiles/EnemyProjectile.h"
#include "combat/projectiles/Pivot.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/PlayerProjectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/HurtBox.h"
#include "combat/units/ProjectilesOnHit.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/tick/UpdateManager.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"

namespace combat_test {
namespace {

using engine::Random;
using engine::Vector2;
using engine::Vector3;

// The enemy a bounce or an aimed extra shot turns to; none by default.
engine::GameObject* aimAt = nullptr;
// Written by the aiming stub with the object it was asked to leave out, so a test can check that a
// shooter is not its own target.
engine::GameObject* lastIgnored = nullptr;

// GoogleTest builds a new fixture for each test, so changes to stats and pool do not carry over.
// The two namespace-level pointers do outlive a test, which is why SetUp resets them.
class ProjectilesTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    aimAt = nullptr;
    lastIgnored = nullptr;
    // The first stub ignores the spawner it is given and answers with aimAt, where null means that
    // no enemy is left. The second returns a fixed colour that the explosion test compares with
    // the smoke.
    CombatLinks::Install(
        [](const engine::Ref<EntitySpawnerManager>&, engine::GameObject* ignore) {
          lastIgnored = ignore;
          return aimAt;
        },
        [] {
          return engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
        });
    // Everything is in view unless a test narrows it.
    ExtensionsProviders::WorldToViewportPoint = [](const Vector3&) { return Vector3{0.5f, 0.5f, 0}; };
    engine::GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->DefaulPlayerProjectile = engine::Template::Load("Templates/Shot");
    pool->DefaultExplosionTemplate = engine::Template::Load("Templates/Blast");
    pool->CreateCache(scenes);
    // At 600 units a second a shot covers 10 units a frame, a figure several tests count on. The
    // range of 5000 is then over eight seconds away, and a crit chance of 0 keeps hits plain
    // unless a test changes it.
    stats.ProjectileSpeed = 600;
    stats.maxRange = 5000;
    stats.damage = 10;
    stats.critChance = 0.0f;
  }
  // The viewport hook is static and would outlive this fixture, so it is cleared for whatever test
  // runs next.
  void TearDown() override { ExtensionsProviders::WorldToViewportPoint = nullptr; }

  // Fires with the fixture's current stats and a knockback direction of (1, 0). The result is null
  // when the pool drops the shot, and also when the template's projectile is not a
  // PlayerProjectile, so tests using unusual templates check it first.
  PlayerProjectile* Fire(float rotation = 0.0f, Vector2 at = {}, const std::vector<Effect*>* effects = nullptr) {
    return dynamic_cast<PlayerProjectile*>(
        WeaponService::SpawnProjectile(rotation, stats, at, {1, 0}, false, effects, nullptr));
  }
  // A view 100 units wide from x = 0.
  static void NarrowView() {
    // A shot at x = 150 maps to 1.5, outside the 0 to 1 range that counts as in view, while x = 50
    // maps to 0.5. The fixed y means that height never takes a shot out of view.
    ExtensionsProviders::WorldToViewportPoint = [](const Vector3& p) { return Vector3{p.x / 100.0f, 0.5f, 0}; };
  }
  // The smoke argument is the particle count before scaling: a scale of 1.5 with 40 ends as a
  // burst of 60.
  ExplodingEffect Blast(float scale, int smoke) {
    ExplodingEffect effect;
    effect.Scale = scale;
    effect.BaseSmokeAmount = smoke;
    return effect;
  }

  CacheSceneRegistry scenes;
  ProjectilesPool* pool = nullptr;
  RangedWeaponStats stats;
};

// ---- the pool ----------------------------------------------------------------

TEST_F(ProjectilesTest, AShotWithoutATemplateUsesTheDefaultAndAReturnedOneIsReusedBeforeANewCopy) {
  PlayerProjectile* a = Fire();
  PlayerProjectile* b = Fire();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->ProjectileTemplate, pool->DefaulPlayerProjectile);
  EXPECT_EQ(a->gameObject()->scene(), pool->ProjectilesScene());
  EXPECT_EQ(pool->UsingProjectiles().size(), 2u);

  a->SetTobeDisabled();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 1);
  EXPECT_EQ(pool->UsingProjectiles().size(), 1u);

  // One shot is idle here, so c takes it and d finds the queue empty and needs a new copy. That
  // makes three copies (a, b, d) and one reuse for four shots.
  PlayerProjectile* c = Fire();
  PlayerProjectile* d = Fire();
  EXPECT_EQ(c, a);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  EXPECT_EQ(pool->ProjectilesMade(), 3);
  EXPECT_EQ(pool->ProjectilesReused(), 1);

  // Oldest first, through more returns than the queue first had room for.
  std::vector<PlayerProjectile*> out{c, d, b};
  // Nothing is idle when this loop starts, so it adds 20 new copies to the 3 in flight, giving 23.
  // All are returned before any is fired again; a pool that gave back the latest first would fail
  // at the first comparison, and one that lost entries while growing would push the count above
  // 23.
  for (int i = 0; i < 20; ++i) out.push_back(Fire());
  for (PlayerProjectile* p : out) p->SetTobeDisabled();
  for (PlayerProjectile* p : out) EXPECT_EQ(Fire(), p);
  EXPECT_EQ(pool->ProjectilesMade(), 23);
}

TEST_F(ProjectilesTest, AReusedProjectileCarriesNoKillListenerNoPayloadAndNoOldIgnoreList) {
  // The payload's value arrives on the hit box as Number, so the first shot is checked to carry it
  // before the test looks for its absence.
  ProjectilesOnHitEffect payload;
  payload.value = 3;
  payload.AutoTargetEnemy = true;
  std::vector<Effect*> effects{&payload};
  PlayerProjectile* first = Fire(0, {}, &effects);
  ASSERT_TRUE(first->HitBox()->ProjectilesOnHit);
  EXPECT_EQ(first->HitBox()->ProjectilesOnHit->Number, 3);
  EXPECT_TRUE(first->HitBox()->ProjectilesOnHit->AutoTargetEnemy);
  // A listener and an ignored unit are attached by hand so that the next use of this shot has
  // something to lose. Left in place, the old weapon would hear of kills by someone else's shot,
  // and the ignored unit could not be hit by it.
  auto* listener = engine::GameObject::Create("Weapon")->AddComponent<Listener>();
  first->HitBox()->OnKilledThins.Add(listener, &Listener::OnKilled);
  first->HitBox()->IgnoredObjects.push_back(SpawnEnemy({900, 900, 0}));
  first->SetTobeDisabled();

  // Fired without effects, so a payload found now could only come from the shot's previous use.
  PlayerProjectile* again = Fire();
  ASSERT_EQ(again, first);
  EXPECT_FALSE(again->HitBox()->OnKilledThins.HasSubscriptions());
  EXPECT_FALSE(again->HitBox()->ProjectilesOnHit);
  EXPECT_TRUE(again->HitBox()->IgnoredObjects.empty());
}

TEST_F(ProjectilesTest, ASpawnedShotFliesAlongItsRotationWithItsOwnCopyOfTheStats) {
  stats.knockback = 7;
  stats.effectScale = 0.5f;
  stats.critChance = 0.25f;
  stats.critDamage = 2.0f;
  stats.Piercing = 2;
  // A rotation of 90 degrees turns speed 600 into (0, 600). The comparison allows a small error
  // because the cosine of 90 degrees is not exactly zero in floating point.
  PlayerProjectile* p = Fire(90.0f, {10, 20});
  EXPECT_NEAR(p->Velocity().x, 0.0f, 1e-3f);
  EXPECT_NEAR(p->Velocity().y, 600.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p->transform()->localEulerZ(), 90.0f);
  EXPECT_EQ(p->transform()->position(), (Vector3{10, 20, 0}));
  EXPECT_EQ(p->SpawnPosition, (Vector3{10, 20, 0}));
  HitBox* hit = p->HitBox();
  EXPECT_EQ(hit->Damage, 10);
  EXPECT_FLOAT_EQ(hit->Crit_chance, 0.25f);
  EXPECT_FLOAT_EQ(hit->Crit_damage, 2.0f);
  EXPECT_EQ(hit->Knockback_direction, (Vector2{1, 0}));
  EXPECT_FLOAT_EQ(hit->Knockback_amount, 7.0f);
  EXPECT_FLOAT_EQ(hit->Effect_scale, 0.5f);
  EXPECT_FALSE(hit->From);
  // The source stats change after firing. The shot must keep its 2 piercings, or a weapon upgrade
  // would alter shots already in the air.
  stats.Piercing = 0;
  EXPECT_EQ(p->WeaponStats.Piercing, 2);

  // Half a second at 600 units a second adds 300 to the starting height of 20.
  Run(0.5f);
  EXPECT_NEAR(p->transform()->position().y, 20.0f + 300.0f, 1.0f);
}

// ---- hits: piercing, bouncing, retiring --------------------------------------

TEST_F(ProjectilesTest, EachHitPiercesBouncesOrRetiresWithTheDamageFallingAtEachStep) {
  // Each step multiplies the damage by one minus its reduction and drops the fraction: 10 becomes
  // 7, then 4.9 becomes 4. A positive damage does not fall below 1, while 0 stays 0. Bounces are
  // spent before piercings, so 10 halves to 5, and 3.5 then becomes 3.
  struct Case {
    const char* name;
    int damage, piercing, bounce;
    std::vector<int> damageAfter;  // after each hit while flying; then one more hit retires it
  };
  const std::vector<Case> cases = {
      {"piercing 2 at 0.3", 10, 2, 0, {7, 4}}, {"damage 1 stays 1", 1, 2, 0, {1, 1}},
      {"damage 0 stays 0", 0, 1, 0, {0}},      {"bounce first, then pierce", 10, 1, 1, {5, 3}},
      {"no piercing", 10, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stats.damage = c.damage;
    stats.Piercing = c.piercing;
    stats.Bounce = c.bounce;
    stats.PiercingDmgReduction = 0.3f;
    stats.BounceDmgReduction = 0.5f;
    // The previous case retired its shot, so this call hands the same object out again; damage or
    // charges left over from that case would show up in the expected numbers.
    PlayerProjectile* p = Fire();
    std::vector<TestEnemy*> hitUnits;
    for (int expected : c.damageAfter) {
      TestEnemy* unit = SpawnEnemy({900, 900, 0});
      hitUnits.push_back(unit);
      // The callback is called directly, so the shot need not touch the unit and the engine adds
      // no hits of its own.
      p->OnHitBoxHitSomething(unit);
      EXPECT_FALSE(p->IsRetired());
      EXPECT_EQ(p->GetDamage(), expected);
    }
    // All bounces and piercings are used up by now, so this hit retires the shot. With no piercing
    // and no bounce to begin with, it is the shot's first hit.
    p->OnHitBoxHitSomething(SpawnEnemy({900, 900, 0}));
    EXPECT_TRUE(p->IsRetired());
    // Every unit it hit was spared from then on, until it was retired.
    EXPECT_TRUE(p->HitBox()->IgnoredObjects.empty());
  }
}

TEST_F(ProjectilesTest, ABounceTurnsTowardARandomEnemyKeepsItsSpeedAndDropsRangeAndKnockback) {
  stats.Bounce = 2;
  stats.knockback = 9;
  PlayerProjectile* p = Fire(0.0f, {0, 0});
  engine::GameObject* target = engine::GameObject::Create("Target");
  // From (0, 0) to (100, 100) is 45 degrees, so each velocity component is 600 divided by the
  // square root of 2, about 424.3.
  target->transform()->SetPosition({100, 100, 0});
  aimAt = target;
  TestEnemy* unit = SpawnEnemy({900, 900, 0});
  p->OnHitBoxHitSomething(unit);
  EXPECT_NEAR(p->Velocity().x, 600.0f / std::sqrt(2.0f), 0.01f);
  EXPECT_NEAR(p->Velocity().y, 600.0f / std::sqrt(2.0f), 0.01f);
  EXPECT_NEAR(p->transform()->localEulerZ(), 45.0f, 1e-3f);
  // The old range was measured from the firing point and would cut the new path short, so the
  // bounce replaces it with a distance the shot won't reach in play.
  EXPECT_EQ(p->WeaponStats.maxRange, 99999);
  EXPECT_FLOAT_EQ(p->HitBox()->Knockback_amount, 0.0f);
  EXPECT_EQ(p->HitBox()->Knockback_direction, (Vector2{0, 0}));
  ASSERT_EQ(p->HitBox()->IgnoredObjects.size(), 1u);
  EXPECT_EQ(p->HitBox()->IgnoredObjects[0].get(), unit);

  // No enemy left: a random whole degree.
  aimAt = nullptr;
  TestEnemy* second = SpawnEnemy({900, 900, 0});
  // The drawn degree may be negative. The stored angle is -120 + 360 = 240, and the velocity along
  // x is 600 times the cosine, which is -300.
  Random::Script({-120});
  p->OnHitBoxHitSomething(second);
  EXPECT_NEAR(p->transform()->localEulerZ(), 240.0f, 1e-3f);  // kept in [0, 360)
  EXPECT_NEAR(p->Velocity().x, 600.0f * std::cos(-120.0f * 3.14159265f / 180.0f), 0.01f);
}

// An effect's value is its number of charges. Each critical hit takes one charge from every effect
// the shot still carries and adds one bounce or piercing; an effect at zero charges is removed
// from the hit box.
TEST_F(ProjectilesTest, CriticalHitChargesAreSpentFromTheProjectilesOwnCopies) {
  Effect bounceOnCrit, pierceOnCrit;
  bounceOnCrit.Key = "effect_bounce_on_crit";
  bounceOnCrit.value = 2;
  pierceOnCrit.Key = "effect_pierce_on_crit";
  pierceOnCrit.value = 1;
  std::vector<Effect*> effects{&bounceOnCrit, &pierceOnCrit};
  PlayerProjectile* p = Fire(0, {}, &effects);
  TestEnemy* unit = SpawnEnemy({900, 900, 0});

  p->OnHitboxCriticallyHitSomething(unit);
  EXPECT_EQ(p->WeaponStats.Bounce, 1);
  EXPECT_EQ(p->WeaponStats.Piercing, 1);
  EXPECT_EQ(p->HitBox()->Effects.size(), 1u);  // the pierce charge ran out
  // The second critical hit finds just the bounce effect, takes its last charge and leaves the
  // list empty, so the third one changes nothing.
  p->OnHitboxCriticallyHitSomething(unit);
  EXPECT_EQ(p->WeaponStats.Bounce, 2);
  EXPECT_TRUE(p->HitBox()->Effects.empty());
  p->OnHitboxCriticallyHitSomething(unit);
  EXPECT_EQ(p->WeaponStats.Bounce, 2);
  // The card's own effects are untouched, and the next shot starts full.
  EXPECT_EQ(bounceOnCrit.value, 2);
  EXPECT_EQ(pierceOnCrit.value, 1);
  // The first shot used up its charges, yet this one starts with 2 bounces again, because the shot
  // spends copies and not the effects passed in.
  PlayerProjectile* next = Fire(0, {}, &effects);
  ASSERT_EQ(next->HitBox()->Effects.size(), 2u);
  EXPECT_EQ(next->HitBox()->Effects[0]->value, 2);
}

TEST_F(ProjectilesTest, ACriticalHitThatGrantsABounceBouncesThatSameHit) {
  Effect bounceOnCrit;
  bounceOnCrit.Key = "effect_bounce_on_crit";
  bounceOnCrit.value = 1;
  std::vector<Effect*> effects{&bounceOnCrit};
  stats.critChance = 1.0f;
  // A critical multiplier of 1 leaves the damage at 10, so the health check does not depend on the
  // critical hit.
  stats.critDamage = 1.0f;
  PlayerProjectile* p = Fire(0, {}, &effects);
  TestEnemy* unit = SpawnEnemy({900, 900, 0});
  Random::Script({0.5, 0.0});  // no dodge, critical
  // The critical hit must be handled before the ordinary one. The granted bounce is then there to
  // be spent at once: Bounce goes from 0 to 1 and back to 0, and the damage drops to 5 for the
  // next target. In the other order the shot, with nothing left to spend, would retire.
  unit->OnHurtBoxAreaEntered(p->HitBox());
  EXPECT_EQ(unit->CurrentStats.health, 15 - 10);
  EXPECT_FALSE(p->IsRetired());
  EXPECT_EQ(p->WeaponStats.Bounce, 0);
  EXPECT_EQ(p->WeaponStats.maxRange, 99999);
  EXPECT_EQ(p->GetDamage(), 5);
}

// ---- retirement by range, by leaving the view, with the owner ---------------

TEST_F(ProjectilesTest, AShotIsRetiredOnceBeyondItsRangePlusAHundredButNeverAfterABounce) {
  stats.maxRange = 400;
  PlayerProjectile* p = Fire(0.0f, {0, 0});
  // Turns true if a frame ends with the shot beyond 500 units and still flying, which would mean
  // that the limit was missed.
  bool retiredInside = false;
  // The limit is 400 + 100 = 500. The bound of 600 ends the loop even if the shot is never
  // retired.
  while (!p->IsRetired() && p->transform()->position().x < 600.0f) {
    engine::Engine::Step(kFrame);
    if (p->IsRetired()) break;
    retiredInside = retiredInside || p->transform()->position().x > 500.0f + 1e-3f;
  }
  EXPECT_TRUE(p->IsRetired());
  EXPECT_FALSE(retiredInside);
  EXPECT_GT(p->transform()->position().x, 500.0f);
  // The range is checked once a frame, so the shot may overshoot by up to one frame's travel of 10
  // units.
  EXPECT_LT(p->transform()->position().x, 500.0f + 10.0f + 1e-3f);

  stats.Bounce = 1;
  PlayerProjectile* bounced = Fire(0.0f, {0, 0});
  // No target is set, so the bounce draws its direction. A degree of 0 keeps the shot going
  // straight out along x, past the old limit of 500.
  Random::Script({0});
  bounced->OnHitBoxHitSomething(SpawnEnemy({900, 900, 0}));
  Run(2.0f);  // 1,200 units
  EXPECT_FALSE(bounced->IsRetired());
}

TEST_F(ProjectilesTest, AShotThatLeftTheViewIsRetiredThreePointFiveSecondsLaterEvenIfItCameBack) {
  NarrowView();
  // A shot with no speed stays where the test puts it, so its position alone decides whether it is
  // in view.
  stats.ProjectileSpeed = 0;
  PlayerProjectile* p = Fire(0.0f, {150, 0});
  Run(0.1f);
  EXPECT_TRUE(p->IsHiding());
  p->transform()->SetPosition({50, 0, 0});  // back in view
  // The clock started when the shot left the view and does not stop on its return: about 3.4
  // seconds have passed here, and about 3.6 after the next run, on either side of 3.5.
  Run(3.3f);
  EXPECT_FALSE(p->IsRetired());
  Run(0.2f);
  EXPECT_TRUE(p->IsRetired());
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 1);

  // Reused, it starts in view with no timer running.
  PlayerProjectile* again = Fire(0.0f, {50, 0});
  ASSERT_EQ(again, p);
  EXPECT_FALSE(again->IsHiding());
  // Four seconds is longer than the whole delay, so a timer left from the previous use would have
  // retired the shot by now.
  Run(4.0f);
  EXPECT_FALSE(again->IsRetired());
}

TEST_F(ProjectilesTest, AShotGoesWithItsOwnerAndAnEarlierRetirementLeavesTheOwnersList) {
  TestEnemy* shooter = SpawnEnemy({900, 900, 0});
  Projectile* p = pool->DequeueProjectile(nullptr);
  p->InitData({100, 0}, {0, 0}, nullptr, shooter);
  // Passing the owner to InitData is not relied on for this: the death callback is added
  // separately, here by the test.
  shooter->AddUnitDead(p, &Projectile::OnEntityDied);
  // A hundred damage is far above the enemy's health of 15, so it dies and its death callbacks
  // run.
  shooter->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_TRUE(p->IsRetired());

  // Retired first, then reused by someone else: the old owner's death leaves it be.
  TestEnemy* other = SpawnEnemy({900, 900, 0});
  Projectile* q = pool->DequeueProjectile(nullptr);
  ASSERT_EQ(q, p);
  q->InitData({100, 0}, {0, 0}, nullptr, other);
  other->AddUnitDead(q, &Projectile::OnEntityDied);
  // Retiring must also take the shot off its owner's death list. The pool's one idle shot is
  // handed out again just below, and a callback left behind would retire it when the former owner
  // dies.
  q->SetTobeDisabled();
  Projectile* reused = pool->DequeueProjectile(nullptr);
  reused->InitData({100, 0}, {0, 0}, nullptr, nullptr);
  other->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_FALSE(reused->IsRetired());
}

// ---- the faults ----------------------------------------------------------------

TEST_F(ProjectilesTest, AShotEnteringTwoHurtBoxesInOneStepHurtsOneAndIsQueuedOnce) {
  // The two units stand 10 units either side of a motionless shot, so it touches both in the same
  // step.
  TestEnemy* left = SpawnEnemy({-10, 0, 0});
  TestEnemy* right = SpawnEnemy({10, 0, 0});
  stats.ProjectileSpeed = 0;
  PlayerProjectile* p = Fire(0.0f, {0, 0});
  Run(0.1f);
  EXPECT_TRUE(p->IsRetired());
  // Which unit is hit first is left open, so the test adds up both losses: 10 in total means one
  // hit, 20 would mean two.
  EXPECT_EQ((15 - left->CurrentStats.health) + (15 - right->CurrentStats.health), 10);
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 1);
  // A second retirement is no second return either.
  p->SetTobeDisabled();
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 1);
  // A shot queued twice would be handed out by both of these calls, and two users would then steer
  // one object.
  EXPECT_EQ(Fire(), p);
  EXPECT_NE(Fire(), p);
}

TEST_F(ProjectilesTest, AHurtBoxIgnoresAHitBoxWhoseColliderIsOffOrGone) {
  TestEnemy* unit = SpawnEnemy({0, 0, 0});
  HurtBox* hurt = unit->gameObject()->GetComponentInChildren<HurtBox>();
  HitBox* hit = MakeHitBox({0, 0, 0}, 4);
  auto* collider = hit->GetComponent<engine::CircleCollider2D>();
  hit->DisableCollider();
  // Calling the handler directly tests its own check, without relying on the physics step to
  // withhold the contact.
  hurt->OnTriggerEnter2D(*collider);
  EXPECT_EQ(unit->CurrentStats.health, 15);
  hit->EnableCollider();
  // The collider is enabled again here, but its object is inactive, which must count as off too.
  hit->gameObject()->SetActive(false);
  hurt->OnTriggerEnter2D(*collider);
  EXPECT_EQ(unit->CurrentStats.health, 15);
  hit->gameObject()->SetActive(true);
  // The same call does hurt once collider and object are both on, which shows that the two earlier
  // results came from the checks and not from a broken setup.
  hurt->OnTriggerEnter2D(*collider);
  EXPECT_EQ(unit->CurrentStats.health, 15 - 4);
}

TEST_F(ProjectilesTest, AShotAtSixThousandUnitsASecondHitsTheUnitItCrosses) {
  TestEnemy* unit = SpawnEnemy({650, 0, 0});
  unit->gameObject()->GetComponentInChildren<HurtBox>()->GetComponent<engine::CircleCollider2D>()->SetRadius(12);
  // The shot moves 100 units a frame, so frames end at 600 and 700 and pass over the unit at 650.
  // At 50 units away it never overlaps the combined radii of 17 at the end of a frame, so the hit
  // has to be found along the path between positions.
  stats.ProjectileSpeed = 6000;
  PlayerProjectile* p = Fire(0.0f, {0, 0});
  std::vector<float> seen;  // where the shot stood after each frame
  // Twelve frames would carry the shot to 1,200, well past the unit, so a miss ends the loop and
  // fails the checks below.
  for (int i = 0; i < 12 && !p->IsRetired(); ++i) {
    engine::Engine::Step(kFrame);
    seen.push_back(p->transform()->position().x);
  }
  for (float x : seen) EXPECT_GT(std::abs(x - 650.0f), 12.0f + 5.0f);  // never standing on it
  EXPECT_TRUE(p->IsRetired());
  EXPECT_EQ(unit->CurrentStats.health, 15 - 10);
}

// ---- kinds -------------------------------------------------------------------

TEST_F(ProjectilesTest, ADelayedShotHitsNothingUntilItsDelayIsOver) {
  // The delay is what the random source returns, and framesOff is the number of steps before the
  // collider comes on: a delay of 3.0 takes three steps.
  struct Case {
    double delay;
    int framesOff;
  };
  for (const Case c : {Case{3.0, 3}, Case{0.0, 0}}) {
    SCOPED_TRACE(c.delay);
    stats.ProjectileScene = "Templates/DelayedShot";
    stats.ProjectileSpeed = 0;
    // The shot draws its delay while it is being fired, so the script has to be set first.
    Random::Script({c.delay});
    auto* p = dynamic_cast<DelayedPlayerProjectile*>(Fire());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->HitBox()->ColliderIsDisabled());
    for (int i = 0; i < c.framesOff; ++i) {
      engine::Engine::Step(kFrame);
      if (i + 1 < c.framesOff) {
        EXPECT_TRUE(p->HitBox()->ColliderIsDisabled());
      }
    }
    // Even a delay of 0 starts with the collider off and needs one step to turn it on, as the
    // check right after firing showed.
    if (c.framesOff == 0) engine::Engine::Step(kFrame);
    EXPECT_FALSE(p->HitBox()->ColliderIsDisabled());
    // Returned so that the next case gets the same shot again and must find its collider off once
    // more.
    p->SetTobeDisabled();
  }
}

TEST_F(ProjectilesTest, ATasersSecondHitBoxSlowsWithoutDamageAtEveryContact) {
  for (const char* path : {"Templates/Taser", "Templates/DelayedTaser"}) {
    SCOPED_TRACE(path);
    stats.ProjectileScene = path;
    stats.ProjectileSpeed = 0;
    PlayerProjectile* p = Fire(0.0f, {900, 900});
    ASSERT_TRUE(p);
    HitBox* slow = nullptr;
    // The template decides which of the two classes this is, so both casts are tried and the one
    // that succeeds supplies the second hit box.
    if (auto* taser = dynamic_cast<TaserProjectile*>(p)) slow = taser->SlowHitBox.get();
    if (auto* delayed = dynamic_cast<DelayedTaserProjectile*>(p)) slow = delayed->SlowHitBox.get();
    ASSERT_TRUE(slow);
    EXPECT_NE(p->HitBox(), slow);
    EXPECT_FALSE(slow->Deals_damage);
    int slowed = 0;
    // The handler captures a local by reference, so it has to be removed before the loop body
    // ends; otherwise a later event would write to a variable that is gone.
    auto token = EventHelper::onSpeedRemoved.Add([&](Unit*) { ++slowed; });
    TestEnemy* unit = SpawnEnemy({900, 900, 0});
    unit->OnHurtBoxAreaEntered(slow);
    // The same hit box enters twice in a row. A count of 2 shows that the first contact does not
    // put the unit on an ignore list, and the health stays at 15 throughout.
    unit->OnHurtBoxAreaEntered(slow);
    EXPECT_EQ(slowed, 2);
    EXPECT_LT(unit->DecayingBonusSpeed(), 0.0f);
    EXPECT_EQ(unit->CurrentStats.health, 15);
    EventHelper::onSpeedRemoved.Remove(token);
  }
}

TEST_F(ProjectilesTest, AShotWaitingForItsAnimationTakesNoStepsAndASpinningOneTurnsOnlyItsDrawing) {
  stats.ProjectileScene = "Templates/Spinner";
  PlayerProjectile* p = Fire(0.0f, {0, 0});
  Run(0.1f);
  EXPECT_EQ(p->transform()->position(), (Vector3{0, 0, 0}));
  // Until this call the shot neither moves nor spins. Three steps then give 3 x 25 = 75 degrees of
  // spin and 3 x 10 = 30 units along x; y stays at 0 because the spin does not turn the velocity.
  p->EnableUpdate();
  for (int i = 0; i < 3; ++i) engine::Engine::Step(kFrame);
  EXPECT_NEAR(p->transform()->localEulerZ(), 75.0f, 1e-3f);  // 25 degrees a step
  EXPECT_NEAR(p->transform()->position().x, 30.0f, 0.01f);
  EXPECT_NEAR(p->transform()->position().y, 0.0f, 0.01f);
  // Reused: the spin starts over and it waits again.
  p->SetTobeDisabled();
  PlayerProjectile* again = Fire(0.0f, {0, 0});
  ASSERT_EQ(again, p);
  EXPECT_FLOAT_EQ(again->SpinDegrees(), 0.0f);
  Run(0.1f);
  EXPECT_EQ(again->transform()->position(), (Vector3{0, 0, 0}));
}

TEST_F(ProjectilesTest, AnEnemyShotVanishesAtItsFirstHit) {
  auto shotTemplate = engine::Template::Load("Templates/EnemyShot");
  Projectile* p = pool->DequeueProjectile(shotTemplate);
  ASSERT_TRUE(dynamic_cast<EnemyProjectile*>(p));
  p->InitData({0, 0}, {900, 900}, shotTemplate, nullptr);
  p->SetDamage(3, 1, 0, 0, std::nullopt, false);
  SpawnEnemy({900, 900, 0})->OnHurtBoxAreaEntered(p->HitBox());
  EXPECT_TRUE(p->IsRetired());
  // The shot goes back to the queue of the template it was made from, not to that of the default
  // one.
  EXPECT_EQ(pool->IdleProjectileCount(shotTemplate.get()), 1);
}

// Damage grows by a fixed amount per wave and drops the fraction if there is one: 1 + 1.5 x 2 = 4
// in wave 2, 1 + 1.5 x 4 = 7 in wave 4, and the plain 1 in wave 0.
TEST_F(ProjectilesTest, OrbitingShotsDealTheirWavesDamageMoveOutAndRideThePivot) {
  struct Case {
    int wave, damage;
  };
  for (const Case c : {Case{2, 4}, Case{4, 7}, Case{0, 1}}) {
    SCOPED_TRACE(c.wave);
    RunData::GameWave = c.wave;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The holder stays inactive while it is put together, so the fields and the scripted draw are
    // in place by the time activation starts the components.
    holder->SetActive(false);
    engine::GameObject* orbit = engine::GameObject::Create("Orbit", holder->transform());
    orbit->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    orbit->AddComponent<HitBox>();
    auto* shot = orbit->AddComponent<EnemyProjectileRotating>();
    shot->Damage = 1.0f;
    shot->DamageIncreaseEachWave = 1.5f;
    // Equal bounds leave a single possible distance, so the shot must end up about 50 units out.
    shot->MinTargetDistance = shot->MaxTargetDistance = 50;
    auto* pivot = holder->AddComponent<Pivot>();
    pivot->RotationSpeed = 1.0f;
    Random::Script({0.2});  // turns anticlockwise
    holder->SetActive(true);
    EXPECT_EQ(shot->GetDamage(), c.damage);
    EXPECT_FLOAT_EQ(pivot->Direction(), 1.0f);
    // Sixty frames make one second, and a rotation speed of 1 is one radian a second, hence about
    // 57.3 degrees. The pivot's update also moves the shot outwards.
    for (int i = 0; i < 60; ++i) pivot->OnUpdate(kFrame);
    EXPECT_NEAR(shot->transform()->localPosition().x, 50.0f, 2.0f);
    EXPECT_NEAR(holder->transform()->localEulerZ(), 57.29578f, 0.1f);

    // Not set to go on hit: it keeps orbiting; set: only deactivated.
    TestEnemy* unit = SpawnEnemy({900, 900, 0});
    unit->OnHurtBoxAreaEntered(shot->HitBox());
    EXPECT_FALSE(shot->IsRetired());
    shot->DetroyOnHit = true;
    unit->OnHurtBoxAreaEntered(shot->HitBox());
    EXPECT_TRUE(shot->IsRetired());
    EXPECT_FALSE(orbit->activeSelf());
    // This shot belongs to its holder and was not taken from the pool, so retiring it must not
    // involve the pool's list.
    EXPECT_TRUE(pool->UsingProjectiles().empty());

    // Brought back with its enemy, it hurts and can be retired again.
    orbit->SetActive(true);
    // Activation alone must undo the retirement and turn the collider on again, since no pool sets
    // this shot up afresh.
    EXPECT_FALSE(shot->IsRetired());
    EXPECT_FALSE(shot->HitBox()->ColliderIsDisabled());
    unit->OnHurtBoxAreaEntered(shot->HitBox());
    EXPECT_TRUE(shot->IsRetired());
  }
}

// ---- extra shots from a unit ---------------------------------------------------

TEST_F(ProjectilesTest, AnExtraShotGoesAtARandomWholeDegreeOrAtARandomEnemyOtherThanTheShooter) {
  TestEnemy* shooter = SpawnEnemy({0, 0, 0});
  stats.ShootingSounds = {"Sounds/Bang"};
  const auto soundsBefore = audio->QueuedSounds().size();
  // The order of draws matters: choosing a clip uses one even with a single sound in the list. If
  // the direction were drawn first, the shot would leave at 0 degrees.
  Random::Script({0, 37});  // the clip, then the direction
  Projectile* p = WeaponService::ManageSpecialSpawnProjectile(shooter, &stats, false, {}, 0.0f);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->transform()->localEulerZ(), 37.0f, 1e-3f);
  const float r = 37.0f * 3.14159265f / 180.0f;
  // The expected knockback is (1, 1) turned by the shot's angle; at 37 degrees that is about
  // (0.20, 1.40).
  EXPECT_NEAR(p->HitBox()->Knockback_direction.x, std::cos(r) - std::sin(r), 1e-4f);
  EXPECT_NEAR(p->HitBox()->Knockback_direction.y, std::sin(r) + std::cos(r), 1e-4f);
  ASSERT_EQ(audio->QueuedSounds().size(), soundsBefore + 1);
  EXPECT_FLOAT_EQ(audio->QueuedSounds().back().PitchRand, 0.2f);

  // A last argument other than 0 is used as the direction, in radians: 0.5 is about 28.6 degrees.
  // With 0 the direction is chosen at random or by aiming.
  Projectile* given = WeaponService::ManageSpecialSpawnProjectile(shooter, &stats, false, {}, 0.5f);
  EXPECT_NEAR(given->transform()->localEulerZ(), 0.5f * 57.29578f, 1e-3f);

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({0, -80, 0});
  aimAt = target;
  // The target is straight below the shooter, so the angle is 270 and not -90.
  Projectile* aimed = WeaponService::ManageSpecialSpawnProjectile(shooter, &stats, true, {}, 0.0f);
  EXPECT_EQ(lastIgnored, shooter->gameObject());
  EXPECT_NEAR(aimed->transform()->localEulerZ(), 270.0f, 1e-3f);
}

// ---- explosions -----------------------------------------------------------------

TEST_F(ProjectilesTest, AnExplosionsSmokeAndAreaFollowItsEffectAndTheRunsExplosionSize) {
  // Smoke is the scale times the base count with the fraction dropped: 0.5 x 45 = 22.5 gives 22.
  // The area is the scale times one plus the explosion size in percent: 0.5 x 1.2 = 0.6. A size of
  // -95 would give 0.05, which is raised to 0.1. The size leaves the smoke count alone.
  struct Case {
    float scale;
    int baseSmoke, explosionSize;
    int smoke;
    float area;
  };
  const std::vector<Case> cases = {
      {1.5f, 40, 0, 60, 1.5f},   {0.5f, 45, 0, 22, 0.5f},  {1.0f, 40, 50, 40, 1.5f},
      {1.0f, 40, -95, 40, 0.1f}, {0.5f, 40, 20, 20, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " x " << c.baseSmoke << ", size " << c.explosionSize);
    RunData::Effects.SetInt("explosion_size", c.explosionSize);
    ExplodingEffect effect = Blast(c.scale, c.baseSmoke);
    WeaponService::Explode(effect, {0, 0}, 5, 1, 0, 1, std::nullopt, false, nullptr);
    std::vector<PlayerExplosion*> out = engine::FindObjectsOfType<PlayerExplosion>();
    ASSERT_FALSE(out.empty());
    PlayerExplosion* x = out.back();
    // Equal minimum and maximum make the burst an exact number instead of a random one.
    EXPECT_EQ(x->Smoke()->emission().bursts[0].minCount, c.smoke);
    EXPECT_EQ(x->Smoke()->emission().bursts[0].maxCount, c.smoke);
    EXPECT_NEAR(x->transform()->localScale().x, c.area, 1e-5f);
    EXPECT_NEAR(x->transform()->localScale().y, c.area, 1e-5f);
    EXPECT_EQ(x->Smoke()->main().startColor, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    x->gameObject()->SetActive(false);  // out of the way of the next case
  }
}

TEST_F(ProjectilesTest, AnExplosionHurtsEachUnitUnderItOnceUntilItsSmokeAndReturnsAfterThreeSeconds) {
  TestEnemy* unit = SpawnEnemy({0, 0, 0});
  ExplodingEffect effect = Blast(1.0f, 40);
  effect.SoundDBMod = 0.4f;
  WeaponService::Explode(effect, {0, 0}, 4, 1, 0, 1, std::nullopt, false, nullptr);
  PlayerExplosion* x = engine::FindObjectOfType<PlayerExplosion>();
  ASSERT_TRUE(x);
  ASSERT_FALSE(audio->QueuedSounds().empty());
  EXPECT_EQ(audio->QueuedSounds().back().Pos, (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(audio->QueuedSounds().back().VolumeMod, 0.4f);
  Run(0.1f);
  EXPECT_EQ(unit->CurrentStats.health, 15 - 4);
  // Out and back in while the blast is still on: once only.
  unit->transform()->SetPosition({500, 0, 0});
  Run(0.1f);
  unit->transform()->SetPosition({0, 0, 0});
  Run(0.1f);
  EXPECT_EQ(unit->CurrentStats.health, 15 - 4);
  // Called by hand here, this starts the smoke and in the same call turns the hit box off, so the
  // blast does no harm while its smoke is showing.
  x->ShowParticle();
  EXPECT_TRUE(x->Smoke()->isPlaying());
  EXPECT_TRUE(x->HitBox()->ColliderIsDisabled());

  // Together with the three short runs before it this makes 3.1 seconds, just over the explosion's
  // three.
  Run(2.8f);
  EXPECT_FALSE(x->gameObject()->activeSelf());
  EXPECT_EQ(pool->IdleExplosionCount(), 1);

  // Reused: heard at its new place with its new offset, and it hurts afresh.
  effect.SoundDBMod = -0.3f;
  WeaponService::Explode(effect, {10, 5}, 2, 1, 0, 1, std::nullopt, false, nullptr);
  EXPECT_EQ(engine::FindObjectOfType<PlayerExplosion>(), x);
  EXPECT_EQ(audio->QueuedSounds().back().Pos, (Vector2{10, 5}));
  EXPECT_FLOAT_EQ(audio->QueuedSounds().back().VolumeMod, -0.3f);
  // The unit still stands at the origin, inside the moved blast. It loses 2 more, so the reused
  // explosion has forgotten whom it hit before.
  Run(0.1f);
  EXPECT_EQ(unit->CurrentStats.health, 15 - 4 - 2);
}

TEST_F(ProjectilesTest, AnExplosionWithAnIgnoreListSparesItsUnitsAndTwoInOneFrameShareOnePooled) {
  TestEnemy* struck = SpawnEnemy({0, 0, 0});
  TestEnemy* near = SpawnEnemy({20, 0, 0});
  ExplodingEffect effect = Blast(1.0f, 40);
  const std::vector<engine::Ref<Unit>> spare{engine::Ref<Unit>(struck)};
  WeaponService::Explode(effect, {0, 0}, 4, 1, 0, 1, std::nullopt, false, &spare);
  Run(0.1f);
  EXPECT_EQ(struck->CurrentStats.health, 15);
  // The second unit is hurt although it stands further out, so the first was spared by the list
  // and not by a blast that failed to reach it.
  EXPECT_EQ(near->CurrentStats.health, 15 - 4);

  Run(3.0f);
  ASSERT_EQ(pool->IdleExplosionCount(), 1);
  WeaponService::Explode(effect, {900, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  // The first call takes the one idle explosion, leaving this one to make a copy. If both got the
  // same object, one blast would be missing from the count below.
  WeaponService::Explode(effect, {-900, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  EXPECT_EQ(pool->IdleExplosionCount(), 0);
  EXPECT_EQ(engine::FindObjectsOfType<PlayerExplosion>().size(), 2u);
}

// ---- between waves and bad input -------------------------------------------------

TEST_F(ProjectilesTest, ClearingTheCacheForgetsQueuesAndShotsInFlight) {
  PlayerProjectile* a = Fire();
  Fire();
  a->SetTobeDisabled();
  ExplodingEffect effect = Blast(1.0f, 40);
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  // Long enough for the explosion to return to its queue. The second shot is still flying, at
  // 1,860 units of its 5,000, so the pool holds idle and flying objects when it is cleared.
  Run(3.1f);
  ASSERT_EQ(pool->IdleExplosionCount(), 1);
  pool->ClearCache();
  EXPECT_TRUE(pool->UsingProjectiles().empty());
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 0);
  EXPECT_EQ(pool->IdleExplosionCount(), 0);
  EXPECT_NE(Fire(), a);
}

TEST_F(ProjectilesTest, UnusableTemplatesAreToldOnceAndTheirShotsDropped) {
  engine::LogCapture log;
  stats.ProjectileScene = "Templates/Hollow";
  EXPECT_EQ(Fire(), nullptr);
  EXPECT_EQ(Fire(), nullptr);
  // Two failed shots leave one line, naming the template and the component it lacks; a fast weapon
  // would otherwise fill the log.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("Templates/Hollow"), std::string::npos);
  EXPECT_NE(log.Lines()[0].text.find("HitBox"), std::string::npos);
  // An empty template name makes the pool use its default, so one bad template does not stop later
  // shots.
  stats.ProjectileScene.clear();
  EXPECT_NE(Fire(), nullptr);  // the weapon goes on

  ExplodingEffect effect = Blast(1.0f, 40);
  pool->DefaultExplosionTemplate = nullptr;
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(engine::FindObjectsOfType<PlayerExplosion>().empty());

  // A bare explosion bangs silently, without damage or smoke, and is told once.
  pool->DefaultExplosionTemplate = engine::Template::Load("Templates/Fizzle");
  const auto sounds = audio->QueuedSounds().size();
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  // Waits out the three seconds so that the first explosion is over before the second, which must
  // not add another line.
  Run(3.1f);
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(audio->QueuedSounds().size(), sounds);

  // No default either: shots naming no template are dropped, told once.
  pool->DefaulPlayerProjectile = nullptr;
  EXPECT_EQ(Fire(), nullptr);
  EXPECT_EQ(Fire(), nullptr);
  // One line for each separate problem so far: the hollow shot, the missing explosion template,
  // the bare explosion and now the missing default shot.
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_NE(log.Lines()[3].text.find("DefaulPlayerProjectile"), std::string::npos);
}

// ---- the shipped data ----------------------------------------------------------

class ShippedProjectilesTest : public ProjectilesTest {
 protected:
  void SetUp() override {
    ProjectilesTest::SetUp();
    // The base setup has already loaded the test templates. From here on names are looked up in
    // the shipped data, so the pool's two defaults are loaded again from there.
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    // The game scene's layer names, as the scene applies them before its templates.
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
    pool->DefaulPlayerProjectile = engine::Template::Load("Prefabs/Bullet");
    pool->DefaultExplosionTemplate = engine::Template::Load("Prefabs/Explosion");
  }
};

TEST_F(ShippedProjectilesTest, TheGameScenesPoolNamesTheBulletTheStarterPistolFiresAndAnExplosion) {
  std::ifstream file(engine::Resources::DefaultRoot() / "Scenes" / "GameLevel.json");
  const nlohmann::json scene = nlohmann::json::parse(file);
  nlohmann::json fields;
  // Looks at the scene's direct children and keeps the fields of the component whose type is
  // ProjectilesPool, reading the JSON itself so that no game scene has to be built.
  for (const auto& child : scene["children"])
    for (const auto& component : child.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "ProjectilesPool") fields = component.value("fields", nlohmann::json());
  EXPECT_EQ(fields.value("DefaulPlayerProjectile", ""), "Prefabs/Bullet");
  EXPECT_EQ(fields.value("DefaultExplosionTemplate", ""), "Prefabs/Explosion");

  std::ifstream dataFile(engine::Resources::DefaultRoot() / "Singletons" / "GameData.json");
  const nlohmann::json data = nlohmann::json::parse(dataFile);
  EXPECT_EQ(data["assets"]["pistol_stats"]["ProjectileScene"], "Prefabs/Bullet");

  engine::LogCapture log;
  // The weapon names the bullet by path while the pool holds it as its default. Idle shots are
  // counted per template object, so two separately loaded copies would split the same bullet over
  // two queues.
  stats.ProjectileScene = "Prefabs/Bullet";
  PlayerProjectile* p = Fire();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ProjectileTemplate, pool->DefaulPlayerProjectile);  // one template, one queue
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShippedProjectilesTest, TheShippedExplosionStopsHurtingWhenItsAnimationShowsTheSmoke) {
  ExplodingEffect effect = Blast(1.0f, 40);
  WeaponService::Explode(effect, {0, 0}, 3, 1, 0, 1, std::nullopt, false, nullptr);
  PlayerExplosion* x = engine::FindObjectOfType<PlayerExplosion>();
  ASSERT_TRUE(x && x->HitBox() && x->Smoke());
  // At 0.05 seconds the blast still hurts and shows no smoke; at 0.25 the two have swapped.
  // Nothing calls ShowParticle here, so the change has to come from the explosion's own animation.
  Run(0.05f);
  EXPECT_FALSE(x->HitBox()->ColliderIsDisabled());
  EXPECT_FALSE(x->Smoke()->isPlaying());
  Run(0.2f);
  EXPECT_TRUE(x->HitBox()->ColliderIsDisabled());
  EXPECT_TRUE(x->Smoke()->isPlaying());
  ASSERT_FALSE(audio->QueuedSounds().empty());
  // The queued sound must hold an actual clip, which shows that the shipped explosion's audio was
  // found.
  EXPECT_TRUE(audio->QueuedSounds().back().Clip);
}

}  // namespace
}  // namespace combat_test
