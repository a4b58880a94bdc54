/*
 * Plays a melee strike as a chain of timed moves in which each move's end callback starts the
 * next. A thrust pulls back, shoots out and returns; a sweep winds up to one side, swings through
 * the front to the other side and returns. Both set the weapon's shooting flag at the start and
 * clear it in the last callback, with the hit box switched on only when the strike proper begins.
 * Rotations run beside the moves and carry no callback, so the moves alone drive the sequence.
 */
#include "combat/weapons/MeleeWeaponShootingBehavior.h"

#include <algorithm>

#include "combat/weapons/MeleeWeapon.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/weapons/MeleeWeaponStats.h"

namespace {

engine::Vector2 LocalXY(const engine::Transform* t) {
  const engine::Vector3 p = t ? t->localPosition() : engine::Vector3{};
  return {p.x, p.y};
}

// The motion is over: a weapon that also hurt on the way back stops now.
void EndStrike(const engine::Ref<MeleeWeaponShootingBehavior>& self) {
  // Callbacks run after the call that made them has returned, so the behavior and its weapon are
  // both tested again here.
  MeleeWeapon* w = self ? self->Parent.get() : nullptr;
  if (!w) return;
  if (w->MeleeStats && w->MeleeStats->DealDmgOnReturen) w->DisableHitbox();
  w->SetShooting(false);
}

// The way back begins: the hit box goes off unless the weapon hurts returning.
MeleeWeapon* StartReturn(const engine::Ref<MeleeWeaponShootingBehavior>& self) {
  MeleeWeapon* w = self ? self->Parent.get() : nullptr;
  // With no melee stats to ask, the hit box goes off here as well. The weapon is returned so that
  // the caller can stop the chain on null.
  if (w && (!w->MeleeStats || !w->MeleeStats->DealDmgOnReturen)) w->DisableHitbox();
  return w;
}

}  // namespace

void MeleeWeaponShootingBehavior::Init(WeaponBase* weapon) {
  WeaponShootingBehavior::Init(weapon);
  // Null for a weapon that is not melee, and Shoot then does nothing.
  Parent = dynamic_cast<MeleeWeapon*>(weapon);
}

void MeleeWeaponShootingBehavior::Shoot(float distance) {
  MeleeWeapon* weapon = Parent.get();
  // The attack methods dereference Parent and MeleeStats without a test, so they rely on this
  // check.
  if (!weapon || !weapon->WeaponStats || !weapon->WeaponStats->Stats || !weapon->MeleeStats) return;
  const engine::Vector2 start = LocalXY(m_SpriteTrans.get());
  // Must come before either attack, since both read their durations from m_ShootingData.
  m_ShootingData.Init(*weapon->WeaponStats->Stats, true);
  weapon->SetShooting(true);
  if (weapon->NextAttackType == AttackType::THRUST)
    MeleeThrusAttack(start);
  else
    MeleeSweepAttack(start, distance);
}

// Each step reads the weapon's stats again: they may be rebuilt mid-motion.
void MeleeWeaponShootingBehavior::MeleeThrusAttack(engine::Vector2 start) {
  MeleeWeapon* weapon = Parent.get();
  const MeleeWeaponStats& stats = *weapon->MeleeStats;
  // The outward strike gets half of AttackDuration; recoil and return have durations of their own.
  const float half = m_ShootingData.AttackDuration * 0.5f;
  const float back = m_ShootingData.BackDuration;
  engine::Ref<MeleeWeaponShootingBehavior> self(this);
  auto end = [self] { EndStrike(self); };
  // The steps are built last to first because each lambda captures the one that follows it.
  auto back_home = [self, start, back, end] {
    if (!StartReturn(self)) return;
    self->DoMoveAnimation(start, back, end, engine::Ease::OutExpo);
  };
  auto strike = [self, start, half, back_home] {
    MeleeWeapon* w = self ? self->Parent.get() : nullptr;
    if (!w || !w->MeleeStats) return;
    PlayShootingSound(w->MeleeStats->ShootingSounds);
    w->EnableHitbox();
    // The target is measured from the resting position, not from the recoil point: start.x 10 and
    // maxRange 200 give 210.
    self->DoMoveAnimation({start.x + static_cast<float>(w->MeleeStats->maxRange), start.y}, half, back_home,
                          engine::Ease::OutExpo);
  };
  DoMoveAnimation({start.x - static_cast<float>(stats.Recoil), start.y}, stats.RecoilDuration, strike,
                  engine::Ease::OutExpo);
}

void MeleeWeaponShootingBehavior::MeleeSweepAttack(engine::Vector2 start, float distance) {
  MeleeWeapon* weapon = Parent.get();
  const MeleeWeaponStats& stats = *weapon->MeleeStats;
  // The range cap is applied last and wins over the minimum. With maxRange 400, a distance of 100
  // becomes 250 and 300 stays 300; with maxRange 200, both become 200.
  const float d =
      std::min(static_cast<float>(stats.maxRange), std::max(static_cast<float>(MIN_SWEEP_DISTANCE), distance));
  m_LastSweepDistance = d;
  // A longer sweep takes longer.
  m_ShootingData.RangeFactor = m_ShootingData.GetRangeFactor(d);
  // Worked out after RangeFactor is set and before q is taken from it, so that the new length
  // reaches the swing.
  m_ShootingData.AttackDuration = m_ShootingData.GetAttackDuration();
  const float recoil = static_cast<float>(stats.Recoil);
  const float recoilTime = stats.RecoilDuration;
  // Strike and follow-through each last one quarter.
  const float q = m_ShootingData.AttackDuration * 0.25f;
  const float back = m_ShootingData.BackDuration;
  const bool flipped = weapon->weaponSprite && weapon->weaponSprite->flipY();
  // A flipped sprite mirrors the swing. For d = 300 the wind-up is at y -150 and -162 degrees
  // unflipped, +150 and +162 flipped; the follow-through uses the opposite signs.
  const float windSide = flipped ? d / 2.0f : -d / 2.0f;
  const float windAngle = flipped ? 162.0f : -162.0f;
  const float followSide = -windSide;
  const float followAngle = -windAngle;
  // The strike's reach counts whole units of the sweep.
  const float reach = static_cast<float>(static_cast<int>(d)) * 0.75f;

  engine::Ref<MeleeWeaponShootingBehavior> self(this);
  auto end = [self] { EndStrike(self); };
  auto back_home = [self, start, back, end] {
    if (!StartReturn(self)) return;
    self->DoRotationAnimation({0.0f, 0.0f, 0.0f}, back, engine::Ease::OutExpo);
    self->DoMoveAnimation(start, back, end, engine::Ease::OutExpo);
  };
  auto follow = [self, start, q, recoil, followSide, followAngle, back_home] {
    if (!self) return;
    self->DoRotationAnimation({0.0f, 0.0f, followAngle}, q, engine::Ease::Linear);
    self->DoMoveAnimation({start.x - recoil, start.y + followSide}, q, back_home, engine::Ease::Linear);
  };
  auto strike = [self, start, q, reach, follow] {
    MeleeWeapon* w = self ? self->Parent.get() : nullptr;
    if (!w) return;
    // Missing stats only silence the sound here, because the reach was captured when the sweep
    // began.
    if (w->MeleeStats) PlayShootingSound(w->MeleeStats->ShootingSounds);
    w->EnableHitbox();
    self->DoRotationAnimation({0.0f, 0.0f, 0.0f}, q, engine::Ease::Linear);
    self->DoMoveAnimation({start.x + reach, start.y}, q, follow, engine::Ease::Linear);
  };
  DoRotationAnimation({0.0f, 0.0f, windAngle}, recoilTime, engine::Ease::OutExpo);
  // Only this move continues into the strike; the rotation above shares its duration and ends with
  // it.
  DoMoveAnimation({start.x - recoil, start.y + windSide}, recoilTime, strike, engine::Ease::OutExpo);
}

void RegisterMeleeWeaponShootingBehaviorTypes() {
  ARENA_REGISTER_TYPE(MeleeWeaponShootingBehavior, ARENA_BASE(WeaponShootingBehavior));
}
