/*
 * Gives several bosses their own reaction to a new phase, on top of the phase logic in Boss. Some
 * change their speed through ResetStats, one turns its ring of projectiles faster, and one
 * switches the volley it fires while dashing. Phases are numbered from 0 in the order Boss
 * gathered them. What a phase changes on the ring or the volley is put back in Init, since bosses
 * are pooled.
 */
#include "combat/enemies/BossKinds.h"

#include <algorithm>

#include "combat/projectiles/Pivot.h"
#include "combat/units/AttackBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

void InvokeBoss::OnStateChange(int newState) {
  Boss::OnStateChange(newState);
  if (newState == 1) ResetStats(0.0f, 1.5f, 0.0f);
}

void MonkBoss::OnStateChange(int newState) {
  Boss::OnStateChange(newState);
  if (newState == 0 || newState == 2)
    ResetStats(0.0f, -0.5f, 0.0f);
  else if (newState == 1)
    ResetStats(0.0f, 0.5f, 0.0f);
}

void Predator::Awake() {
  Boss::Awake();
  // Saved before a phase can raise it; Init restores this value, so the factor 1.25 does not build
  // up from life to life.
  if (::Pivot* pivot = Pivot.get()) m_PivotRotationSpeed = pivot->RotationSpeed;
}

void Predator::Init() {
  Boss::Init();
  if (::Pivot* pivot = Pivot.get()) {
    pivot->RotationSpeed = m_PivotRotationSpeed;
    pivot->gameObject()->SetActive(true);
  }
}

void Predator::OnUpdate() {
  Boss::OnUpdate();
  ::Pivot* pivot = Pivot.get();
  // The ring is stepped from here and stands still once Die has switched it off.
  if (pivot && pivot->gameObject()->activeSelf()) pivot->OnUpdate(engine::Time::deltaTime());
}

void Predator::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Boss::Die(knockback_vector, isClearUp);
  if (::Pivot* pivot = Pivot.get()) pivot->gameObject()->SetActive(false);
}

void Predator::OnStateChange(int newState) {
  Boss::OnStateChange(newState);
  if (newState == 0)
    if (::Pivot* pivot = Pivot.get()) pivot->RotationSpeed *= 1.25f;
}

void RhinoBoss::Init() {
  Boss::Init();
  if (AttackBehavior* a = CharginShootProjectilesBehavior.get()) a->Init(this);
  if (AttackBehavior* a = CharginShootProjectilesBehavior_2.get()) a->Init(this);
  m_CurrentCharginProjectileBehavior = CharginShootProjectilesBehavior;
  m_CurrentProjectilesCooldown = 0.0f;
}

void RhinoBoss::OnUpdate() {
  // Runs first, so a phase entered in this update already decides which volley is fired below.
  Boss::OnUpdate();
  // Counted in ticks: a frame of 1/60 s takes off 1, so 15 ticks last a quarter of a second. The
  // count also runs down between dashes, so a dash after a longer pause fires at once.
  m_CurrentProjectilesCooldown = std::max(0.0f, m_CurrentProjectilesCooldown - engine::Time::deltaTime() * 60.0f);
  // A fallen boss may still be locked in its last dash: it fires no more.
  if (m_CurrentProjectilesCooldown > 0.0f || !MoveLocked || IsDead) return;
  m_CurrentProjectilesCooldown = CHARGING_PROJECTILES_COOLDOWN;
  if (AttackBehavior* volley = m_CurrentCharginProjectileBehavior.get()) volley->Shoot();
}

void RhinoBoss::OnStateChange(int newState) {
  Boss::OnStateChange(newState);
  // Later phases keep this volley; Init goes back to the first one.
  if (newState == 0) m_CurrentCharginProjectileBehavior = CharginShootProjectilesBehavior_2;
}

void RegisterBossKindsTypes() {
  ARENA_REGISTER_TYPE(InvokeBoss, ARENA_BASE(Boss));
  ARENA_REGISTER_TYPE(MonkBoss, ARENA_BASE(Boss));
  ARENA_REGISTER_TYPE(Predator, ARENA_BASE(Boss), ARENA_FIELD(Pivot));
  ARENA_REGISTER_TYPE(RhinoBoss, ARENA_BASE(Boss), ARENA_FIELD(CharginShootProjectilesBehavior),
                      ARENA_FIELD(CharginShootProjectilesBehavior_2));
}
