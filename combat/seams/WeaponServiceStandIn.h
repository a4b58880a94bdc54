#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "run_model/effects/BurningData.h"

namespace engine {
class Component;
}  // namespace engine
class Effect;
class EntitySpawnerManager;
class ExplodingEffect;
class Projectile;
class RangedWeaponStats;
class Unit;

// STAND-IN: the bodies behind the weapon service's delivery hooks, and what
// they were asked for, until the projectile pool and explosions land. The
// stand-in for an extra projectile makes a bare object carrying a stand-in
// Projectile; no explosion is made. A weapon's projectile is a bare object
// with a stand-in Projectile and a HitBox (without a collider, it hurts
// nothing), gone a second later.
struct WeaponServiceStandIn {
  struct ShotProjectile {
    float rotation;
    const RangedWeaponStats* stats;
    engine::Vector2 pos, knock_direction;
    bool deferred;
    std::size_t effectCount;
    engine::Ref<engine::Component> from;
    engine::Ref<Projectile> projectile;
  };
  // The projectiles asked for; the list keeps the first kMaxShots.
  static constexpr std::size_t kMaxShots = 1024;
  static std::vector<ShotProjectile> Shots;
  static long long ShotCount;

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

  // Points WeaponService's SpawnProjectileHook, ManageSpecialSpawnProjectileHook
  // and ExplodeHook here.
  static void InstallHooks();
  static Projectile* SpawnProjectile(float rotation, const RangedWeaponStats* weapon_stats, engine::Vector2 pos,
                                     engine::Vector2 knock_direction, bool deferred,
                                     const std::vector<Effect*>* effects, engine::Component* from);
  static Projectile* ManageSpecialSpawnProjectile(Unit* entity_from, const RangedWeaponStats* p_weapon_stats,
                                                  bool auto_target_enemy,
                                                  const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                  float p_direction);
  static void Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy, float crit_chance,
                      float cirt_damage, const std::optional<BurningData>& burningData, bool is_healing,
                      const std::vector<engine::Ref<Unit>>* ignoredObject);
};
