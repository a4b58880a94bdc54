// STAND-INS of the weapon service's delivery operations, until the
// projectile pool and explosions land. See WeaponServiceStandIn.h.
#include "combat/seams/Projectile.h"
#include "combat/seams/WeaponServiceStandIn.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "run_model/weapons/WeaponService.h"

std::vector<WeaponServiceStandIn::Explosion> WeaponServiceStandIn::Explosions;
std::vector<WeaponServiceStandIn::SpecialProjectile> WeaponServiceStandIn::SpecialProjectiles;

void WeaponServiceStandIn::InstallHooks() {
  WeaponService::ManageSpecialSpawnProjectileHook = &ManageSpecialSpawnProjectile;
  WeaponService::ExplodeHook = &Explode;
}

Projectile* WeaponServiceStandIn::ManageSpecialSpawnProjectile(Unit* entity_from,
                                                               const RangedWeaponStats* p_weapon_stats,
                                                               bool auto_target_enemy,
                                                               const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                               float p_direction) {
  auto* go = engine::GameObject::Create("Projectile");
  if (entity_from) go->transform()->SetPosition(entity_from->transform()->position());
  auto* projectile = go->AddComponent<Projectile>();
  SpecialProjectiles.push_back(
      {entity_from, p_weapon_stats, auto_target_enemy, entitySpawner, p_direction, projectile});
  return projectile;
}

void WeaponServiceStandIn::Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy,
                                   float crit_chance, float cirt_damage, const std::optional<BurningData>& burningData,
                                   bool is_healing, const std::vector<engine::Ref<Unit>>* ignoredObject) {
  Explosions.push_back(
      {&effect, pos, damage, accuracy, crit_chance, cirt_damage, burningData, is_healing, ignoredObject != nullptr});
}

void RegisterWeaponServiceDeliveryTypes() {
  engine::RegisterReset([] {
    WeaponServiceStandIn::Explosions.clear();
    WeaponServiceStandIn::SpecialProjectiles.clear();
  });
}
