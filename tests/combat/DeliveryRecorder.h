#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "combat/projectiles/Projectile.h"
#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "run_model/effects/BurningData.h"
#include "run_model/weapons/WeaponService.h"

namespace combat_test {

// Takes the weapon service's three delivery hooks for one test and records
// what the callers asked for, so a weapon or the player can be checked
// without a projectile pool. A shot is an object with a Projectile and a
// HitBox (no collider: it hurts nothing), gone a second later. The hooks in
// place before come back when the recorder goes.
class DeliveryRecorder {
 public:
  // `stats` is the address of the caller's own object, good for checking which stats were used but
  // readable only while they live. `from` and `projectile` are engine references because their
  // objects may be destroyed before the record is read.
  struct ShotProjectile {
    float rotation;
    const RangedWeaponStats* stats;
    engine::Vector2 pos, knock_direction;
    bool deferred;
    std::size_t effectCount;
    engine::Ref<engine::Component> from;
    engine::Ref<Projectile> projectile;
  };
  // `effect` is borrowed from the caller, whereas the burning data is a copy. `hasIgnoreList`
  // tells whether a list was passed at all, so an empty list still gives true.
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

  std::vector<ShotProjectile> Shots;
  std::vector<Explosion> Explosions;
  std::vector<SpecialProjectile> SpecialProjectiles;

  // The initialisers copy the present hooks before the body overwrites them; the destructor
  // depends on those copies.
  DeliveryRecorder()
      : spawn_(WeaponService::SpawnProjectileHook),
        special_(WeaponService::ManageSpecialSpawnProjectileHook),
        explode_(WeaponService::ExplodeHook) {
    WeaponService::SpawnProjectileHook = [this](float rotation, const RangedWeaponStats& stats, engine::Vector2 pos,
                                                engine::Vector2 knock, bool deferred,
                                                const std::vector<Effect*>* effects, engine::Component* from) {
      Projectile* projectile = MakeShot(pos);
      // A null effect list is recorded as a count of 0, the same as an empty one.
      Shots.push_back({rotation, &stats, pos, knock, deferred, effects ? effects->size() : 0u,
                       engine::Ref<engine::Component>(from), projectile});
      return projectile;
    };
    WeaponService::ManageSpecialSpawnProjectileHook =
        [this](Unit* from, const RangedWeaponStats* stats, bool autoTarget,
               const engine::Ref<EntitySpawnerManager>& spawner, float direction) {
          engine::Vector2 at{};
          // Without a source unit the shot is placed at the origin.
          if (from) at = {from->transform()->position().x, from->transform()->position().y};
          Projectile* projectile = MakeShot(at);
          SpecialProjectiles.push_back({from, stats, autoTarget, spawner, direction, projectile});
          return projectile;
        };
    WeaponService::ExplodeHook = [this](const ExplodingEffect& effect, engine::Vector2 pos, int damage,
                                        float accuracy, float crit_chance, float crit_damage,
                                        const std::optional<BurningData>& burningData, bool is_healing,
                                        const std::vector<engine::Ref<Unit>>* ignored) {
      Explosions.push_back(
          {&effect, pos, damage, accuracy, crit_chance, crit_damage, burningData, is_healing, ignored != nullptr});
    };
  }
  // Recorders that overlap must end in reverse order of creation, or an older one's restore would
  // be overwritten by hooks into a recorder that is gone.
  ~DeliveryRecorder() {
    WeaponService::SpawnProjectileHook = spawn_;
    WeaponService::ManageSpecialSpawnProjectileHook = special_;
    WeaponService::ExplodeHook = explode_;
  }
  // The hooks hold this object's address, and a copy would restore them a second time, so a
  // recorder stays where it was built. Deleting the copies also rules out moving.
  DeliveryRecorder(const DeliveryRecorder&) = delete;
  DeliveryRecorder& operator=(const DeliveryRecorder&) = delete;

 private:
  static Projectile* MakeShot(engine::Vector2 pos) {
    auto* go = engine::GameObject::Create("Projectile");
    go->transform()->SetPosition({pos.x, pos.y, 0.0f});
    go->AddComponent<HitBox>();
    auto* projectile = go->AddComponent<Projectile>();
    // The delayed destroy leaves the caller a second to use the returned pointer; tests that step
    // further should go through the reference in the record.
    engine::Destroy(go, 1.0f);
    return projectile;
  }

  // Taking the types from the hooks themselves keeps the saved copies matching if a hook's
  // signature changes.
  decltype(WeaponService::SpawnProjectileHook) spawn_;
  decltype(WeaponService::ManageSpecialSpawnProjectileHook) special_;
  decltype(WeaponService::ExplodeHook) explode_;
};

}  // namespace combat_test
