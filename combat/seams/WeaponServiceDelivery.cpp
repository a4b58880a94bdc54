// STAND-INS of the weapon service's delivery operations, until the
// projectile pool and explosions land. See WeaponServiceStandIn.h.
#include "combat/seams/Projectile.h"
#include "combat/seams/WeaponServiceStandIn.h"
#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "run_model/weapons/WeaponService.h"

// Static because the hooks are plain functions with no instance to write to; the records are
// shared by the whole process until the reset empties them.
std::vector<WeaponServiceStandIn::ShotProjectile> WeaponServiceStandIn::Shots;
long long WeaponServiceStandIn::ShotCount = 0;
std::vector<WeaponServiceStandIn::Explosion> WeaponServiceStandIn::Explosions;
std::vector<WeaponServiceStandIn::SpecialProjectile> WeaponServiceStandIn::SpecialProjectiles;

// Calls made through WeaponService's hooks reach the functions below only after this has run.
void WeaponServiceStandIn::InstallHooks() {
  WeaponService::SpawnProjectileHook = &SpawnProjectile;
  WeaponService::ManageSpecialSpawnProjectileHook = &ManageSpecialSpawnProjectile;
  WeaponService::ExplodeHook = &Explode;
}

Projectile* WeaponServiceStandIn::SpawnProjectile(float rotation, const RangedWeaponStats* weapon_stats,
                                                  engine::Vector2 pos, engine::Vector2 knock_direction, bool deferred,
                                                  const std::vector<Effect*>* effects, engine::Component* from) {
  auto* go = engine::GameObject::Create("Projectile");
  go->transform()->SetPosition({pos.x, pos.y, 0.0f});
  go->transform()->SetLocalEulerZ(rotation);
  // Projectile::HitBox searches the object for this component, so it has to be there before the
  // caller gets the projectile.
  go->AddComponent<HitBox>();
  auto* projectile = go->AddComponent<Projectile>();
  // Nothing flies: the object only has to outlive the caller's hook-up.
  engine::Destroy(go, 1.0f);
  // Counted ahead of the limit, so the total stays right when the list is full: after 1500 shots
  // ShotCount is 1500 and Shots holds the first 1024. Of the effects only their number is kept, 0
  // for a null list.
  ++ShotCount;
  if (Shots.size() < kMaxShots)
    Shots.push_back({rotation, weapon_stats, pos, knock_direction, deferred, effects ? effects->size() : 0u,
                     engine::Ref<engine::Component>(from), projectile});
  return projectile;
}

Projectile* WeaponServiceStandIn::ManageSpecialSpawnProjectile(Unit* entity_from,
                                                               const RangedWeaponStats* p_weapon_stats,
                                                               bool auto_target_enemy,
                                                               const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                               float p_direction) {
  // Unlike SpawnProjectile this adds no HitBox, so a search for one on this object finds nothing.
  auto* go = engine::GameObject::Create("Projectile");
  // Without a firing unit the object stays at the position it was created with.
  if (entity_from) go->transform()->SetPosition(entity_from->transform()->position());
  auto* projectile = go->AddComponent<Projectile>();
  SpecialProjectiles.push_back(
      {entity_from, p_weapon_stats, auto_target_enemy, entitySpawner, p_direction, projectile});
  return projectile;
}

void WeaponServiceStandIn::Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy,
                                   float crit_chance, float cirt_damage, const std::optional<BurningData>& burningData,
                                   bool is_healing, const std::vector<engine::Ref<Unit>>* ignoredObject) {
  // The entry holds the effect's address, not a copy, so it may be followed only while the effect
  // lives. The ignore list is reduced to whether one was passed: an empty list still records true,
  // a null one false.
  Explosions.push_back(
      {&effect, pos, damage, accuracy, crit_chance, cirt_damage, burningData, is_healing, ignoredObject != nullptr});
}

void RegisterWeaponServiceDeliveryTypes() {
  // Empties the records only. The hooks are left as they are, so they stay installed across a
  // reset.
  engine::RegisterReset([] {
    WeaponServiceStandIn::Shots.clear();
    WeaponServiceStandIn::ShotCount = 0;
    WeaponServiceStandIn::Explosions.clear();
    WeaponServiceStandIn::SpecialProjectiles.clear();
  });
}
