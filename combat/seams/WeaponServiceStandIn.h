#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "run_model/effects/BurningData.h"

class EntitySpawnerManager;
class ExplodingEffect;
class Projectile;
class RangedWeaponStats;
class Unit;

// STAND-IN: the bodies behind the weapon service's delivery hooks, and what
// they were asked for, until the projectile pool and explosions land. The
// stand-in for an extra projectile makes a bare object carrying a stand-in
// Projectile; no explosion is made.
struct WeaponServiceStandIn {
  struct Explosion {
    const ExplodingEffect* effect;
    engine::Vector2 pos;
    int damage;
    float accuracy, crit_chance, crit_damage;
    std::optional<BurningData> burningData;
    bool is_healing;
    bool hasIgnoreList;
  };
  struct SpecialProjectile {
    engine::Ref<Unit> from;
    const RangedWeaponStats* stats;
    bool auto_target_enemy;
    engine::Ref<EntitySpawnerManager> spawner;
    float direction;
    engine::Ref<Projectile> projectile;
  };
  static std::vector<Explosion> Explosions;
  static std::vector<SpecialProjectile> SpecialProjectiles;

  // Points WeaponService::ManageSpecialSpawnProjectileHook and ExplodeHook here.
  static void InstallHooks();
  static Projectile* ManageSpecialSpawnProjectile(Unit* entity_from, const RangedWeaponStats* p_weapon_stats,
                                                  bool auto_target_enemy,
                                                  const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                  float p_direction);
  static void Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy, float crit_chance,
                      float cirt_damage, const std::optional<BurningData>& burningData, bool is_healing,
                      const std::vector<engine::Ref<Unit>>* ignoredObject);
};
