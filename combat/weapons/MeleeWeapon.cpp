/*
 * Ties a melee weapon's strike type to its stats. Enabling it copies the card's attack type,
 * setting up stats keeps a melee view of them, and that view decides whether each shot flips
 * between thrust and sweep.
 */
#include "combat/weapons/MeleeWeapon.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/MeleeWeaponStats.h"

void MeleeWeapon::WeaponEnable(WeaponCard* card) {
  WeaponBase::WeaponEnable(card);
  if (card && !Disabled()) NextAttackType = card->AttackType;
}

void MeleeWeapon::InitWeaponStats(bool at_wave_begin) {
  // Cleared first so that the early return below leaves null, not a pointer into earlier stats.
  MeleeStats = nullptr;
  const ::WeaponStats* base = WeaponStats ? WeaponStats->Stats : nullptr;
  if (base && !dynamic_cast<const MeleeWeaponStats*>(base)) {
    DisableForBadData("has Stats that are not melee stats on a melee weapon");
    return;
  }
  WeaponBase::InitWeaponStats(at_wave_begin);
  // A non-owning view into CurrentStats, so it has to be taken again after the base call.
  MeleeStats = dynamic_cast<MeleeWeaponStats*>(CurrentStats.get());
}

int MeleeWeapon::GetMaxRange() {
  if (!CurrentStats) return 0;
  // A sweep must reach its target with the weapon's own range.
  return NextAttackType == AttackType::THRUST ? CurrentStats->maxRange + 50 : CurrentStats->maxRange;
}

void MeleeWeapon::Shoot() {
  WeaponBase::Shoot();
  // Flipped after the base call, which therefore still sees this shot's type.
  if (MeleeStats && MeleeStats->AlternateAttackType)
    NextAttackType = NextAttackType == AttackType::SWEEP ? AttackType::THRUST : AttackType::SWEEP;
}

void MeleeWeapon::FitBoxCollider() {
  SpriteMeasures m{};
  engine::BoxCollider2D* box = BoxCollider.get();
  if (!box || !Measures(m)) return;
  box->SetOffset({0.25f * (m.qx - 0.2f * m.vx), 0.25f * m.qy});
  box->SetSize({1.2f * m.vx, m.vy});
}

void RegisterMeleeWeaponTypes() { ARENA_REGISTER_TYPE(MeleeWeapon, ARENA_BASE(WeaponBase)); }
