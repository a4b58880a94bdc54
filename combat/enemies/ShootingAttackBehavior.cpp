/*
 * Times an enemy's shots and builds each volley. OnFixUpdate runs down the initial wait, then the
 * cooldown, and with the player in range it starts the "Shoot" animation without firing. The
 * projectiles come from Shoot, which the controller calls on the animation's frame event and which
 * aims afresh at that moment. AnimationFinished then draws the next cooldown and clears
 * m_IsShooting, the flag that holds the timer still during a shot.
 */
#include "combat/enemies/ShootingAttackBehavior.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/enemies/MonsterController.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

float ShootingAttackBehavior::GetCD() const {
  // CoolDown 60 with a randomization of 20 gives 40 to 80; CoolDown 10 with 20 gives 1 to 30,
  // because the lower end is held at 1.
  return engine::Random::Range(std::max(1.0f, CoolDown - static_cast<float>(MaxCDRandomization)),
                               CoolDown + static_cast<float>(MaxCDRandomization));
}

void ShootingAttackBehavior::Init(MonsterController* unit) {
  AttackBehavior::Init(unit);
  m_CurretnCD = GetCD();
  m_IsShooting = false;
  m_CurrentInitialCoolDown = InitialCoolDown;
}

void ShootingAttackBehavior::OnFixUpdate() {
  // Cooldowns count in sixtieths of a second, so their length does not hang on the physics rate.
  const float step = engine::Time::fixedDeltaTime() * 60.0f;
  if (m_CurrentInitialCoolDown > 0) {
    // Cut to whole ticks at each step, so a step of 1.2 ticks takes 2.
    m_CurrentInitialCoolDown = static_cast<int>(std::max(static_cast<float>(m_CurrentInitialCoolDown) - step, 0.0f));
    // The normal cooldown does not run during the initial wait; the two add up.
    return;
  }
  if (m_IsShooting) return;
  m_CurretnCD = std::max(0.0f, m_CurretnCD - step);
  if (m_CurretnCD > 0.0f) return;
  MonsterController* parent = m_Parent.get();
  engine::Transform* player = m_LocalPlayerRef.get();
  if (!parent || !player) return;
  const float distance = engine::Vector2::Distance(Flat(parent->transform()->position()), Flat(player->position()));
  // The cooldown stays at 0 while the player is out of range, so the shot starts on the first step
  // that finds the player within it.
  if (!ExtensionsStatic::IsBetween(distance, MinRange, MaxRange, true)) return;
  if (engine::ArmatureAnimation* anim = parent->AnimationPlayer()) {
    anim->SetTimeScale(AttackAnimSpeed);
    anim->Play("Shoot");
  }
  m_IsShooting = true;
}

void ShootingAttackBehavior::Shoot() {
  MonsterController* parent = m_Parent.get();
  if (!parent) return;
  const engine::Vector2 at = Flat(parent->transform()->position());
  engine::Vector2 target = at;
  if (ShootInUnitDirection) {
    target = at + Flat(parent->GetMovement());
  } else if (engine::Transform* player = m_LocalPlayerRef.get()) {
    target = Flat(player->position());
  }
  // From here on angles are in radians, so ProjectileSpread is in radians too.
  const float a = engine::Vector2::SignedAngle({1.0f, 0.0f}, target - at) * engine::Mathf::Deg2Rad;
  const float s = ProjectileSpread;
  const float h = static_cast<float>(ProjectileSpawnSpread) * 0.5f;
  constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
  for (int i = 0; i < NumberProjectiles; ++i) {
    float angle = engine::Random::Range(a - s, a + s);
    if (RandomDirection) angle = engine::Random::value() * engine::Random::Range(-engine::Mathf::PI, engine::Mathf::PI);
    // Comes after the random draws and so overrides RandomDirection. Five projectiles with a 0 and
    // s 0.4 fly at -0.4, -0.2, 0, 0.2 and 0.4; dividing by one less than the count puts the outer
    // two on the edges.
    if (ConstantSpread) {
      // A single projectile has no spread to share out: it flies at the aim.
      angle = NumberProjectiles > 1 ? a - s + (2.0f * s / static_cast<float>(NumberProjectiles - 1)) * i : a;
    }
    engine::Vector2 place = at;
    if (SpawnProjectilesOnTarget) {
      // Places projectiles on a circle of radius h round the target: with ConstantSpread, four of
      // them sit a quarter turn apart. Only the place changes; the flight angle keeps the value
      // worked out above.
      if (ProjectileSpawnOnlyOnBorders) {
        const float b = ConstantSpread ? kTwoPi / static_cast<float>(NumberProjectiles) * static_cast<float>(i)
                                       : engine::Random::Range(0.0f, kTwoPi);
        place = target + engine::Vector2{std::cos(b), std::sin(b)} * h;
      } else if (i == 0 && AtleastOneProjectileOnTarget) {
        place = target;
      } else {
        // Spreads over a square whose side is ProjectileSpawnSpread, centred on the target.
        const float dx = engine::Random::Range(-h, h);
        const float dy = engine::Random::Range(-h, h);
        place = target + engine::Vector2{dx, dy};
      }
    }
    SpawnProjectile(angle, place);
  }
}

void ShootingAttackBehavior::SpawnProjectile(float rotation, engine::Vector2 pos) {
  MonsterController* parent = m_Parent.get();
  ProjectilesPool* pool = ProjectilesPool::Instance();
  if (!ProjectileScene) {
    // A volley comes here once per projectile, so the flag limits the error to one per behaviour.
    if (!m_NoTemplateTold) {
      m_NoTemplateTold = true;
      engine::Log::Error("ShootingAttackBehavior '" + name() + "': ProjectileScene is not set; it fires nothing");
    }
    return;
  }
  if (!pool) return;
  Projectile* p = pool->DequeueProjectile(ProjectileScene);
  if (!p) return;
  p->SetFrom(parent);
  const engine::Vector2 velocity =
      engine::Vector2{std::cos(rotation), std::sin(rotation)} * static_cast<float>(ProjectileSpeed);
  p->InitData(velocity, pos, ProjectileScene, parent);
  if (RotateProjectile) p->transform()->SetLocalEulerZ(rotation * engine::Mathf::Rad2Deg);
  // Taken away at the end of the shooter's death, with its other dead actions.
  if (DeleteProjectileOnDeath && parent) parent->AddUnitDead(p, &Projectile::OnEntityDied);
  // The sum is cut to a whole number once, at the end: 0.5 per wave at wave 5 plus Damage 10 is
  // 12.5 and gives 12.
  const int damage =
      static_cast<int>(DamageInCreaseEachWave * static_cast<float>(RunData::GameWave) + static_cast<float>(Damage));
  p->SetDamage(damage, 1.0f, 0.0f, 0.0f, std::nullopt, false);
}

void ShootingAttackBehavior::AnimationFinished(std::string anim_name) {
  // Other animations finishing must not restart the cooldown. As the draw happens at the end of
  // "Shoot", the animation's length adds to the pause between shots.
  if (anim_name != "Shoot") return;
  m_CurretnCD = GetCD();
  m_IsShooting = false;
}

void RegisterShootingAttackBehaviorTypes() {
  ARENA_REGISTER_TYPE(
      ShootingAttackBehavior, ARENA_FIELD(ProjectileScene), ARENA_FIELD(ProjectileSpeed), ARENA_FIELD(CoolDown),
      ARENA_FIELD(Damage), ARENA_FIELD(DamageInCreaseEachWave), ARENA_FIELD(MaxCDRandomization), ARENA_FIELD(MinRange),
      ARENA_FIELD(MaxRange), ARENA_FIELD(AttackAnimSpeed), ARENA_FIELD(RandomDirection), ARENA_FIELD(NumberProjectiles),
      ARENA_FIELD(ProjectileSpread), ARENA_FIELD(SpawnProjectilesOnTarget), ARENA_FIELD(ProjectileSpawnSpread),
      ARENA_FIELD(ProjectileSpawnOnlyOnBorders), ARENA_FIELD(ConstantSpread), ARENA_FIELD(AtleastOneProjectileOnTarget),
      ARENA_FIELD(InitialCoolDown), ARENA_FIELD(ShootInUnitDirection), ARENA_FIELD(RotateProjectile),
      ARENA_FIELD(DeleteProjectileOnDeath));
}
