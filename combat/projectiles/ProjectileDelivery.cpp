/*
 * Turns weapon stats into live shots and blasts, keeping no match state of its own. InstallHooks
 * has to run before the weapon service can reach these functions. A special spawn chooses a sound,
 * an angle and a knockback direction, then hands over to SpawnProjectile, which takes a projectile
 * from the pool and fills it in; Explode does the same with a pooled explosion. When the pool is
 * absent or hands out nothing, the shot or blast is dropped and the caller carries on.
 */
#include "combat/projectiles/ProjectileDelivery.h"

#include <cmath>
#include <string>

#include "combat/audio/AudioManager.h"
#include "combat/base/CombatLinks.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/PlayerProjectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/FiredProjectile.h"
#include "combat/units/Unit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// Turns v anticlockwise by degrees and keeps its length: (1, 0) turned by 90 gives (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Stands in for a null effects pointer, so SetEffect can be called on every player shot, with an
// empty list if need be.
const std::vector<Effect*> kNoEffects;

}  // namespace

void ProjectileDelivery::InstallHooks() {
  WeaponService::SpawnProjectileHook = &SpawnProjectile;
  WeaponService::ManageSpecialSpawnProjectileHook = &ManageSpecialSpawnProjectile;
  WeaponService::ExplodeHook = &Explode;
  // A test reset sets this hook back to null, so InstallHooks must run again before ignored
  // objects can be passed on.
  FiredProjectile::SetIgnoredObjects = [](Projectile* projectile, std::vector<engine::Ref<Unit>> ignored) {
    projectile->SetIgnoredObjects(std::move(ignored));
  };
}

// The unnamed flag is ignored: the projectile is fully set up before this returns.
Projectile* ProjectileDelivery::SpawnProjectile(float rotation, const RangedWeaponStats& weapon_stats,
                                                engine::Vector2 pos, engine::Vector2 knock_direction, bool,
                                                const std::vector<Effect*>* effects, engine::Component* from) {
  ProjectilesPool* pool = ProjectilesPool::Instance();
  if (!pool) return nullptr;
  // A weapon that names no scene gets a null template here, which the pool replaces with its
  // default.
  std::shared_ptr<engine::Template> projectileTemplate = pool->TemplateAt(weapon_stats.ProjectileScene);
  Projectile* p = pool->DequeueProjectile(projectileTemplate);
  if (!p) return nullptr;
  p->transform()->SetLocalEulerZ(rotation);
  // Only player projectiles carry weapon stats and effects; any other kind skips those two steps
  // and takes just the common setters.
  auto* player = dynamic_cast<PlayerProjectile*>(p);
  if (player) player->WeaponStats = weapon_stats;
  // Rotation 90 with speed 10 gives a velocity of (0, 10), give or take rounding.
  const engine::Vector2 velocity = Rotated({1.0f, 0.0f}, rotation) * static_cast<float>(weapon_stats.ProjectileSpeed);
  // The template is moved out here, so it must not be read further down.
  p->InitData(velocity, pos, std::move(projectileTemplate), nullptr);
  // The projectile keeps its own copies of what it spends (critical-hit charges).
  if (player) player->SetEffect(effects ? *effects : kNoEffects);
  p->SetKnockbackVector(knock_direction, static_cast<float>(weapon_stats.knockback));
  p->SetEffectScale(weapon_stats.effectScale);
  p->SetDamage(weapon_stats.damage, weapon_stats.accuracy, weapon_stats.critChance, weapon_stats.critDamage,
               weapon_stats.BurningData, weapon_stats.IsHealing);
  p->SetFrom(from);
  return p;
}

Projectile* ProjectileDelivery::ManageSpecialSpawnProjectile(Unit* entity_from, const RangedWeaponStats* p_weapon_stats,
                                                             bool auto_target_enemy,
                                                             const engine::Ref<EntitySpawnerManager>& entitySpawner,
                                                             float p_direction) {
  if (!entity_from || !p_weapon_stats) return nullptr;
  const RangedWeaponStats& stats = *p_weapon_stats;
  const engine::Vector3 from = entity_from->transform()->position();
  const engine::Vector2 pos{from.x, from.y};
  // The check for an empty list comes first because there would be no valid index to draw; with
  // three paths the index has to be 0, 1 or 2.
  if (!stats.ShootingSounds.empty()) {
    const std::string& path = stats.ShootingSounds[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(stats.ShootingSounds.size())))];
    if (AudioManager* audio = AudioManager::Instance())
      audio->Play(engine::AudioClip::Load(path), pos, 0.0f, 0.2f, false);
  }
  // p_direction is in radians, and exactly 0 counts as no direction given, which draws a random
  // angle in whole degrees. Half of pi becomes 90.
  float angle =
      p_direction != 0.0f ? p_direction * engine::Mathf::Rad2Deg : static_cast<float>(engine::Random::Range(-180, 180));
  // A found enemy overrides the angle chosen above; if none is found, that angle stands.
  if (auto_target_enemy)
    if (engine::GameObject* enemy = CombatLinks::GetRandEnemy(entitySpawner, entity_from->gameObject())) {
      // Only x and y matter for the aim: an enemy 3 to the right and 3 up gives 45 degrees.
      const engine::Vector3 to = enemy->transform()->position() - from;
      angle = engine::Mathf::Atan2(to.y, to.x) * engine::Mathf::Rad2Deg;
    }
  // (1, 1) turned with the shot: 45 degrees anticlockwise of it, length sqrt 2.
  const engine::Vector2 knockback = Rotated({1.0f, 1.0f}, angle);
  // The shot carries no effects and no source component; entity_from served only for the start
  // position and the enemy search.
  return SpawnProjectile(angle, stats, pos, knockback, false, nullptr, nullptr);
}

void ProjectileDelivery::Explode(const ExplodingEffect& effect, engine::Vector2 pos, int damage, float accuracy,
                                 float crit_chance, float cirt_damage, const std::optional<BurningData>& burningData,
                                 bool is_healing, const std::vector<engine::Ref<Unit>>* ignoredObject) {
  ProjectilesPool* pool = ProjectilesPool::Instance();
  PlayerExplosion* x = pool ? pool->DequeueExplosion() : nullptr;
  // The explosion is already active when the pool hands it over, so everything below is set on a
  // live object.
  if (!x) return;
  engine::Transform* t = x->transform();
  // pos has no depth, so the explosion keeps the z it already had.
  t->SetLocalPosition({pos.x, pos.y, t->localPosition().z});
  x->SoundDBMod = effect.SoundDBMod;
  x->SetDamage(damage, accuracy, crit_chance, cirt_damage, burningData, is_healing, ignoredObject);
  // Smoke grows with the blast: scale 1.5 on a base amount of 40 passes 60 to FloatToInt.
  x->SetSmokeAmount(ExtensionsStatic::FloatToInt(effect.Scale * static_cast<float>(effect.BaseSmokeAmount)));
  x->SetArea(effect.Scale);
  x->PlayBang();
}

void RegisterProjectileDeliveryTypes() {
  engine::RegisterReset([] { FiredProjectile::SetIgnoredObjects = nullptr; });
}
