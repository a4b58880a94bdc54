#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "run_model/base/CardType.h"
#include "run_model/effects/BurningData.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/ScalingStat.h"
#include "run_model/weapons/WeaponStats.h"

namespace engine {
class Component;
}
class Effect;
class EntitySpawnerManager;
class ExplodingEffect;
class Projectile;
class Unit;

// Builds a weapon's effective stats for the current wave from its authored base
// stats and the run: weapon-class bonuses, stacking, burning, attack speed,
// scaling stats, damage, critical chance, life steal, range and knockback, then
// the ranged or melee rules. Every result is a new record owned by the caller;
// the base asset is never changed. Weapon classes and effects may be absent
// (null). Main thread only.
class WeaponService {
 public:
  // Weapon name term -> index of the muzzle particle effect it plays.
  static const std::map<std::string, int> WeaponParticle;
  // Stat key -> inline icon tag.
  static const std::map<std::string, std::string> ScalingStatText;
  // The smallest maximum range a weapon can end with.
  static constexpr int MIN_RANGE = 25;

  // A record of the same kind as `from_stats` (a new plain record when it is null).
  static std::unique_ptr<WeaponStats> InitBaseStats(const WeaponStats* from_stats, int weapon_id,
                                                    const std::vector<CardType>* weapon_class,
                                                    const std::vector<Effect*>* effects, bool is_structure);
  static std::unique_ptr<RangedWeaponStats> InitRangedStats(const RangedWeaponStats* from_stats, int weapon_id,
                                                            const std::vector<CardType>* weapon_classes,
                                                            const std::vector<Effect*>* effects, bool is_structure);
  static std::unique_ptr<MeleeWeaponStats> InitMeleeStats(const MeleeWeaponStats* from_stats, int weapon_id,
                                                          const std::vector<CardType>* weapon_classes,
                                                          const std::vector<Effect*>* effects, bool is_structure);
  // A new effective burn record: the run's global burn joins a weapon's own
  // (unless `is_global`), then elemental and percent damage scale it.
  static BurningData InitBurningData(const BurningData& base_buring_data, bool is_global, bool is_structure);

  // The sum of final stat × factor over the list.
  static float GetScalingStatsValue(const std::vector<ScalingStat>& stats);
  // "<color=white>80%[11]...</color>".
  static std::string GetScalingStatsIcons(const std::vector<ScalingStat>& stats);
  // One scaling as text (left out when it is 1) and the stat's icon.
  static std::string GetScalingStatsText(const std::string& stat, float scaling);

  // Delivery in the arena. These belong to the match's side: each forwards
  // to its hook, which the combat layer installs; with no hook installed
  // nothing is fired (no projectile, no explosion).
  //
  // A projectile of `weapon_stats` from the pool (its `ProjectileScene`, else
  // the pool's default) at `pos`, flying along `rotation` (degrees about the
  // view axis) with its own copies of `effects` (may be null); `deferred` has
  // no effect; `from` is the hit's source (none for the player's shots). Null
  // when the shot is dropped.
  static Projectile* SpawnProjectile(float rotation, const RangedWeaponStats& weapon_stats, engine::Vector2 pos,
                                     engine::Vector2 knock_direction, bool deferred,
                                     const std::vector<Effect*>* effects, engine::Component* from);
  // An extra projectile fired from `entity_from` (Unit hurt handling, on-death
  // effects); `p_direction` in radians, 0 for a random direction.
  static Projectile* ManageSpecialSpawnProjectile(Unit* entity_from, const RangedWeaponStats* p_weapon_stats,
                                                  bool auto_target_enemy,
                                                  const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                  float p_direction);
  // An explosion of `effect`'s size at `pos`; `ignoredObject` may be null.
  static void Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy, float crit_chance,
                      float cirt_damage, const std::optional<BurningData>& burningData, bool is_healing,
                      const std::vector<engine::Ref<Unit>>* ignoredObject);

  // The hooks the three above forward to, with the same arguments. Cleared by
  // the test reset.
  static std::function<Projectile*(float, const RangedWeaponStats&, engine::Vector2, engine::Vector2, bool,
                                   const std::vector<Effect*>*, engine::Component*)>
      SpawnProjectileHook;
  static std::function<Projectile*(Unit*, const RangedWeaponStats*, bool, const engine::Ref<EntitySpawnerManager>&,
                                   float)>
      ManageSpecialSpawnProjectileHook;
  static std::function<void(const ExplodingEffect&, engine::Vector2, int, float, float, float,
                            const std::optional<BurningData>&, bool, const std::vector<engine::Ref<Unit>>*)>
      ExplodeHook;

  // The weapon ring around the player, n weapons: where each one's attach
  // point goes, local to the weapon container. Weapon 0 sits at the lower
  // left and the ring runs clockwise over the top.
  static std::vector<engine::Vector3> GetWeaponsPos(int n);
  // Attaches each weapon of the list to its ring position with idle angle 0.
  // Any list of handles or pointers to objects with AttachWeapon(Vector3, float).
  template <class Weapons>
  static void SetWeaponsPos(const Weapons& weapons) {
    const std::vector<engine::Vector3> points = GetWeaponsPos(static_cast<int>(std::size(weapons)));
    std::size_t i = 0;
    for (const auto& weapon : weapons) {
      if (weapon) weapon->AttachWeapon(points[i], 0.0f);
      ++i;
    }
  }
};
