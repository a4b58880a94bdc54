#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "run_model/effects/BurningData.h"

namespace engine {
class Component;
}
class Effect;
class EntitySpawnerManager;
class ExplodingEffect;
class Projectile;
class RangedWeaponStats;
class Unit;

// The bodies of the weapon service's delivery operations: projectiles and
// explosions from the projectile pool. The match controller installs them
// as the service's hooks.
struct ProjectileDelivery {
  static void InstallHooks();

  // `rotation` in degrees about the view axis. Null (the shot is dropped)
  // without a pool or a usable template.
  static Projectile* SpawnProjectile(float rotation, const RangedWeaponStats& weapon_stats, engine::Vector2 pos,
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
