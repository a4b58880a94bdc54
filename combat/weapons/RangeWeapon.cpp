/*
 * Keeps a ranged view of the weapon's stats, sizes its collider from the sprite, and routes kills
 * by its projectiles back to the weapon.
 */
#include "combat/weapons/RangeWeapon.h"

#include "combat/projectiles/Projectile.h"
#include "combat/units/HitBox.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/RangedWeaponStats.h"

void RangeWeapon::InitWeaponStats(bool at_wave_begin) {
  // Reset before the type check, so a refused card leaves no pointer to earlier stats.
  RangedStats = nullptr;
  const ::WeaponStats* base = WeaponStats ? WeaponStats->Stats : nullptr;
  if (base && !dynamic_cast<const RangedWeaponStats*>(base)) {
    DisableForBadData("has Stats that are not ranged stats on a ranged weapon");
    return;
  }
  WeaponBase::InitWeaponStats(at_wave_begin);
  RangedStats = dynamic_cast<RangedWeaponStats*>(CurrentStats.get());
}

void RangeWeapon::OnProjectileShot(Projectile* projectile) {
  // A card without effects leaves the projectile's kill listeners untouched.
  if (!projectile || !WeaponStats || WeaponStats->Effects.empty()) return;
  ::HitBox* hitbox = projectile->HitBox();
  if (!hitbox) return;
  // It replaces whatever was there.
  hitbox->OnKilledThins.Clear();
  // The cast makes the target's type match the class named in the method pointer.
  hitbox->OnKilledThins.Add(static_cast<WeaponBase*>(this), &WeaponBase::OnKilledSomething);
}

void RangeWeapon::FitBoxCollider() {
  SpriteMeasures m{};
  engine::BoxCollider2D* box = BoxCollider.get();
  if (!box || !Measures(m)) return;
  // With vx 100, vy 40 and qx, qy 0, the offset is (0, 10) and the size (80, 12).
  box->SetOffset({0.25f * m.qx, 0.25f * (m.vy + m.qy)});
  box->SetSize({0.8f * m.vx, 0.3f * m.vy});
}

void RegisterRangeWeaponTypes() { ARENA_REGISTER_TYPE(RangeWeapon, ARENA_BASE(WeaponBase)); }
