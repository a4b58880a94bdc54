/*
 * Checks extra shots, bounces and explosion smoke when targets and colour come from a working
 * spawner and arena. Each test starts inside an entered wave, with a pool whose templates are
 * built from inline JSON. Enemies stand at chosen points, so the expected angle follows from the
 * geometry, and the random source is scripted where a random direction is due.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SpawnerFixture.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/PlayerProjectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/render/ParticleSystem.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {

using engine::Random;

// The bounce test casts its shot to PlayerProjectile, so that component has to stay in this
// template.
std::shared_ptr<engine::Template> ShotTemplate() {
  return engine::Template::FromJson(nlohmann::json::parse(R"({
    "name": "Shot",
    "components": [ { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 5 } },
                    { "type": "HitBox" }, { "type": "PlayerProjectile" } ] })"),
                                    "shot");
}

// The hit box and the smoke sit on child objects while the root carries PlayerExplosion; without
// the ParticleSystem child the smoke test would have nothing to colour.
std::shared_ptr<engine::Template> BlastTemplate() {
  return engine::Template::FromJson(nlohmann::json::parse(R"({
    "name": "Blast",
    "components": [ { "type": "PlayerExplosion" } ],
    "children": [ { "name": "Area", "components": [
                      { "type": "CircleCollider2D", "fields": { "isTrigger": true, "radius": 40 } },
                      { "type": "HitBox" } ] },
                  { "name": "Smoke", "components": [ { "type": "ParticleSystem" } ] } ] })"),
                                    "blast");
}

// With the match's own links: the spawner's live enemies and the arena's colour.
class ProjectilesWithTheSpawner : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::InstallHooks();
    f.EnterWave();
    pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
    pool->DefaulPlayerProjectile = ShotTemplate();
    pool->DefaultExplosionTemplate = BlastTemplate();
    pool->CreateCache(f.scenes);
  }
  Unit* Enemy(engine::Vector2 at) {
    // The request is a local passed by address, so it ends with this call.
    SpawnData request;
    request.InitData(EntityType::ENEMY, at, f.Stats("Slime"));
    return dynamic_cast<Unit*>(f.spawner->SpawnEntity(&request));
  }
  SpawnerFixture f;
  ProjectilesPool* pool = nullptr;
  RangedWeaponStats stats;
};

TEST_F(ProjectilesWithTheSpawner, AnAimedExtraShotSkipsItsShooterAndGoesAtAnotherEnemy) {
  Unit* shooter = Enemy({400, 0});
  ASSERT_TRUE(shooter);
  // With no other enemy alive the aimed shot falls back to a random direction, and the script
  // makes that 37 degrees.
  Random::Script({37});
  Projectile* alone = WeaponService::ManageSpecialSpawnProjectile(shooter, &stats, true, f.spawner, 0.0f);
  ASSERT_TRUE(alone);
  EXPECT_NEAR(alone->transform()->localEulerZ(), 37.0f, 1e-3f);  // only the shooter: the random direction

  // This enemy stands 300 units straight above the shooter, so the angle is 90 degrees whatever
  // the random source gives.
  Enemy({400, 300});
  Projectile* aimed = WeaponService::ManageSpecialSpawnProjectile(shooter, &stats, true, f.spawner, 0.0f);
  EXPECT_NEAR(aimed->transform()->localEulerZ(), 90.0f, 1e-3f);
}

TEST_F(ProjectilesWithTheSpawner, ABounceTurnsTowardALiveEnemyOfTheUnitsSpawner) {
  Unit* hit = Enemy({400, 0});
  Enemy({400, 300});
  stats.Bounce = 1;
  stats.ProjectileSpeed = 100;
  auto* p = dynamic_cast<PlayerProjectile*>(
      WeaponService::SpawnProjectile(0.0f, stats, {400, -300}, {}, false, nullptr, nullptr));
  ASSERT_TRUE(p);
  p->OnHitBoxHitSomething(hit);
  // Either enemy (the one just hit may be drawn again): both lie straight up.
  EXPECT_NEAR(p->transform()->localEulerZ(), 90.0f, 1e-3f);
  // The shot left at 0 degrees with speed 100; after the turn the whole speed points up, giving
  // (0, 100).
  EXPECT_NEAR(p->Velocity().y, 100.0f, 1e-3f);
}

TEST_F(ProjectilesWithTheSpawner, AnExplosionsSmokeTakesTheArenasColour) {
  ASSERT_NE(f.arena->MapColor(), engine::Color::white());  // a smoke left alone stays white
  ExplodingEffect effect;
  WeaponService::Explode(effect, {0, 0}, 1, 1, 0, 1, std::nullopt, false, nullptr);
  PlayerExplosion* x = engine::FindObjectOfType<PlayerExplosion>();
  ASSERT_TRUE(x && x->Smoke());
  EXPECT_EQ(x->Smoke()->main().startColor, f.arena->MapColor());
  // The blast must share the shots' scene to be dropped along with them.
  EXPECT_EQ(x->gameObject()->scene(), pool->ProjectilesScene());
}

}  // namespace
