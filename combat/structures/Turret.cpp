/*
 * Tracks the units inside a range circle and fires volleys at the nearest. The trigger relay fills
 * and empties the target list, and a unit's death callback removes it too. While the turret lives,
 * a fixed step lowers the cooldown, picks the nearest target and, when ShouldShoot agrees, starts
 * the shot; with an animator, Shoot and OnAnimationFinished follow from the animation, otherwise
 * both run at once. m_IsShooting blocks a second shot until the first one ends and a new cooldown
 * is drawn.
 */
#include "combat/structures/Turret.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "combat/audio/AudioManager.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/units/Unit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponService.h"

namespace {
// Template names already told of a missing part: every copy would say it again.
std::unordered_set<std::string> toldBroken;

// The set key joins name and message, so one template can report two different problems, each a
// single time until the reset.
void TellOnce(const std::string& who, const std::string& what) {
  if (toldBroken.insert(who + what).second) engine::Log::Error("Turret '" + who + "': " + what);
}

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }
}  // namespace

std::vector<Unit*> Turret::TargetsInRange() const {
  std::vector<Unit*> alive;
  for (const InRange& target : m_TargetsInRange)
    if (Unit* unit = target.unit.get()) alive.push_back(unit);
  return alive;
}

void Turret::Awake() {
  Structure::Awake();
  m_CircleCollider = gameObject()->GetComponentInChildren<engine::CircleCollider2D>(true);
  m_OnTriggerEvent = gameObject()->GetComponentInChildren<::OnTriggerEvent>(true);
  if (!Muzzle) Muzzle = transform()->Find("Muzzle");
  if (!m_CircleCollider || !m_OnTriggerEvent) {
    m_CannotAim = true;
    std::string missing;
    if (!m_CircleCollider) missing += "no range circle (CircleCollider2D); ";
    if (!m_OnTriggerEvent) missing += "no trigger relay (OnTriggerEvent); ";
    TellOnce(name(), missing + "it never shoots");
  }
  if (::OnTriggerEvent* relay = m_OnTriggerEvent.get()) {
    relay->AddTriggerEnterListener(this, &Turret::OnRangeBodyEntered);
    relay->AddTriggerExitListener(this, &Turret::OnRangeBodyExited);
  }
  if (!m_Animator) TellOnce(name(), "no Animator; each volley fires at once");
}

void Turret::OnDestroy() { DropTargets(); }

// Unsubscribes before clearing, because the list is the record of whose death callbacks point at
// this turret.
void Turret::DropTargets() {
  for (const InRange& target : m_TargetsInRange)
    if (Unit* unit = target.unit.get()) unit->RemoveUnitDead(this, &Turret::OnTargetDied);
  m_TargetsInRange.clear();
  m_CurrentTarget = nullptr;
}

void Turret::SetData(StructureEffect* data) {
  // The base call comes first because it rebuilds WeaponsStats, whose maxRange sizes the circle
  // below.
  Structure::SetData(data);
  // A turret from the pool starts clean: what it saw in its last placement is gone.
  DropTargets();
  m_Cooldown = 0.0f;
  m_DistanceCache = 0.0f;
  m_IsShooting = false;
  if (engine::Animator* animator = m_Animator.get()) animator->SetSpeed(1.0f);
  if (engine::CircleCollider2D* circle = m_CircleCollider.get())
    circle->SetRadius(static_cast<float>(WeaponsStats->maxRange));
}

float Turret::DrawCooldown() const {
  const float cd = static_cast<float>(WeaponsStats->coolDown);
  // A coolDown of 60 gives 42 to 78 ticks, or 0.7 to 1.3 seconds; for small values the lower bound
  // stays at 1.
  return engine::Random::Range(std::max(1.0f, cd * 0.7f), cd * 1.3f);
}

float Turret::AngleTo(const Unit& unit) const {
  const engine::Vector3 d = unit.transform()->position() - transform()->position();
  return engine::Mathf::Atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
}

void Turret::OnFixUpdate() {
  if (IsDead) return;
  // Clamping lands on exactly 0, which ShouldShoot compares against. A fixed step of 0.02 s takes
  // off 1.2 ticks.
  m_Cooldown = std::max(0.0f, m_Cooldown - engine::Time::fixedDeltaTime() * 60.0f);
  // Runs during a shot as well, so Shoot aims at whichever unit is nearest when the animation
  // event fires.
  m_CurrentTarget = GetNearsetMonster();
  if (!ShouldShoot()) return;
  m_IsShooting = true;
  m_NextProRotation = AngleTo(*m_CurrentTarget);
  engine::Animator* animator = m_Animator.get();
  if (!animator) {
    Shoot();
    OnAnimationFinished("Shoot");
    return;
  }
  animator->SetSpeed(m_ShootingSpeed);
  animator->SetTrigger("Shoot");
}

Unit* Turret::GetNearsetMonster() {
  const engine::Vector2 at = Flat(transform()->position());
  Unit* best = nullptr;
  float bestSquared = 0.0f;
  // Squared distances order the same; the root is taken once, for the best.
  for (const InRange& target : m_TargetsInRange) {
    Unit* unit = target.unit.get();
    if (!unit) continue;
    const engine::Transform* where = target.at;
    const engine::Vector2 d = Flat(where->position()) - at;
    const float squared = d.x * d.x + d.y * d.y;
    // Strictly nearer: of equal distances the one that entered first stays.
    if (!best || squared < bestSquared) {
      best = unit;
      bestSquared = squared;
    }
  }
  // Zero also stands for no target, so ShouldShoot tests the target separately.
  m_DistanceCache = best ? static_cast<float>(std::sqrt(static_cast<double>(bestSquared))) : 0.0f;
  return best;
}

// Relies on m_CurrentTarget and m_DistanceCache coming from the same GetNearsetMonster call. Both
// range limits are inclusive: with minRange 50 and maxRange 300, a unit at exactly 300 can be shot
// at.
bool Turret::ShouldShoot() {
  if (m_CannotAim) return false;
  Unit* target = m_CurrentTarget.get();
  return m_Cooldown == 0.0f && !m_IsShooting && target && !target->IsDead &&
         m_DistanceCache >= static_cast<float>(WeaponsStats->minRange) &&
         m_DistanceCache <= static_cast<float>(WeaponsStats->maxRange);
}

void Turret::Shoot() {
  Unit* target = m_CurrentTarget.get();
  if (!target || target->IsDead) {
    // The volley still leaves along the aim it was triggered with.
    m_IsShooting = false;
    m_Cooldown = DrawCooldown();
  } else {
    m_NextProRotation = AngleTo(*target);
  }
  const RangedWeaponStats& stats = *WeaponsStats;
  const engine::Vector2 at = Flat(transform()->position());
  if (!stats.ShootingSounds.empty())
    if (AudioManager* audio = AudioManager::Instance())
      audio->Play(engine::AudioClip::Load(ExtensionsStatic::GetRandomElementList(stats.ShootingSounds)), at, -0.05f,
                  0.2f, false);
  const engine::Transform* muzzle = Muzzle ? Muzzle.get() : transform();
  const engine::Vector2 from = Flat(muzzle->position());
  // The spread is in radians and applies to each side: 0.1 becomes about 5.73 degrees, so an aim
  // of 90 draws angles from 84.27 to 95.73.
  const float s = stats.ProjectileSpread * 57.29578f;
  for (int i = 0; i < stats.NbProjectiles; ++i) {
    const float theta = engine::Random::Range(m_NextProRotation - s, m_NextProRotation + s);
    const float r = theta * engine::Mathf::Deg2Rad;
    // Points against the flight direction: an angle of 0 gives (-1, 0).
    const engine::Vector2 knockback{-std::cos(r), -std::sin(r)};
    WeaponService::SpawnProjectile(theta, stats, from, knockback, false, &Effects, nullptr);
  }
}

void Turret::OnAnimationFinished(std::string name) {
  // Endings of other animations must not clear m_IsShooting or draw a new cooldown.
  if (IsDead || name != "Shoot") return;
  m_IsShooting = false;
  m_Cooldown = DrawCooldown();
  if (engine::Animator* animator = m_Animator.get()) {
    animator->SetSpeed(1.0f);
    animator->Play("idle");
  }
}

void Turret::OnRangeBodyEntered(engine::Collider2D& collider) {
  // The collider may sit on a child of the unit, so the unit is looked up through the parents.
  Unit* unit = collider.gameObject()->GetComponentInParent<Unit>(true);
  if (!unit) return;
  m_TargetsInRange.push_back({engine::Ref<Unit>(unit), unit->transform()});
  unit->AddUnitDead(this, &Turret::OnTargetDied);
}

void Turret::OnRangeBodyExited(engine::Collider2D& collider) {
  Unit* unit = collider.gameObject()->GetComponentInParent<Unit>(true);
  if (!unit) return;
  auto found = std::find_if(m_TargetsInRange.begin(), m_TargetsInRange.end(),
                            [unit](const InRange& target) { return target.unit == unit; });
  if (found != m_TargetsInRange.end()) m_TargetsInRange.erase(found);
  if (m_CurrentTarget == unit) m_CurrentTarget = nullptr;
  unit->RemoveUnitDead(this, &Turret::OnTargetDied);
}

// A dead unit must leave the list here: GetNearsetMonster does not test IsDead, so a close dead
// one would be chosen over living ones and ShouldShoot would then refuse to fire.
void Turret::OnTargetDied(Unit* unit) {
  auto found = std::find_if(m_TargetsInRange.begin(), m_TargetsInRange.end(),
                            [unit](const InRange& target) { return target.unit == unit; });
  if (found != m_TargetsInRange.end()) m_TargetsInRange.erase(found);
  if (m_CurrentTarget == unit) m_CurrentTarget = nullptr;
}

void RegisterTurretTypes() {
  ARENA_REGISTER_TYPE(Turret, ARENA_BASE(Structure), ARENA_METHOD(Shoot));
  // A reset forgets the reports, so broken templates are logged again afterwards.
  engine::RegisterReset([] { toldBroken.clear(); });
}
