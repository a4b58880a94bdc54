/*
 * Checks two parts of WeaponService: the installable hooks through which shots and explosions
 * leave it, and the placing of weapons on a ring around their owner. The first test installs
 * recording hooks, calls the service, compares what arrived, then resets the engine and shows that
 * the same calls do nothing. The second compares ring positions for different weapon counts and
 * hands them to stand-alone slots. The hooks are static state that outlives a single call, so the
 * reset belongs to the first test and has to come after its checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/TestReset.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// Delivery is defined above the run model: the weapon service only forwards
// to what is installed, and fires nothing while nothing is.
TEST(WeaponServiceHooks, DeliveryForwardsEveryArgumentToTheInstalledHooksAndTheResetClearsThem) {
  ExplodingEffect effect;
  RangedWeaponStats stats;
  const std::vector<engine::Ref<Unit>> ignored;
  // Only compared, never followed: the projectile class lives above.
  alignas(8) static char projectileSlot[8];
  // A distinct non-null address, so getting it back shows that the service returns the hook's own
  // result.
  auto* projectile = reinterpret_cast<Projectile*>(projectileSlot);

  // The records keep addresses rather than copies, so the later checks show that the caller's own
  // objects reached the hook and not equal ones.
  struct Shot {
    const RangedWeaponStats* stats;
    bool autoTarget;
    float direction;
  };
  std::vector<Shot> shots;
  struct Blast {
    const ExplodingEffect* effect;
    engine::Vector2 pos;
    int damage;
    float accuracy, critChance, critDamage;
    std::optional<BurningData> burn;
    bool healing;
    const std::vector<engine::Ref<Unit>>* ignored;
  };
  std::vector<Blast> blasts;
  struct Fired {
    float rotation;
    const RangedWeaponStats* stats;
    engine::Vector2 pos, knock;
    const std::vector<Effect*>* effects;
  };
  std::vector<Fired> fired;
  // The hooks capture this test's local vectors by reference, so they must not be called after it
  // ends; the reset below removes them in time.
  WeaponService::SpawnProjectileHook = [&](float rotation, const RangedWeaponStats& s, engine::Vector2 pos,
                                           engine::Vector2 knock, bool, const std::vector<Effect*>* effects,
                                           engine::Component*) {
    fired.push_back({rotation, &s, pos, knock, effects});
    return projectile;
  };
  WeaponService::ManageSpecialSpawnProjectileHook = [&](Unit*, const RangedWeaponStats* s, bool autoTarget,
                                                        const engine::Ref<EntitySpawnerManager>&, float direction) {
    shots.push_back({s, autoTarget, direction});
    return projectile;
  };
  WeaponService::ExplodeHook = [&](const ExplodingEffect& e, engine::Vector2 pos, int damage, float accuracy,
                                   float critChance, float critDamage, const std::optional<BurningData>& burn,
                                   bool healing, const std::vector<engine::Ref<Unit>>* ignoredObject) {
    blasts.push_back({&e, pos, damage, accuracy, critChance, critDamage, burn, healing, ignoredObject});
  };

  // The null unit and the empty spawner reference do not keep the call from reaching the hook.
  EXPECT_EQ(WeaponService::ManageSpecialSpawnProjectile(nullptr, &stats, true, {}, 1.5f), projectile);
  const std::vector<Effect*> effects;
  EXPECT_EQ(WeaponService::SpawnProjectile(30.0f, stats, {5, 6}, {1, 0}, false, &effects, nullptr), projectile);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_FLOAT_EQ(fired[0].rotation, 30.0f);
  EXPECT_EQ(fired[0].stats, &stats);
  EXPECT_EQ(fired[0].pos, (engine::Vector2{5, 6}));
  EXPECT_EQ(fired[0].knock, (engine::Vector2{1, 0}));
  EXPECT_EQ(fired[0].effects, &effects);
  BurningData burn;
  burn.Chance = 0.5f;
  // The three floats all differ, so two of them swapped on the way would be noticed.
  WeaponService::Explode(effect, {3, 4}, 12, 0.9f, 0.2f, 1.5f, burn, true, &ignored);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].stats, &stats);
  EXPECT_TRUE(shots[0].autoTarget);
  EXPECT_FLOAT_EQ(shots[0].direction, 1.5f);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].effect, &effect);
  EXPECT_EQ(blasts[0].pos, (engine::Vector2{3, 4}));
  EXPECT_EQ(blasts[0].damage, 12);
  EXPECT_FLOAT_EQ(blasts[0].accuracy, 0.9f);
  EXPECT_FLOAT_EQ(blasts[0].critChance, 0.2f);
  EXPECT_FLOAT_EQ(blasts[0].critDamage, 1.5f);
  // Stops the test here if the burn data is missing, since the next line reads through the
  // optional.
  ASSERT_TRUE(blasts[0].burn);
  EXPECT_FLOAT_EQ(blasts[0].burn->Chance, 0.5f);
  EXPECT_TRUE(blasts[0].healing);
  EXPECT_EQ(blasts[0].ignored, &ignored);

  engine::ResetForTests();
  EXPECT_FALSE(WeaponService::SpawnProjectileHook);
  EXPECT_FALSE(WeaponService::ManageSpecialSpawnProjectileHook);
  EXPECT_FALSE(WeaponService::ExplodeHook);
  EXPECT_EQ(WeaponService::ManageSpecialSpawnProjectile(nullptr, &stats, false, {}, 0.0f), nullptr);
  WeaponService::Explode(effect, {0, 0}, 1, 1.0f, 0.0f, 1.0f, std::nullopt, false, nullptr);
  EXPECT_EQ(WeaponService::SpawnProjectile(0.0f, stats, {}, {}, false, nullptr, nullptr), nullptr);
  // The counts still stand at one, so the calls after the reset did not reach the old hooks. The
  // two calls that return a projectile gave null instead.
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(blasts.size(), 1u);
}

// Anything with AttachWeapon can be laid out; the run model knows no weapon class.
struct RingSlot {
  // The idle angle starts at -1 so that a 0 written by AttachWeapon can be told from a slot that
  // was never attached.
  engine::Vector3 at;
  float idle = -1.0f;
  void AttachWeapon(engine::Vector3 attach_to, float idle_angle) {
    at = attach_to;
    idle = idle_angle;
  }
};

TEST(WeaponRing, OneWeaponSitsBelowTheCentreAndMoreRunClockwiseOnTheirRadius) {
  EXPECT_TRUE(WeaponService::GetWeaponsPos(0).empty());
  const auto one = WeaponService::GetWeaponsPos(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (engine::Vector3{0, -30, 0}));
  const auto two = WeaponService::GetWeaponsPos(2);
  ASSERT_EQ(two.size(), 2u);
  // Two weapons mirror each other across x = 0 at the same height, with the left one first.
  EXPECT_NEAR(two[0].x, -52.0f, 1e-4f);
  EXPECT_NEAR(two[0].y, -14.0f, 1e-4f);
  EXPECT_NEAR(two[1].x, 52.0f, 1e-4f);
  EXPECT_NEAR(two[1].y, -14.0f, 1e-4f);
  struct Case {
    int n;
    float radius, centreY;
  };
  // Six slots: radius 56 around 2 below the origin; seven and more: 5n + 30.
  for (const Case& c : {Case{6, 56, -2}, Case{7, 65, 1}, Case{10, 80, 10}}) {
    const auto ring = WeaponService::GetWeaponsPos(c.n);
    ASSERT_EQ(ring.size(), static_cast<std::size_t>(c.n));
    // Measures from the ring's own centre, which is shifted only in y. For six weapons that is (0,
    // -2), so each position must satisfy hypot(x, y + 2) = 56.
    for (const auto& p : ring) EXPECT_NEAR(std::hypot(p.x, p.y - c.centreY), c.radius, 1e-3f) << c.n;
    EXPECT_LT(ring.front().x, 0.0f);  // lower left first ...
    EXPECT_LT(ring.front().y, c.centreY);
    EXPECT_GT(ring.back().x, 0.0f);  // ... lower right last, over the top
    // The middle entry, index 3 of 6 or 7 and index 5 of 10, lies above the centre. With both ends
    // on their lower sides, this shows that the order runs over the top and not underneath.
    EXPECT_GT(ring[static_cast<std::size_t>(c.n / 2)].y, c.centreY);
  }

  // Sized once, before the pointers below are taken, because growing the vector would leave them
  // dangling.
  std::vector<RingSlot> slots(3);
  std::vector<RingSlot*> weapons{&slots[0], nullptr, &slots[2]};
  WeaponService::SetWeaponsPos(weapons);
  const auto three = WeaponService::GetWeaponsPos(3);
  EXPECT_EQ(slots[0].at, three[0]);
  // The layout is chosen by the length of the list, nulls included: slot 2 gets the third of three
  // places, not the second of two.
  EXPECT_EQ(slots[2].at, three[2]);  // a missing weapon keeps its place on the ring
  EXPECT_FLOAT_EQ(slots[2].idle, 0.0f);
}

}  // namespace
