#pragma once

#include "combat/weapons/WeaponShootingBehavior.h"
#include "run_model/weapons/RangedShootingData.h"

class RangeWeapon;

// A ranged weapon's volley: every projectile at once, each turned by its own
// spread draw, then the picture kicks back and returns.
class RangedWeaponShootingBehavior : public WeaponShootingBehavior {
 public:
  engine::Ref<RangeWeapon> Parent;

  void Init(WeaponBase* weapon) override;
  void Shoot(float distance) override;
  void ShootProjectile(float rotation, engine::Vector2 knockback);

 private:
  RangedShootingData m_ShootingData;
};
