/*
 * Fires a ranged weapon's whole volley at once, then plays the recoil. Shoot picks a random angle
 * for each projectile and hands it to ShootProjectile, which spawns it and reports it to the
 * weapon. The sprite then moves back and returns, and the shooting flag stays set until that
 * return ends.
 */
#include "combat/weapons/RangedWeaponShootingBehavior.h"

#include <cmath>

#include "combat/weapons/RangeWeapon.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void RangedWeaponShootingBehavior::Init(WeaponBase* weapon) {
  WeaponShootingBehavior::Init(weapon);
  Parent = dynamic_cast<RangeWeapon*>(weapon);
}

void RangedWeaponShootingBehavior::Shoot(float) {
  RangeWeapon* weapon = Parent.get();
  // Parent is null when Init was given a weapon that is not ranged.
  if (!weapon || !weapon->RangedStats) return;
  const RangedWeaponStats& stats = *weapon->RangedStats;
  PlayShootingSound(stats.ShootingSounds);
  const engine::Vector3 p = m_SpriteTrans ? m_SpriteTrans->localPosition() : engine::Vector3{};
  const engine::Vector2 start{p.x, p.y};
  weapon->SetShooting(true);
  const float a = weapon->LocalAngle();
  // The spread is in radians while the angles are in degrees: 0.1 becomes about 5.73, so an aim of
  // 30 gives angles from 24.27 to 35.73.
  const float s = stats.ProjectileSpread * kRadToDeg;
  const int count = stats.NbProjectiles;
  for (int i = 0; i < count; ++i) {
    const float theta = engine::Random::Range(a - s, a + s);
    const float rad = theta * kDegToRad;
    // The knockback vector is the negated unit vector of the angle, (-1, 0) at 0 degrees.
    ShootProjectile(theta, {-std::cos(rad), -std::sin(rad)});
  }
  // Used for both the kick and the return, so the motion lasts twice RecoilDuration.
  const float kick = stats.RecoilDuration;
  engine::Ref<RangedWeaponShootingBehavior> self(this);
  DoMoveAnimation(
      {start.x - static_cast<float>(stats.Recoil), start.y}, kick,
      [self, start, kick] {
        if (!self) return;
        self->DoMoveAnimation(
            start, kick,
            [self] {
              if (RangeWeapon* w = self ? self->Parent.get() : nullptr) w->SetShooting(false);
            },
            engine::Ease::OutExpo);
      },
      engine::Ease::OutExpo);
}

void RangedWeaponShootingBehavior::ShootProjectile(float rotation, engine::Vector2 knockback) {
  RangeWeapon* weapon = Parent.get();
  if (!weapon || !weapon->RangedStats) return;
  // Without a muzzle, projectiles start at the weapon's own position.
  const engine::Transform* from = weapon->Muzzle ? weapon->Muzzle.get() : weapon->transform();
  const engine::Vector3 pos = from->position();
  const std::vector<Effect*>* effects = weapon->WeaponStats ? &weapon->WeaponStats->Effects : nullptr;
  // A weapon's projectiles carry no source.
  Projectile* projectile =
      WeaponService::SpawnProjectile(rotation, *weapon->RangedStats, {pos.x, pos.y}, knockback, false, effects, nullptr);
  // Counts each spawn call, so a volley of five adds five; OnProjectileShot itself ignores a null
  // projectile.
  ++weapon->ProjectilesShotThisWave;
  weapon->OnProjectileShot(projectile);
}

void RegisterRangedWeaponShootingBehaviorTypes() {
  ARENA_REGISTER_TYPE(RangedWeaponShootingBehavior, ARENA_BASE(WeaponShootingBehavior));
}
