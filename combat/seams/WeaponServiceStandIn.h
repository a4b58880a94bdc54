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

// STAND-IN: what the stand-ins of the weapon service's delivery operations
// (WeaponServiceDelivery.cpp) were asked for, until the projectile pool and
// explosions land. The stand-in for an extra projectile makes a bare object
// carrying a stand-in Projectile; no explosion is made.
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
    EntitySpawnerManager* spawner;
    float direction;
    engine::Ref<Projectile> projectile;
  };
  static std::vector<Explosion> Explosions;
  static std::vector<SpecialProjectile> SpecialProjectiles;
};
