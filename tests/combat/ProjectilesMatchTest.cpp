#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {

class ProjectilesMatchTest : public MatchFixture {};

// Shots in flight go on flying in the shop, and go with their wave's cache
// scene: the pool forgets them first, so the next wave starts empty.
TEST_F(ProjectilesMatchTest, TheWavesShotsLiveInItsCacheSceneAndGoWithIt) {
  StartMatch(1);
  ProjectilesPool* pool = ProjectilesPool::Instance();
  ASSERT_NE(pool, nullptr);
  pool->DefaulPlayerProjectile = engine::Template::Load("Templates/Shot");
  RangedWeaponStats stats;
  stats.ProjectileSpeed = 0;
  stats.maxRange = 1000;
  // Enemies close in on the player at the origin: the shot must outlast their touches.
  stats.Piercing = 1000000;
  stats.PiercingDmgReduction = 0.0f;
  engine::Ref<Projectile> flying = WeaponService::SpawnProjectile(0.0f, stats, {0, 0}, {}, false, nullptr, nullptr);
  engine::Ref<Projectile> idle = WeaponService::SpawnProjectile(0.0f, stats, {0, 0}, {}, false, nullptr, nullptr);
  ASSERT_TRUE(flying && idle);
  EXPECT_EQ(flying->gameObject()->scene(), match().GetScene("ProjectilesScene"));
  idle->SetTobeDisabled();

  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Shoping; }));
  EXPECT_TRUE(flying->gameObject()->activeSelf());
  LeaveShop();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing && RunData::GameWave == 1; }));
  Step();
  EXPECT_FALSE(flying);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(pool->UsingProjectiles().empty());
  EXPECT_EQ(pool->IdleProjectileCount(pool->DefaulPlayerProjectile.get()), 0);

  Projectile* fresh = WeaponService::SpawnProjectile(0.0f, stats, {0, 0}, {}, false, nullptr, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->scene(), match().GetScene("ProjectilesScene"));
  EXPECT_EQ(pool->UsingProjectiles().size(), 1u);
}

}  // namespace
