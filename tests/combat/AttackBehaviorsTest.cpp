/*
 * Checks how enemies shoot, charge and summon: when an attack starts, where its shots or dash go,
 * and what is left after a death. A test places the player, spawns a monster, and tunes the attack
 * through its public fields. It then either steps the monster until its cooldown and animation
 * start the attack, or calls StartShoot and Shoot directly to test the aim alone. Shots are read
 * back from the fixture's pool, and summons through a listener on the static event hub, which has
 * to be removed before the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/enemies/ChargingAttackBehavior.h"
#include "combat/enemies/ShootingAttackBehavior.h"
#include "combat/enemies/SpawningAttackBehavior.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "run_model/content/GameData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace combat_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// "Charger", "Shooter" and "Summoner" are the fixture Gnat with one attack;
// the Gnat's "Shoot" animation raises "StartShoot" at 0.1 s and "Shoot" at 0.2 s.
class AttackBehaviorsTest : public EnemyTest {
 protected:
  // The base fixture is set up first, then the pool gets its cache, since the shots the tests read
  // back are taken from this pool.
  void SetUp() override {
    EnemyTest::SetUp();
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->CreateCache(scenes);
  }

  // Null when the monster's current attack is of another kind, which is why some tests assert the
  // result before using it.
  template <class A>
  static A* AttackOf(MonsterController* m) {
    return dynamic_cast<A*>(m->CurrentAttackBehavior());
  }
  static const std::string& Playing(MonsterController* m) { return m->AnimationPlayer()->lastAnimationName(); }
  // Physics steps with frames between them, as the match runs them.
  static void Steps(MonsterController* m, int n) {
    for (int i = 0; i < n; ++i) {
      m->OnFixUpdate();
      Frame();
    }
  }
  // The pool's list can still hold retired shots, so they are filtered out here. The order of the
  // list is kept, and tests that index the result rely on it being the order of firing.
  std::vector<Projectile*> Flying() const {
    std::vector<Projectile*> out;
    for (const auto& p : pool->UsingProjectiles())
      if (p && !p->IsRetired()) out.push_back(p.get());
    return out;
  }
  static float AngleOf(Projectile* p) { return std::atan2(p->Velocity().y, p->Velocity().x); }

  CacheSceneRegistry scenes;
  ProjectilesPool* pool = nullptr;
};

TEST_F(AttackBehaviorsTest, CooldownsAreDrawnWithinTheirRandomisationAndNeverBelowOneTick) {
  PlacePlayer({5000, 0, 0});
  MonsterController* charger = Spawn("Charger");
  MonsterController* shooter = Spawn("Shooter");
  MonsterController* summoner = Spawn("Summoner");
  ASSERT_TRUE(charger && shooter && summoner);
  struct Case {
    float cooldown;
    int randomisation;
    float lo, hi;
  };
  // A cooldown of 60 with a randomisation of 10 gives 50 to 70. For 5 and 10 the plain band would
  // be -5 to 15, and the floor of one tick lifts its lower end to 1.
  const Case cases[] = {{60, 10, 50, 70}, {5, 10, 1, 15}};
  for (const Case& c : cases) {
    AttackOf<ChargingAttackBehavior>(charger)->CoolDown = c.cooldown;
    AttackOf<ChargingAttackBehavior>(charger)->MaxCdRandomization = c.randomisation;
    AttackOf<ShootingAttackBehavior>(shooter)->CoolDown = c.cooldown;
    AttackOf<ShootingAttackBehavior>(shooter)->MaxCDRandomization = c.randomisation;
    AttackOf<SpawningAttackBehavior>(summoner)->coolDown = c.cooldown;
    AttackOf<SpawningAttackBehavior>(summoner)->maxCDRandomization = c.randomisation;
    std::vector<float> draws;
    // With 3000 draws in all, missing the outer half tick of a band 20 wide is practically
    // impossible, so the checks on the ends of the band do not fail by chance.
    for (int i = 0; i < 1000; ++i) {
      draws.push_back(AttackOf<ChargingAttackBehavior>(charger)->GetCD());
      draws.push_back(AttackOf<ShootingAttackBehavior>(shooter)->GetCD());
      draws.push_back(AttackOf<SpawningAttackBehavior>(summoner)->GetCD());
    }
    const auto [lo, hi] = std::minmax_element(draws.begin(), draws.end());
    EXPECT_GE(*lo, c.lo) << c.cooldown;
    EXPECT_LE(*hi, c.hi) << c.cooldown;
    // The whole band is used, not a part of it.
    EXPECT_LT(*lo, c.lo + 0.5f) << c.cooldown;
    EXPECT_GT(*hi, c.hi - 0.5f) << c.cooldown;
  }
}

TEST_F(AttackBehaviorsTest, AVolleyInRangeFiresOnTheShootEventAndCoolsDownAfterTheAnimation) {
  PlacePlayer({300, 0, 0});
  MonsterController* shooter = Spawn("Shooter");
  ASSERT_TRUE(shooter);
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  ASSERT_TRUE(volley);
  EXPECT_FALSE(volley->IsShooting());
  // At most 70 ticks of 1.2 each: the animation starts within 59 steps.
  int steps = 0;
  while (!volley->IsShooting() && steps < 80) Steps(shooter, 1), ++steps;
  ASSERT_TRUE(volley->IsShooting());
  EXPECT_LE(steps, 59);
  EXPECT_EQ(Playing(shooter), "Shoot");
  // The animation has started but its "Shoot" event has not come yet, so nothing may be in the
  // air.
  EXPECT_TRUE(Flying().empty());
  Frames(15);  // past the "Shoot" event
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_EQ(Flying()[0]->Owner(), shooter);
  // The player stands straight to the right, so the whole speed of the shot lies along x.
  EXPECT_NEAR(Flying()[0]->Velocity().x, 3000.0f, 0.5f);
  Frames(10);  // the animation ends: a new cooldown
  EXPECT_FALSE(volley->IsShooting());
  EXPECT_GE(volley->CurrentCD(), 50.0f);
}

TEST_F(AttackBehaviorsTest, AVolleyOutOfRangeWaitsWithItsCooldownOut) {
  PlacePlayer({800, 0, 0});  // beyond the 500 of MaxRange
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  // Held in place, the shooter cannot walk into range, so the distance stays at 800 while the
  // cooldown runs out.
  shooter->CanMove = false;
  Steps(shooter, 80);
  // The cooldown stops at exactly zero and does not run on below it, although 80 steps are more
  // than the 59 that the longest draw needs.
  EXPECT_EQ(volley->CurrentCD(), 0.0f);
  EXPECT_FALSE(volley->IsShooting());
  EXPECT_NE(Playing(shooter), "Shoot");
  player->transform()->SetPosition({400, 0, 0});
  // One step is enough once the player is in range, because the cooldown was already out and is
  // not drawn again while waiting.
  Steps(shooter, 1);
  EXPECT_TRUE(volley->IsShooting());
}

// The spread reaches to both sides of the aim, so neighbouring shots are 2 × spread / (number - 1)
// apart: 0.5 for three shots at 0.5, and also 0.5 for five at 1.0. A single shot has no neighbour
// to share with and takes the aim itself.
TEST_F(AttackBehaviorsTest, ConstantSpreadSharesTheAnglesEvenlyAndASingleShotFliesAtTheAim) {
  PlacePlayer({0, 300, 0});  // straight up: the aim is a quarter turn
  const float a = engine::Mathf::PI / 2.0f;
  struct Case {
    int number;
    float spread;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {3, 0.5f, {a - 0.5f, a, a + 0.5f}}, {1, 0.5f, {a}}, {5, 1.0f, {a - 1, a - 0.5f, a, a + 0.5f, a + 1}}};
  for (const Case& c : cases) {
    MonsterController* shooter = Spawn("Shooter");
    auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
    volley->NumberProjectiles = c.number;
    volley->ProjectileSpread = c.spread;
    volley->ConstantSpread = true;
    // Shots of the earlier cases are still in the list, so the new ones are found by counting from
    // its former end.
    const size_t before = pool->UsingProjectiles().size();
    volley->Shoot();
    const auto& out = pool->UsingProjectiles();
    ASSERT_EQ(out.size() - before, c.angles.size()) << c.number;
    for (size_t i = 0; i < c.angles.size(); ++i) {
      // The expected angles lie between about 0.57 and 2.57 radians, clear of the jump of atan2 at
      // half a turn, so they can be compared directly.
      EXPECT_NEAR(AngleOf(out[before + i].get()), c.angles[i], 1e-4f) << c.number << " #" << i;
      // Turned to its flight.
      EXPECT_NEAR(out[before + i]->transform()->localEulerZ(), c.angles[i] * engine::Mathf::Rad2Deg, 0.01f);
    }
  }
}

TEST_F(AttackBehaviorsTest, AVolleyCanAimAlongTheEnemysWayOrAnywhere) {
  PlacePlayer({300, 0, 0});
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  // The lock keeps the movement set on the next line from being turned towards the player, so the
  // shot has to go straight up and not to the right.
  shooter->MoveLocked = true;
  shooter->CurrentMovement = {0, 50};
  volley->ShootInUnitDirection = true;
  volley->Shoot();
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_NEAR(AngleOf(Flying()[0]), engine::Mathf::PI / 2.0f, 1e-4f);

  volley->ShootInUnitDirection = false;
  volley->RandomDirection = true;
  volley->NumberProjectiles = 200;
  volley->Shoot();
  const std::vector<Projectile*> shots = Flying();
  ASSERT_EQ(shots.size(), 201u);
  int below = 0, above = 0;
  // Index 0 is the upward shot from the first half of the test, so it is left out of the count.
  for (size_t i = 1; i < shots.size(); ++i) {
    const float angle = AngleOf(shots[i]);
    if (angle < -0.3f) ++below;
    if (angle > 0.3f) ++above;
  }
  // Either side of the player, not only at it.
  EXPECT_GT(below, 20);
  EXPECT_GT(above, 20);
}

TEST_F(AttackBehaviorsTest, ShotsOnTheTargetsBorderAreAQuarterTurnApart) {
  PlacePlayer({200, 50, 0});
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  volley->NumberProjectiles = 4;
  volley->SpawnProjectilesOnTarget = true;
  volley->ProjectileSpawnOnlyOnBorders = true;
  volley->ConstantSpread = true;
  volley->ProjectileSpawnSpread = 200;
  volley->Shoot();
  const std::vector<Projectile*> shots = Flying();
  ASSERT_EQ(shots.size(), 4u);
  // The radius is half of ProjectileSpawnSpread, 100 around the player at (200, 50). The first
  // shot sits to the right and the others follow counter-clockwise.
  const Vector2 expected[] = {{300, 50}, {200, 150}, {100, 50}, {200, -50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(shots[i]->transform()->position().x, expected[i].x, 0.01f) << i;
    EXPECT_NEAR(shots[i]->transform()->position().y, expected[i].y, 0.01f) << i;
  }
}

TEST_F(AttackBehaviorsTest, ShotsAroundTheTargetStayInItsSquareAndTheFirstMayLandOnIt) {
  PlacePlayer({200, 50, 0});
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  volley->NumberProjectiles = 20;
  volley->SpawnProjectilesOnTarget = true;
  volley->AtleastOneProjectileOnTarget = true;
  volley->ProjectileSpawnSpread = 100;
  volley->Shoot();
  const std::vector<Projectile*> shots = Flying();
  ASSERT_EQ(shots.size(), 20u);
  // The first shot is compared exactly, as it has to take the target's own position with no random
  // offset.
  EXPECT_EQ(shots[0]->transform()->position().x, 200.0f);
  EXPECT_EQ(shots[0]->transform()->position().y, 50.0f);
  bool moved = false;
  for (size_t i = 1; i < shots.size(); ++i) {
    const Vector3 at = shots[i]->transform()->position();
    // A spread of 100 is the full side of the square, so a shot may be at most 50 away on either
    // axis.
    EXPECT_LE(std::abs(at.x - 200.0f), 50.0f);
    EXPECT_LE(std::abs(at.y - 50.0f), 50.0f);
    moved = moved || at.x != 200.0f;
  }
  EXPECT_TRUE(moved);
}

TEST_F(AttackBehaviorsTest, ProjectileDamageGrowsWithTheWaveAndIsCutToWhole) {
  PlacePlayer({300, 0, 0});
  struct Case {
    int wave, damage;
    float increase;
    int expected;
  };
  // Damage is the base plus wave × increase, with the fraction dropped: 3 + 5 × 1.5 = 10.5 gives
  // 10, and 2 + 3 × 0.3 = 2.9 gives 2, where rounding would give 3. At wave 0 the base stands
  // alone.
  const Case cases[] = {{5, 3, 1.5f, 10}, {0, 1, 1.0f, 1}, {3, 2, 0.3f, 2}};
  for (const Case& c : cases) {
    RunData::GameWave = c.wave;
    MonsterController* shooter = Spawn("Shooter");
    auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
    volley->Damage = c.damage;
    volley->DamageInCreaseEachWave = c.increase;
    const size_t before = pool->UsingProjectiles().size();
    volley->Shoot();
    ASSERT_EQ(pool->UsingProjectiles().size(), before + 1);
    EXPECT_EQ(pool->UsingProjectiles().back()->GetDamage(), c.expected) << c.wave;
  }
}

TEST_F(AttackBehaviorsTest, TheInitialCooldownTakesWholeTicksAndHoldsTheCooldownBack) {
  PlacePlayer({300, 0, 0});
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  volley->InitialCoolDown = 120;
  // Init runs again after the field is changed, so that the running initial cooldown starts from
  // 120.
  shooter->Init();
  const float cooldown = volley->CurrentCD();
  volley->OnFixUpdate();
  EXPECT_EQ(volley->CurrentInitialCoolDown(), 118);
  volley->OnFixUpdate();
  EXPECT_EQ(volley->CurrentInitialCoolDown(), 116);
  // Together with the two steps above this makes 60 steps of 2 ticks, which uses up the 120
  // exactly. The normal cooldown must not have moved until then; the next step is the first to
  // take 1.2 from it.
  for (int i = 2; i < 60; ++i) volley->OnFixUpdate();
  EXPECT_EQ(volley->CurrentInitialCoolDown(), 0);
  EXPECT_EQ(volley->CurrentCD(), cooldown);
  volley->OnFixUpdate();
  EXPECT_NEAR(volley->CurrentCD(), cooldown - 1.2f, 1e-4f);
}

// The second shooter leaves DeleteProjectileOnDeath as it was spawned, so its shot shows that a
// death retires only the dead shooter's own shots.
TEST_F(AttackBehaviorsTest, ShotsThatGoWithTheShooterAreRetiredAtItsDeath) {
  PlacePlayer({300, 0, 0});
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  volley->NumberProjectiles = 2;
  volley->DeleteProjectileOnDeath = true;
  volley->Shoot();
  MonsterController* other = Spawn("Shooter");
  AttackOf<ShootingAttackBehavior>(other)->Shoot();  // stays
  ASSERT_EQ(Flying().size(), 3u);
  shooter->Die({}, false);
  Frames(120);
  const std::vector<Projectile*> left = Flying();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->Owner(), other);
}

TEST_F(AttackBehaviorsTest, AChargeStandsAtTheWindUpDashesLockedThenUnlocks) {
  PlacePlayer({300, 0, 0});
  MonsterController* charger = Spawn("Charger", {0, 100, 0});
  auto* charge = AttackOf<ChargingAttackBehavior>(charger);
  ASSERT_TRUE(charge);
  int steps = 0;
  while (Playing(charger) != "Shoot" && steps < 80) Steps(charger, 1), ++steps;
  ASSERT_EQ(Playing(charger), "Shoot");
  // The cooldown also covers the one second of the charge.
  EXPECT_GE(charge->CurrentCD(), 50.0f + 60.0f);
  Frames(7);  // "StartShoot"
  EXPECT_FALSE(charger->CanMove);
  // The direction is the plain offset from the charger to the player at the wind-up, not cut to
  // unit length. The player's y is 0, so the y part is just the charger's own y negated.
  EXPECT_NEAR(charge->ChargeDirection().x, 300.0f - charger->transform()->position().x, 0.01f);
  EXPECT_NEAR(charge->ChargeDirection().y, -charger->transform()->position().y, 0.01f);
  Frames(6);  // "Shoot"
  EXPECT_TRUE(charger->CanMove);
  EXPECT_TRUE(charger->MoveLocked);
  EXPECT_EQ(charger->BonusSpeed, 500);  // 500.7 cut to whole
  EXPECT_EQ(charger->CurrentMovement.x, charge->ChargeDirection().x);
  player->transform()->SetPosition({-500, -500, 0});  // a locked dash does not turn
  EXPECT_EQ(charger->GetMovement().x, charge->ChargeDirection().x);
  // The checks at 0.9 s and 1.1 s lie on both sides of the one-second dash, so an unlock that
  // comes too early or too late is caught.
  Run(0.9f);
  EXPECT_TRUE(charger->MoveLocked);
  Run(0.2f);
  EXPECT_FALSE(charger->MoveLocked);
  EXPECT_EQ(charger->BonusSpeed, 0);
  EXPECT_EQ(charger->AnimationPlayer()->timeScale(), charger->IdlePlaybackSpeed);
}

TEST_F(AttackBehaviorsTest, ADashIsUnlockedAfterADeathAndANewDashIsNotCutShortByTheLastOnesUnlock) {
  PlacePlayer({300, 0, 0});
  // A 0.3 s dash ends within the half second of the death animation.
  MonsterController* dasher = Spawn("Dasher");
  auto* dash = AttackOf<ChargingAttackBehavior>(dasher);
  dash->StartShoot();
  dash->Shoot();
  dasher->Die({}, false);
  // The dash is over after 0.35 s but the death animation is not, so the unlock must have run on a
  // monster that is already dying.
  Run(0.35f);
  EXPECT_FALSE(dasher->MoveLocked);
  EXPECT_EQ(dasher->BonusSpeed, 0);

  // A second one-second dash half way through the first keeps its full length.
  MonsterController* charger = Spawn("Charger");
  auto* charge = AttackOf<ChargingAttackBehavior>(charger);
  charge->StartShoot();
  charge->Shoot();
  Run(0.5f);
  charge->StartShoot();
  charge->Shoot();
  // This is 1.2 s after the first dash and 0.7 s after the second. The first one's unlock was due
  // at 1.0 s and must not end the second, which runs until 1.5 s; the next check comes at 1.6 s.
  Run(0.7f);
  EXPECT_TRUE(charger->MoveLocked);
  Run(0.4f);
  EXPECT_FALSE(charger->MoveLocked);
}

TEST_F(AttackBehaviorsTest, AChargeAtARandomPointLeansAheadOfThePlayer) {
  PlacePlayer({0, 0, 0});
  MonsterController* charger = Spawn("Charger");
  auto* charge = AttackOf<ChargingAttackBehavior>(charger);
  charge->TargetType = TargetType::RAND_POINT_AROUND_PLAYER;
  float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
  // StartShoot alone picks a new direction without dashing, so the charger stays where it is. It
  // stands on the player's spot, so the direction equals the offset of the random point from the
  // player.
  for (int i = 0; i < 2000; ++i) {
    charge->StartShoot();
    lowX = std::min(lowX, charge->ChargeDirection().x);
    highX = std::max(highX, charge->ChargeDirection().x);
    lowY = std::min(lowY, charge->ChargeDirection().y);
    highY = std::max(highY, charge->ChargeDirection().y);
  }
  // MaxRange 400: x in [-80, 200], y in [-200, 200].
  EXPECT_GE(lowX, -80.0f);
  EXPECT_LT(lowX, -70.0f);
  EXPECT_LE(highX, 200.0f);
  EXPECT_GT(highX, 190.0f);
  EXPECT_GE(lowY, -200.0f);
  EXPECT_LE(highY, 200.0f);
  EXPECT_LT(lowY, -190.0f);
}

TEST_F(AttackBehaviorsTest, ASummonAsksForEachEnemyAtTheSummonerThroughTheHub) {
  PlacePlayer({5000, 0, 0});
  // These records live on the stack and GameData's list only points at them, so the entry has to
  // be taken out again at the end of the test.
  UnitStats miteStats;
  MonsterSettings mite;
  mite.Name = "Mite";
  mite.Settings = &miteStats;
  GameData::Instance()->AllMonsters.push_back(&mite);
  struct Heard {
    UnitStats* stats;
    Vector2 at;
  };
  std::vector<Heard> heard;
  auto token = EventHelper::onWantedToSpawnAnEnemy.Add([&](UnitStats* s, Vector2 at) { heard.push_back({s, at}); });
  MonsterController* summoner = Spawn("Summoner", {40, 60, 0});
  auto* summon = AttackOf<SpawningAttackBehavior>(summoner);
  // Standing still keeps the summoner at exactly (40, 60), the position that the events are
  // compared with.
  summoner->CanMove = false;
  // No range test: it starts as soon as its cooldown is out.
  int steps = 0;
  while (!summon->IsShooting() && steps < 80) Steps(summoner, 1), ++steps;
  ASSERT_TRUE(summon->IsShooting());
  Frames(25);
  ASSERT_EQ(heard.size(), 2u);
  for (const Heard& h : heard) {
    EXPECT_EQ(h.stats, &miteStats);
    EXPECT_EQ(h.at.x, 40.0f);
    EXPECT_EQ(h.at.y, 60.0f);
  }
  EXPECT_FALSE(summon->IsShooting());
  // A second Init does not subscribe the enemy twice.
  summoner->Init();
  heard.clear();
  summon->Shoot();
  EXPECT_EQ(heard.size(), 2u);
  // The listener writes into the local list by reference, so it must be gone from the static hub
  // before that list is destroyed.
  EventHelper::onWantedToSpawnAnEnemy.Remove(token);
  auto& all = GameData::Instance()->AllMonsters;
  all.erase(std::remove(all.begin(), all.end(), &mite), all.end());
}

TEST_F(AttackBehaviorsTest, ASummonOfAnUnknownMonsterSpawnsNothingAndIsToldOnce) {
  PlacePlayer({5000, 0, 0});
  int heard = 0;
  auto token = EventHelper::onWantedToSpawnAnEnemy.Add([&](UnitStats*, Vector2) { ++heard; });
  // The capture is opened before the spawn, so a message logged while the summoner is set up would
  // be counted as well.
  engine::LogCapture log;
  MonsterController* summoner = Spawn("Summoner");
  auto* summon = AttackOf<SpawningAttackBehavior>(summoner);
  summon->EnemyToSpawnName = "Nobody";
  summon->Shoot();
  // The second call is there to show that the message is not repeated with each attempt.
  summon->Shoot();
  EXPECT_EQ(heard, 0);
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("'Nobody' names no monster") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EventHelper::onWantedToSpawnAnEnemy.Remove(token);
}

TEST_F(AttackBehaviorsTest, AShooterWithoutAProjectileTemplateFiresNothingAndSaysSoOnce) {
  PlacePlayer({300, 0, 0});
  engine::LogCapture log;
  MonsterController* shooter = Spawn("Shooter");
  auto* volley = AttackOf<ShootingAttackBehavior>(shooter);
  // The template is cleared after the spawn, so the lack of it has to be noticed when the volley
  // is fired.
  volley->ProjectileScene = nullptr;
  volley->Shoot();
  volley->Shoot();
  EXPECT_TRUE(Flying().empty());
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("ProjectileScene is not set") != std::string::npos) ++lines;
  // Two volleys were tried, yet one line is expected, so a shooter that keeps attacking does not
  // fill the log.
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace combat_test
