/*
 * Flies the player's shots and decides after each hit whether a shot bounces, pierces or retires.
 * InitData resets the flight and SetEffect loads the hit box with effects and an optional payload.
 * OnUpdate then moves the shot and checks its range, while the hit box's two events drive the
 * rest: a normal hit uses up WeaponStats.Bounce or Piercing, and a critical hit can add to them
 * from charges held in this projectile's own effect copies. The delayed kinds keep the collider
 * off for a short while, and the taser kinds wire a second hit box that slows.
 */
#include "combat/projectiles/PlayerProjectile.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/base/CombatLinks.h"
#include "combat/units/HitBox.h"
#include "combat/units/ProjectilesOnHit.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/weapons/WeaponService.h"

namespace {

constexpr const char* kBounceOnCrit = "effect_bounce_on_crit";
constexpr const char* kPierceOnCrit = "effect_pierce_on_crit";

bool IsCharge(const Effect& effect) { return effect.Key == kBounceOnCrit || effect.Key == kPierceOnCrit; }

// Damage after a bounce or a pierce: never below 1, and 0 stays 0.
int Reduced(int damage, float reduction) {
  // Damage 10 with a reduction of 0.25 gives 7.5, cut to 7; damage 1 with 0.5 would be cut to 0
  // and is raised to 1.
  if (damage <= 0) return damage;
  return std::max(1, static_cast<int>(static_cast<float>(damage) - reduction * static_cast<float>(damage)));
}

}  // namespace

// ---- PlayerProjectile -----------------------------------------------------

void PlayerProjectile::Awake() {
  Projectile::Awake();
  OnFirstActive();
}

void PlayerProjectile::OnFirstActive() {
  if (::HitBox* hit = HitBox()) {
    hit->OnHitSomeThins.Add(this, &PlayerProjectile::OnHitBoxHitSomething);
    hit->OnCriticallyHitThins.Add(this, &PlayerProjectile::OnHitboxCriticallyHitSomething);
  }
}

void PlayerProjectile::InitData(engine::Vector2 velocity, engine::Vector2 pos,
                                std::shared_ptr<engine::Template> projectileTemplate, Unit* owner) {
  // The base goes first: it places the transform, whose z the spawn position then takes over.
  Projectile::InitData(velocity, pos, std::move(projectileTemplate), owner);
  m_RotationRad = 0.0f;
  m_EnableUpdate = EnablePhysicsProcess;
  SpawnPosition = {pos.x, pos.y, transform()->position().z};
}

void PlayerProjectile::OnUpdate(float deltaTime) {
  if (!m_EnableUpdate) return;
  Projectile::OnUpdate(deltaTime);
  // The base step may have retired the shot and handed it to the pool, so nothing more is done to
  // it.
  if (m_ToBeDetroy) return;  // the exit timer ran out
  const engine::Vector3 d = transform()->position() - SpawnPosition;
  const float limit = static_cast<float>(WeaponStats.maxRange + PROJECTILE_ADDITIONAL_DISTANCE);
  // Squared lengths avoid a root. A maxRange of 400 retires the shot beyond 500 units from its
  // spawn point, measured in a straight line and not along its path.
  if (d.x * d.x + d.y * d.y > limit * limit) SetTobeDisabled();
  if (RotationSpeed != 0) {
    // Per step, whatever the step's length: only the drawing spins.
    m_RotationRad += SPIN_STEP;
    transform()->SetLocalEulerZ(m_RotationRad);
  }
}

void PlayerProjectile::SetEffect(const std::vector<Effect*>& effects) {
  ::HitBox* hit = HitBox();
  if (!hit) return;
  std::size_t charges = 0;
  for (const Effect* effect : effects)
    if (effect && IsCharge(*effect)) ++charges;
  // Sized before any pointer is taken: growing the vector moves its elements, and the hit box
  // would be left pointing at freed storage. It isn't shrunk, so later shots with fewer charges
  // reuse it.
  if (m_OwnEffects.size() < charges) m_OwnEffects.resize(charges);

  hit->Effects.clear();
  hit->ProjectilesOnHit.reset();
  std::size_t next = 0;
  for (Effect* effect : effects) {
    if (!effect) continue;
    if (IsCharge(*effect)) {
      // Spent per projectile: a copy. The rest are only read during a hit
      // and stay the card's own.
      Effect& own = m_OwnEffects[next++];
      // Overwrites what an earlier shot spent, so each shot starts with the card's full charge.
      own = *effect;
      hit->Effects.push_back(&own);
    } else {
      hit->Effects.push_back(effect);
    }
    // Checked for every effect, whether copied or not; if several carry a payload, the last one
    // wins.
    if (auto* payload = dynamic_cast<ProjectilesOnHitEffect*>(effect)) {
      std::shared_ptr<RangedWeaponStats> stats =
          WeaponService::InitRangedStats(payload->weaponStats, 0, nullptr, nullptr, false);
      hit->ProjectilesOnHit =
          std::make_shared<::ProjectilesOnHit>(payload->value, std::move(stats), payload->AutoTargetEnemy);
    }
  }
}

void PlayerProjectile::OnHitBoxHitSomething(Unit* thing_hit) {
  ::HitBox* hit = HitBox();
  if (!hit) return;
  // Comes before the outcome is chosen, so a shot that flies on won't hurt the same unit again;
  // retiring empties the list.
  hit->IgnoredObjects.push_back(engine::Ref<Unit>(thing_hit));
  // Bounces are used up before pierces. With Bounce 1 and Piercing 1, the first hit bounces, the
  // second pierces and the third retires the shot.
  if (WeaponStats.Bounce > 0) {
    Bounce(thing_hit);
  } else if (WeaponStats.Piercing > 0) {
    --WeaponStats.Piercing;
    hit->Damage = Reduced(hit->Damage, WeaponStats.PiercingDmgReduction);
  } else {
    SetTobeDisabled();
  }
  RunData::ManageLifeSteal(WeaponStats);
}

void PlayerProjectile::Bounce(Unit* unit) {
  ::HitBox* hit = HitBox();
  --WeaponStats.Bounce;
  // A random heading in degrees, kept only when no enemy is found to aim at.
  float angle = static_cast<float>(engine::Random::Range(-180, 180));
  // The unit just hit may be drawn again.
  static const engine::Ref<EntitySpawnerManager> none;
  if (engine::GameObject* enemy = CombatLinks::GetRandEnemy(unit ? unit->EntitySpawnerRef : none, nullptr)) {
    const engine::Vector3 to = enemy->transform()->position() - transform()->position();
    angle = engine::Mathf::Atan2(to.y, to.x) * engine::Mathf::Rad2Deg;
  }
  // The speed is taken from the old velocity, so a bounce changes the direction alone.
  const float speed = std::sqrt(m_Velocity.x * m_Velocity.x + m_Velocity.y * m_Velocity.y);
  const float rad = angle * engine::Mathf::Deg2Rad;
  m_Velocity = {std::cos(rad) * speed, std::sin(rad) * speed, 0.0f};
  transform()->SetLocalEulerZ(angle);
  // No practical range limit once it bounced.
  WeaponStats.maxRange = 99999;
  if (hit) {
    // The loaded knockback belonged to the old direction, so it is cleared.
    hit->SetKnockBack({0.0f, 0.0f}, 0.0f);
    hit->Damage = Reduced(hit->Damage, WeaponStats.BounceDmgReduction);
  }
}

void PlayerProjectile::OnHitboxCriticallyHitSomething(Unit*) {
  ::HitBox* hit = HitBox();
  if (!hit) return;
  bool spent = false;
  for (Effect* effect : hit->Effects) {
    if (effect->Key == kBounceOnCrit) {
      ++WeaponStats.Bounce;
    } else if (effect->Key == kPierceOnCrit) {
      ++WeaponStats.Piercing;
    } else {
      continue;
    }
    // Safe for the card because SetEffect put a copy in the list for these two keys. A charge of
    // value 2 grants one extra bounce or pierce on each of two critical hits, then is removed.
    --effect->value;
    spent = spent || effect->value <= 0;
  }
  // Only the charges that ran out go; other effects keep whatever value they carry.
  if (spent) std::erase_if(hit->Effects, [](const Effect* e) { return IsCharge(*e) && e->value <= 0; });
}

// ---- Tasers -----------------------------------------------------------------

namespace {

void SlowDown(Unit* unit) {
  if (!unit) return;
  unit->AddDecayingSpeed(-200.0f);
  // Dispatched after the speed has been lowered, so listeners run with the change already made.
  EventHelper::DispatchOnSpeedRemoved(unit);
}

// The slowing hit box deals nothing and keeps no ignore list: each new contact slows.
template <class T>
void WireSlowHitBox(T* projectile, HitBox* slow) {
  if (!slow) return;
  slow->Deals_damage = false;
  slow->OnHitSomeThins.Add(projectile, &T::OnSlowHitBoxHitSomething);
}

}  // namespace

void TaserProjectile::Awake() {
  PlayerProjectile::Awake();
  OnCreate();
}

void TaserProjectile::OnCreate() { WireSlowHitBox(this, SlowHitBox.get()); }

void TaserProjectile::OnSlowHitBoxHitSomething(Unit* thing_hit) { SlowDown(thing_hit); }

void DelayedTaserProjectile::Awake() {
  // The base Awake wires the main hit box; the slowing one is wired separately here, as this class
  // doesn't derive from TaserProjectile.
  DelayedPlayerProjectile::Awake();
  WireSlowHitBox(this, SlowHitBox.get());
}

void DelayedTaserProjectile::OnSlowHitBoxHitSomething(Unit* thing_hit) { SlowDown(thing_hit); }

// ---- DelayedPlayerProjectile ------------------------------------------------

void DelayedPlayerProjectile::InitData(engine::Vector2 velocity, engine::Vector2 pos,
                                       std::shared_ptr<engine::Template> projectileTemplate, Unit* owner) {
  PlayerProjectile::InitData(velocity, pos, std::move(projectileTemplate), owner);
  // The base InitData has just enabled the collider, so it must be switched off after that call.
  DisableHitBox();
  m_Delay = engine::Random::Range(0.0f, 3.0f);
}

void DelayedPlayerProjectile::OnUpdate(float deltaTime) {
  if (!m_EnableUpdate) return;
  PlayerProjectile::OnUpdate(deltaTime);
  // Seconds become ticks: a delay of 2.5 at 1/60 s per step falls to 1.5, 0.5 and -0.5, so the
  // collider comes on in the third step.
  m_Delay -= deltaTime * 60.0f;
  // A shot retired during this step stays off.
  ::HitBox* hit = HitBox();
  if (m_Delay <= 0.0f && !m_ToBeDetroy && hit && hit->ColliderIsDisabled()) hit->EnableCollider();
}

void RegisterPlayerProjectileTypes() {
  ARENA_REGISTER_TYPE(PlayerProjectile, ARENA_BASE(Projectile), ARENA_FIELD(EnablePhysicsProcess),
                      ARENA_FIELD(RotationSpeed), ARENA_METHOD(EnableUpdate));
  ARENA_REGISTER_TYPE(TaserProjectile, ARENA_BASE(PlayerProjectile), ARENA_FIELD(SlowHitBox));
  ARENA_REGISTER_TYPE(DelayedPlayerProjectile, ARENA_BASE(PlayerProjectile));
  ARENA_REGISTER_TYPE(DelayedTaserProjectile, ARENA_BASE(DelayedPlayerProjectile), ARENA_FIELD(SlowHitBox));
}
