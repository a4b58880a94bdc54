/*
 * Drives turrets, a land mine and a wandering bot through targeting, firing, cooldown, death and
 * reuse, without a spawner. The fixture builds each structure in code, hands it an effect that
 * points at the fixture's gun stats, and then plays the spawner's part by stepping the engine and
 * calling the structure's updates itself. A physics step has to come before OnFixUpdate, since
 * targets arrive through trigger contacts. Volleys are read from a DeliveryRecorder. The last test
 * repeats the main path with the shipped character, item and template data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "DeliveryRecorder.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/structures/FlameTurret.h"
#include "combat/structures/LandMine.h"
#include "combat/structures/Turret.h"
#include "combat/structures/WanderingBot.h"
#include "combat/units/AnimationEvent.h"
#include "combat/units/OnTriggerEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/tick/UpdateManager.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"

namespace combat_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The range trigger's layer meets unit bodies (layer 8 in the enemy template), not hurt boxes.
constexpr int kRangeLayer = 15;

// The turrets' animator: "Shoot" fires its volley 0.1 s in and lasts 0.2 s;
// "Death" ends the structure after 0.1 s.
std::shared_ptr<const engine::AnimatorController> TurretController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Shoot", engine::AnimatorParameterType::Trigger);
  controller->AddState("idle", std::make_shared<engine::AnimationClip>("idle", 1.0f, true));
  auto shoot = std::make_shared<engine::AnimationClip>("shoot", 0.2f);
  shoot->AddEvent({0.1f, "Shoot", {}});
  // The hook reports leaving the "Shoot" state, which is how a turret learns that its volley
  // animation is over and draws its cooldown. It is passed as a factory, so each call builds a
  // separate AnimationEvent.
  controller->AddState("Shoot", shoot).hooks.push_back([] {
    auto hook = std::make_unique<AnimationEvent>();
    hook->ExitStateName = "Shoot";
    return hook;
  });
  auto death = std::make_shared<engine::AnimationClip>("death", 0.1f);
  death->AddEvent({0.09f, "DeathAniamtionFinished", {}});
  // No transition leads into this state. A dying structure enters it by name, so the name has to
  // stay "Death".
  controller->AddState("Death", death);
  controller->SetDefaultState("idle");
  controller->AddTransition("idle", "Shoot").When("Shoot");
  controller->AddTransition("Shoot", "idle").AfterExitTime(1.0f);
  return controller;
}

// gunStats and effect belong to the fixture, and structures are given a pointer to effect. A test
// changes gunStats before MakeTurret, or calls SetData again afterwards, because a turret works on
// its own copy of the numbers.
class StructuresTest : public CombatTest {
 protected:
  // Optional so that it is constructed in SetUp after the base fixture has been set up, not
  // together with the fixture object.
  std::optional<DeliveryRecorder> recorder;
  CacheSceneRegistry scenes;
  ProjectilesPool* pool = nullptr;
  RangedWeaponStats gunStats;
  StructureEffect effect;

  void SetUp() override {
    CombatTest::SetUp();
    recorder.emplace();
    // Stops range circles from meeting anything on layer 0, so that such bodies never enter a
    // target list.
    engine::Physics2D::IgnoreLayerCollision(kRangeLayer, 0);
    GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    pool = GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->DefaultExplosionTemplate = engine::Template::Load("Templates/Blast");
    pool->CreateCache(scenes);
    // A base of 60 gives cooldowns between 42 and 78 ticks (0.7 to 1.3 times the base); several
    // tests below rely on these bounds.
    gunStats.coolDown = 60;
    gunStats.damage = 4;
    gunStats.minRange = 0;
    gunStats.maxRange = 400;
    effect.Stats = &gunStats;
    effect.StructureTemplate = "Templates/TestTurret";
  }

  // A turret as its template builds one: animator, range circle with its
  // relay and a muzzle; placed at `at` the way the spawner places it.
  template <class T = Turret>
  T* MakeTurret(Vector3 at = {}, bool range = true, bool animator = true) {
    GameObject* go = GameObject::Create("TestTurret");
    // Kept inactive while it is assembled, so the components wake only at SetActive(true), when
    // the animator, the range circle with its relay and the muzzle all exist.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    if (animator) go->AddComponent<engine::Animator>()->SetController(TurretController());
    if (range) {
      GameObject* circle = GameObject::Create("Range", go->transform());
      circle->SetLayer(kRangeLayer);
      circle->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
      circle->AddComponent<OnTriggerEvent>();
    }
    // The muzzle sits 10 above the turret's centre, which is where the aiming test expects a shot
    // to start.
    GameObject::Create("Muzzle", go->transform())->transform()->SetLocalPosition({0, 10, 0});
    T* turret = go->AddComponent<T>();
    go->SetActive(true);
    Place(*turret);
    return turret;
  }
  // Also used to place a structure again after its death, so Init and SetData together must clear
  // whatever the previous life left behind.
  void Place(Structure& s) {
    s.Init();
    s.SetData(&effect);
  }
  // Frames of 0.02 s: one physics step each; the turret is stepped as the spawner does.
  static void Steps(Structure& s, int n) {
    for (int i = 0; i < n; ++i) {
      // The engine step comes first: it delivers the trigger contacts and animation events that
      // the two updates then act on.
      engine::Engine::Step(0.02f);
      s.OnUpdate();
      s.OnFixUpdate();
    }
  }
};

TEST_F(StructuresTest, ATurretTakesItsStatsFromItsEffectAndItsRangeCircleFromMaxRange) {
  Turret* t = MakeTurret();
  EXPECT_EQ(t->Owner, "Templates/TestTurret");
  // The turret reads its own WeaponsStats, so a change to that copy, such as the cooldown set in a
  // later test, does not reach gunStats.
  EXPECT_EQ(t->WeaponsStats->damage, 4);
  EXPECT_EQ(t->WeaponsStats->coolDown, 60);
  EXPECT_FLOAT_EQ(t->RangeCircle()->radius(), 400.0f);
  EXPECT_EQ(gunStats.damage, 4);  // the authored record is untouched
  EXPECT_EQ(t->Animator()->currentStateName(), "idle");
}

TEST_F(StructuresTest, ATurretAimsAtTheNearestInRangeAndOfTwoEqualTheFirstEntered) {
  Turret* t = MakeTurret();
  // One physics step between them fixes the order they enter in.
  TestEnemy* far = SpawnEnemy({300, 0, 0});
  engine::Engine::Step(0.02f);
  TestEnemy* first = SpawnEnemy({0, 200, 0});
  engine::Engine::Step(0.02f);
  TestEnemy* second = SpawnEnemy({-200, 0, 0});
  SpawnEnemy({900, 0, 0});  // out of range
  engine::Engine::Step(0.02f);
  // The list keeps the order of entry. The unit at 900 is outside the 400 circle and absent. Of
  // the other three, two are 200 away, and the tie goes to the one that entered earlier.
  ASSERT_EQ(t->TargetsInRange(), (std::vector<Unit*>{far, first, second}));
  EXPECT_EQ(t->GetNearsetMonster(), first);
  EXPECT_FLOAT_EQ(t->DistanceCache(), 200.0f);
  // The volley leaves from the muzzle along the aim.
  Steps(*t, 20);
  // Twenty steps are 0.4 s, enough for the trigger and for the "Shoot" event 0.1 s into the clip.
  ASSERT_FALSE(recorder->Shots.empty());
  const auto& shot = recorder->Shots.front();
  EXPECT_NEAR(shot.rotation, 90.0f, 1e-3f);
  EXPECT_NEAR(shot.pos.y, 10.0f, 1e-3f);
  // The knock direction points against the flight: a shot going straight up at 90 degrees has y =
  // -1.
  EXPECT_NEAR(shot.knock_direction.y, -1.0f, 1e-4f);
  EXPECT_EQ(shot.stats, t->WeaponsStats.get());
  EXPECT_EQ(shot.from.get(), nullptr);
  EXPECT_FALSE(shot.deferred);
}

TEST_F(StructuresTest, AfterEachVolleyAnimationTheCooldownIsDrawnBetweenSevenAndThirteenTenths) {
  struct Case {
    int coolDown;
    float low, high;
  };
  // For a base of 60 the bounds are 60 * 0.7 = 42 and 60 * 1.3 = 78. For a base of 1 the lower
  // bound would be 0.7, but a cooldown never drops below 1, so the range is 1 to 1.3.
  for (const Case& c : std::vector<Case>{{60, 42.0f, 78.0f}, {1, 1.0f, 1.3f}}) {
    SCOPED_TRACE(c.coolDown);
    Turret* t = MakeTurret();
    t->WeaponsStats->coolDown = c.coolDown;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 300; ++i) {
      // Reporting the end of the animation directly draws a new cooldown without playing the clip,
      // which is why the animator is still in "idle" after 300 draws.
      t->OnAnimationFinished("Shoot");
      lo = std::min(lo, t->Cooldown());
      hi = std::max(hi, t->Cooldown());
    }
    EXPECT_GE(lo, c.low);
    EXPECT_LE(hi, c.high);
    // The draw spreads over its range.
    EXPECT_LT(lo, c.low + (c.high - c.low) * 0.2f);
    // The extremes must land in the outer fifths of the range. For a base of 60 that means a
    // lowest draw under 49.2 and a highest over 70.8, so a constant or narrow draw fails.
    EXPECT_GT(hi, c.high - (c.high - c.low) * 0.2f);
    EXPECT_EQ(t->Animator()->currentStateName(), "idle");
    EXPECT_FALSE(t->IsShooting());
  }
}

TEST_F(StructuresTest, ATurretWithATargetFiresAtOnceThenWaitsItsCooldownInTicksBetweenVolleys) {
  Turret* t = MakeTurret();
  SpawnEnemy({200, 0, 0});
  engine::Engine::Step(0.02f);
  Steps(*t, 1);
  EXPECT_TRUE(t->IsShooting());  // ready on its first step with a target
  // Physics steps from the end of one shoot animation to the next trigger.
  std::vector<int> waits;
  // -1 means that no animation end has been seen yet, so steps are counted only between the end of
  // one volley and the next trigger.
  int idleSteps = -1;
  for (int i = 0; i < 2000 && waits.size() < 8; ++i) {
    const bool was = t->IsShooting();
    Steps(*t, 1);
    if (was && !t->IsShooting())
      idleSteps = 0;
    else if (!was && !t->IsShooting() && idleSteps >= 0)
      ++idleSteps;
    else if (!was && t->IsShooting() && idleSteps >= 0) {
      // The step that triggers the volley belongs to the wait too, hence the + 1. A draw of 50
      // ticks, for example, takes 42 steps, as 42 * 1.2 = 50.4.
      waits.push_back(idleSteps + 1);
      idleSteps = -1;
    }
  }
  ASSERT_EQ(waits.size(), 8u);
  for (int w : waits) {
    // 1.2 ticks a step: the wait covers the drawn 42..78 ticks.
    EXPECT_GE(w * 1.2f, 42.0f);
    // A wait ends on a whole step, so it may overshoot the drawn value by up to one step of 1.2
    // ticks.
    EXPECT_LE(w * 1.2f, 78.0f + 1.2f);
  }
  // Eight waits need nine triggers, but the loop stops at the ninth trigger, 0.1 s before that
  // volley's event fires.
  EXPECT_EQ(recorder->Shots.size(), 8u);  // the ninth volley is still to come
}

TEST_F(StructuresTest, ATargetBelowGetsADownwardVolleyAlsoWhenItDiesBeforeTheVolley) {
  for (bool diesFirst : {false, true}) {
    SCOPED_TRACE(diesFirst);
    recorder->Shots.clear();
    // The two passes stand 2000 apart, well beyond the 400 range, so the enemy left alive by the
    // first pass cannot become a target in the second.
    const float x = diesFirst ? 3000.0f : 1000.0f;
    Turret* t = MakeTurret({x, 0, 0});
    gunStats.NbProjectiles = 3;
    // MakeTurret has already copied the stats with one projectile; a second SetData brings the new
    // count of 3 into the turret.
    t->SetData(&effect);
    TestEnemy* below = SpawnEnemy({x, -200, 0});
    engine::Engine::Step(0.02f);
    t->OnFixUpdate();
    ASSERT_TRUE(t->IsShooting());
    EXPECT_NEAR(t->NextProRotation(), -90.0f, 1e-3f);
    // The target dies between the trigger and the volley. The rotation fixed at the trigger must
    // survive this, so all three shots still go down at -90 degrees.
    if (diesFirst) below->Die({0, 0}, false);
    // Called directly in place of the animation event, so the test controls exactly what happens
    // before the volley.
    t->Shoot();
    ASSERT_EQ(recorder->Shots.size(), 3u);
    for (const auto& shot : recorder->Shots) EXPECT_NEAR(shot.rotation, -90.0f, 1e-3f);
    // A volley at a fallen target ends the shooting and starts the cooldown.
    EXPECT_EQ(t->IsShooting(), !diesFirst);
    if (diesFirst) {
      EXPECT_GE(t->Cooldown(), 42.0f);
      EXPECT_EQ(t->CurrentTarget(), nullptr);
    }
    // Restored so that the next pass again starts from a single projectile and depends on its own
    // SetData call.
    gunStats.NbProjectiles = 1;
  }
}

TEST_F(StructuresTest, AVolleySpreadsEachProjectileWithinTheSpreadInDegrees) {
  gunStats.NbProjectiles = 40;
  gunStats.ProjectileSpread = 0.5f;  // radians: 28.6 degrees either side
  Turret* t = MakeTurret();
  SpawnEnemy({200, 0, 0});
  engine::Engine::Step(0.02f);
  t->OnFixUpdate();
  t->Shoot();
  ASSERT_EQ(recorder->Shots.size(), 40u);
  float lo = 1e9f, hi = -1e9f;
  for (const auto& shot : recorder->Shots) {
    lo = std::min(lo, shot.rotation);
    hi = std::max(hi, shot.rotation);
    const float r = shot.rotation * engine::Mathf::Deg2Rad;
    // The knock direction follows each projectile's own rotation, not the shared aim of 0 degrees.
    EXPECT_NEAR(shot.knock_direction.x, -std::cos(r), 1e-4f);
  }
  EXPECT_GE(lo, -28.65f);
  EXPECT_LE(hi, 28.65f);
  // The limits above would also accept a spread of half a degree. These two lines require shots
  // beyond 15 degrees on both sides, which catches a radian value used as degrees or a one-sided
  // spread.
  EXPECT_LT(lo, -15.0f);
  EXPECT_GT(hi, 15.0f);
}

TEST_F(StructuresTest, ATurretShootsOnlyWithinItsRangeWindow) {
  gunStats.minRange = 150;
  gunStats.maxRange = 300;
  // Too near, exactly at the minimum and exactly at the maximum: both ends of the window count as
  // in range.
  const std::vector<float> distances{100.0f, 150.0f, 300.0f};
  for (std::size_t i = 0; i < distances.size(); ++i) {
    SCOPED_TRACE(distances[i]);
    const float x = 5000.0f * static_cast<float>(i);
    Turret* t = MakeTurret({x, 0, 0});
    SpawnEnemy({x + distances[i], 0, 0});
    engine::Engine::Step(0.02f);
    t->OnFixUpdate();
    // The unit at 100 is still listed as a target. The minimum range blocks only the shooting, not
    // the tracking.
    ASSERT_EQ(t->TargetsInRange().size(), 1u);
    EXPECT_FLOAT_EQ(t->DistanceCache(), distances[i]);
    EXPECT_EQ(t->IsShooting(), distances[i] >= 150.0f);
  }
}

TEST_F(StructuresTest, AFlameTurretDealsOneWhateverItsStatsSay) {
  gunStats.damage = 10;
  FlameTurret* t = MakeTurret<FlameTurret>();
  EXPECT_EQ(t->WeaponsStats->damage, 1);
  // The plain turret made from the same effect still gets 10, so the flame turret's fixed 1 stays
  // in its own copy of the stats.
  Turret* plain = MakeTurret();
  EXPECT_EQ(plain->WeaponsStats->damage, 10);
}

TEST_F(StructuresTest, APooledTurretStartsWithNoTargetsNoCooldownAndNotShooting) {
  Turret* t = MakeTurret();
  TestEnemy* enemy = SpawnEnemy({200, 0, 0});
  engine::Engine::Step(0.02f);
  t->OnFixUpdate();
  t->OnAnimationFinished("Shoot");
  // One more step with the cooldown running: it must not start a new volley or use up the whole
  // wait, which is at least 42 ticks.
  t->OnFixUpdate();
  ASSERT_GT(t->Cooldown(), 0.0f);
  ASSERT_EQ(t->TargetsInRange().size(), 1u);
  // Taken while the turret is still registered with the enemy, so the final check can expect
  // exactly one listener fewer.
  const int listening = enemy->DeadListCount();
  t->Die({0, 0}, true);
  Run(0.2f);  // its death animation ends: back to the pool, inactive
  ASSERT_FALSE(t->gameObject()->activeSelf());
  // Moved far from the old enemy, so the empty target list below cannot be refilled by a new
  // contact.
  t->gameObject()->transform()->SetPosition({5000, 5000, 0});
  Place(*t);
  EXPECT_TRUE(t->TargetsInRange().empty());
  EXPECT_EQ(t->CurrentTarget(), nullptr);
  EXPECT_EQ(t->Cooldown(), 0.0f);
  EXPECT_FALSE(t->IsShooting());
  EXPECT_FALSE(t->IsDead);
  // Off the old target's dead list: its death no longer reaches the turret.
  EXPECT_EQ(enemy->DeadListCount(), listening - 1);
}

TEST_F(StructuresTest, TargetListsHoldWeakReferencesAndSkipDestroyedUnits) {
  Turret* t = MakeTurret();
  TestEnemy* gone = SpawnEnemy({100, 0, 0});
  TestEnemy* stays = SpawnEnemy({250, 0, 0});
  engine::Engine::Step(0.02f);
  ASSERT_EQ(t->GetNearsetMonster(), gone);
  // Destroying the object skips Die, so the turret is not told through the dead list; the lost
  // reference itself has to be passed over.
  engine::Destroy(gone->gameObject());
  EXPECT_EQ(t->TargetsInRange(), (std::vector<Unit*>{stays}));
  EXPECT_EQ(t->GetNearsetMonster(), stays);
  // A killed target leaves the list through its dead list.
  stays->Die({0, 0}, false);
  EXPECT_TRUE(t->TargetsInRange().empty());
  EXPECT_EQ(t->GetNearsetMonster(), nullptr);
  EXPECT_EQ(t->DistanceCache(), 0.0f);
}

TEST_F(StructuresTest, ATurretTemplateWithoutRangeCircleOrRelayNeverShootsLoggedOnce) {
  engine::LogCapture log;
  Turret* a = MakeTurret({}, false);
  Turret* b = MakeTurret({}, false);
  TestEnemy* enemy = SpawnEnemy({100, 0, 0});
  // Hands the turret a target by calling the relay's handler directly. Even so it must not shoot,
  // as it has no range circle.
  a->OnRangeBodyEntered(*enemy->BodyCollider());
  Steps(*a, 5);
  Steps(*b, 5);
  EXPECT_FALSE(a->IsShooting());
  EXPECT_TRUE(recorder->Shots.empty());
  int lines = 0;
  // Each comparison adds 1 or 0. Two turrets stepped five times each must produce one line in
  // total, not one per turret or per step.
  for (const auto& line : log.Lines()) lines += line.text.find("it never shoots") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains("TestTurret"));
}

TEST_F(StructuresTest, ATurretWithoutAnAnimatorFiresAtOnceAndCoolsDown) {
  Turret* t = MakeTurret({}, true, false);
  SpawnEnemy({200, 0, 0});
  engine::Engine::Step(0.02f);
  // With no animation to wait for, this single call fires the volley, ends the shooting and draws
  // the cooldown.
  t->OnFixUpdate();
  EXPECT_EQ(recorder->Shots.size(), 1u);
  EXPECT_FALSE(t->IsShooting());
  EXPECT_GE(t->Cooldown(), 42.0f);
}

TEST_F(StructuresTest, AnimationEventsReachEveryStructureKindByName) {
  struct Case {
    Structure* structure;
    bool shoots;
  };
  for (const Case& c : std::vector<Case>{{MakeTurret(), true},
                                         {MakeTurret<FlameTurret>(), true},
                                         {MakeTurret<WanderingBot>(), true},
                                         {MakeTurret<LandMine>(), false}}) {
    SCOPED_TRACE(engine::TypeRegistry::NameOf(*c.structure));
    EXPECT_EQ(engine::TypeRegistry::Call(*c.structure, "Shoot"), c.shoots);
    // The event name must match the registered method letter for letter, spelling included.
    // Calling it sends the structure back at once, even though no death animation has played.
    EXPECT_TRUE(engine::TypeRegistry::Call(*c.structure, "DeathAniamtionFinished"));
    EXPECT_FALSE(c.structure->gameObject()->activeSelf());
  }
}

TEST_F(StructuresTest, AStructureDiesThroughItsDeathAnimationAndTellsItsDeadActions) {
  Turret* t = MakeTurret();
  int told = 0;
  t->AddDeadAction([&](Entity*) { ++told; });
  t->Die({0, 0}, true);
  EXPECT_TRUE(t->IsDead);
  EXPECT_EQ(t->Animator()->currentStateName(), "Death");
  // Die only starts the death animation; the dead actions run when that animation's event arrives.
  // Code that relies on them must allow for this delay.
  EXPECT_EQ(told, 0);
  Run(0.2f);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(StructuresTest, ReloadDataRebuildsTheBurnFromTheLastBurningEffect) {
  BurningEffect weak, strong;
  weak.BurningData = BurningData(0.2f, 2.0f, 3, 0, BurningType::ELEMENTAL);
  strong.BurningData = BurningData(0.5f, 0.0f, 4, 1, BurningType::ENGINEERING);
  // The effect holds plain pointers to these locals, so both must outlive every reload. The last
  // entry wins outright, and nothing of the weaker burn is mixed in.
  effect.Effects = {&weak, &strong};
  Turret* t = MakeTurret();
  const BurningData& burn = t->WeaponsStats->BurningData;
  EXPECT_FLOAT_EQ(burn.Chance, 0.5f);
  EXPECT_FLOAT_EQ(burn.Damage, 1.0f);  // never below 1
  EXPECT_EQ(burn.Duration, 4);
  EXPECT_EQ(burn.BurningType, BurningType::ENGINEERING);
  // The run's burning spread joins it on each reload.
  RunData::Effects.SetInt("burning_spread", 2);
  // The authored spread of 1 plus the run's 2 gives 3.
  t->ReloadData();
  EXPECT_EQ(t->WeaponsStats->BurningData.Spread, 3);
}

TEST_F(StructuresTest, AMineStepOnAndOffExplodesOnceWithItsAreaGrownByExplosionSizeAndOnePressSound) {
  RunData::Effects.SetInt("explosion_size", 20);
  GameObject* go = GameObject::Create("TestMine");
  go->SetActive(false);
  go->transform()->SetPosition({300, 0, 0});
  GameObject* trigger = GameObject::Create("Trigger", go->transform());
  trigger->SetLayer(kRangeLayer);
  trigger->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
  trigger->AddComponent<OnTriggerEvent>();
  auto* body = GameObject::Create("Body", go->transform())->AddComponent<engine::SpriteRenderer>();
  // The armed sprite is set before the mine wakes, and the mine must bring back this same sprite
  // when it is placed again.
  const auto armed = engine::Sprite::Create("armed", nullptr, {0, 0, 8, 8}, {4, 4});
  body->SetSprite(armed);
  auto* mine = go->AddComponent<LandMine>();
  mine->PressedSprite = engine::Sprite::Create("pressed", nullptr, {0, 0, 8, 8}, {4, 4});
  mine->PressedSounds = {engine::AudioClip::Create("click", 0.1f)};
  go->SetActive(true);
  Place(*mine);

  TestEnemy* one = SpawnEnemy({300, 0, 0});
  TestEnemy* two = SpawnEnemy({305, 0, 0});
  engine::Engine::Step(0.02f);
  EXPECT_EQ(body->sprite(), mine->PressedSprite);
  int presses = 0;
  // Counts only the click clip, so other sounds cannot disturb the result. Two bodies on the mine
  // must still give a single press.
  for (const auto& s : Positional(*audio))
    if (s.Clip == mine->PressedSounds[0]) {
      ++presses;
      EXPECT_FLOAT_EQ(s.PitchRand, 2.0f);
      EXPECT_FLOAT_EQ(s.VolumeMod, -0.05f);
    }
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(engine::FindObjectsOfType<PlayerExplosion>().empty());

  one->transform()->SetPosition({3000, 0, 0});
  engine::Engine::Step(0.02f);
  two->transform()->SetPosition({-3000, 0, 0});
  engine::Engine::Step(0.02f);
  const std::vector<PlayerExplosion*> blasts = engine::FindObjectsOfType<PlayerExplosion>();
  // Both enemies have stepped off by now, yet there may be only one blast.
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_TRUE(mine->IsDead);
  // An explosion size of 20 is a percentage: the base scale of 1.5 grows by 1.2 to 1.8.
  EXPECT_NEAR(blasts[0]->transform()->localScale().x, 1.5f * 1.2f, 1e-5f);
  EXPECT_NEAR(blasts[0]->transform()->position().x, 300.0f, 1e-4f);
  EXPECT_EQ(blasts[0]->HitBox()->Damage, 4);
  EXPECT_FLOAT_EQ(blasts[0]->HitBox()->Crit_chance, 0.0f);

  // From the pool it shows its armed sprite again and can be pressed anew.
  Run(0.1f);
  Place(*mine);
  EXPECT_EQ(body->sprite(), armed);
  EXPECT_FALSE(mine->IsPressed());
}

TEST_F(StructuresTest, AWanderingBotCirclesThePlayerAnticlockwiseAndSlowsWhatItTouches) {
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition({100, 50, 0});
  // The current player is global state, so it is cleared at the end of the test and does not keep
  // pointing at this transform.
  CurrentPlayer::Set(player->transform());
  GameObject* go = GameObject::Create("TestBot");
  go->SetActive(false);
  GameObject* circle = GameObject::Create("Range", go->transform());
  circle->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
  circle->AddComponent<OnTriggerEvent>();
  GameObject* slow = GameObject::Create("Slow", go->transform());
  slow->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
  slow->AddComponent<HitBox>();
  go->AddComponent<engine::Animator>()->SetController(TurretController());
  auto* bot = go->AddComponent<WanderingBot>();
  bot->SlowSound = engine::AudioClip::Create("zap", 0.1f);
  go->SetActive(true);
  Place(*bot);
  EXPECT_FALSE(bot->SlowHitBox()->Deals_damage);
  EXPECT_GE(bot->Distance(), 100.0f);
  EXPECT_LE(bot->Distance(), 200.0f);
  EXPECT_GE(bot->RotationSpeed(), 2.0f);
  EXPECT_LE(bot->RotationSpeed(), 2.5f);

  const float a0 = bot->Angle();
  for (int i = 0; i < 30; ++i) {
    engine::Engine::Step(kFrame);
    bot->OnUpdate();
  }
  // The angle is in radians and grows by elapsed time times rotation speed; growing means
  // anticlockwise.
  EXPECT_NEAR(bot->Angle() - a0, 30 * kFrame * bot->RotationSpeed(), 1e-3f);
  const Vector3 p = bot->transform()->position();
  EXPECT_NEAR(p.x, 100.0f + std::cos(bot->Angle()) * bot->Distance(), 1e-2f);
  EXPECT_NEAR(p.y, 50.0f + std::sin(bot->Angle()) * bot->Distance(), 1e-2f);
  // It follows the player at once.
  player->transform()->SetPosition({-400, 0, 0});
  engine::Engine::Step(kFrame);
  bot->OnUpdate();
  // After a single update the bot is at its full distance from the new position, so it is placed
  // relative to the player and does not drift after them.
  EXPECT_NEAR((Vector2{bot->transform()->position().x + 400.0f, bot->transform()->position().y}).magnitude(),
              bot->Distance(), 1e-2f);

  TestEnemy* enemy = SpawnEnemy({2000, 0, 0});
  std::vector<Unit*> slowed;
  EventHelper::onSpeedRemoved.Add([&](Unit* u) { slowed.push_back(u); });
  const int hp = enemy->CurrentStats.health;
  // Reports the touch by hand, since the enemy stands far outside the bot's orbit. It loses 250
  // speed but no health, and the sound plays at the enemy, not at the bot.
  bot->SlowHitBox()->HitSomething(enemy);
  EXPECT_FLOAT_EQ(enemy->DecayingBonusSpeed(), -250.0f);
  EXPECT_EQ(slowed, (std::vector<Unit*>{enemy}));
  EXPECT_EQ(enemy->CurrentStats.health, hp);
  ASSERT_FALSE(Positional(*audio).empty());
  EXPECT_EQ(Positional(*audio).back().Clip, bot->SlowSound);
  EXPECT_NEAR(Positional(*audio).back().Pos.x, 2000.0f, 1e-3f);
  CurrentPlayer::Set(nullptr);
}

// The shipped data: the first character starts with the turret item, whose
// template shoots through its own animation.
class ShippedStructuresTest : public CombatTest {
 protected:
  std::optional<DeliveryRecorder> recorder;
  void SetUp() override {
    CombatTest::SetUp();
    recorder.emplace();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
  }
};

TEST_F(ShippedStructuresTest, TheFirstCharactersStartingItemPlacesATurretThatShootsThroughItsAnimation) {
  engine::LogCapture log;
  GameData* data = GameData::Instance();
  ASSERT_TRUE(data && !data->AllCharacter.empty());
  StructureEffect* turret = nullptr;
  // Follows the chain from character effect to starting item to prop card to structure effect. A
  // failed or null cast just skips that entry, and with several matches the last one is kept.
  for (Effect* e : data->AllCharacter.front()->Effects)
    if (auto* start = dynamic_cast<StartingItemEffect*>(e))
      if (auto* item = dynamic_cast<PropCard*>(start->Item))
        for (Effect* ie : item->Effects)
          if (auto* s = dynamic_cast<StructureEffect*>(ie)) turret = s;
  ASSERT_NE(turret, nullptr);
  ASSERT_NE(turret->Stats, nullptr);
  auto source = engine::Template::Load(turret->StructureTemplate);
  ASSERT_TRUE(source && source->root());
  auto* t = engine::Instantiate(source->root())->GetComponent<Turret>();
  ASSERT_NE(t, nullptr);
  t->Init();
  t->SetData(turret);
  ASSERT_NE(t->RangeCircle(), nullptr);
  EXPECT_FLOAT_EQ(t->RangeCircle()->radius(), static_cast<float>(turret->Stats->maxRange));

  GameObject* enemy = GameObject::Create("Enemy");
  // The layer is looked up by name after the scene settings are applied, so the range trigger
  // notices this enemy only if the shipped layer matrix lets the two meet.
  enemy->SetLayer(engine::Layers::NameToLayer("EnemyBody"));
  enemy->transform()->SetPosition({0, -100, 0});
  enemy->AddComponent<engine::Rigidbody2D>();
  enemy->AddComponent<engine::CircleCollider2D>()->SetRadius(20);
  auto* unit = enemy->AddComponent<TestEnemy>();
  unit->Stats = stats.get();
  unit->Init();
  // Waits at most 30 steps, or 0.6 s, and stops at the first recorded volley, so a later one
  // cannot blur the count.
  for (int i = 0; i < 30 && recorder->Shots.empty(); ++i) {
    engine::Engine::Step(0.02f);
    t->OnFixUpdate();
  }
  ASSERT_EQ(recorder->Shots.size(), 1u);
  EXPECT_NEAR(recorder->Shots[0].rotation, -90.0f, 1e-3f);
  EXPECT_EQ(recorder->Shots[0].stats->damage, turret->Stats->damage);
  // Its animation ends and the cooldown begins.
  for (int i = 0; i < 30 && t->IsShooting(); ++i) {
    engine::Engine::Step(0.02f);
    t->OnFixUpdate();
  }
  EXPECT_FALSE(t->IsShooting());
  EXPECT_GT(t->Cooldown(), 0.0f);
  // Its death animation sends it back.
  t->Die({0, 0}, true);
  Run(0.5f);
  EXPECT_FALSE(t->gameObject()->activeSelf());
  // Only errors fail the test here; warnings from the shipped data are accepted.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace combat_test
