/*
 * Carries a projectile through one use: InitData readies a possibly reused object, OnUpdate moves
 * it and watches the exit timer, and SetTobeDisabled ends the use and returns it to the pool. The
 * retired flag is cleared by the first and set by the last, so each use ends once. The setters
 * pass their values to the hit box and do nothing when there is none.
 */
#include "combat/projectiles/Projectile.h"

#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "run_model/stats/ExtensionsStatic.h"

::HitBox* Projectile::HitBox() {
  // The result is kept, so the children are searched again only while none is held. Inactive
  // children count too, and the kind's side hit box is skipped.
  if (!m_HitBox && gameObject()) {
    ::HitBox* side = SideHitBox();
    for (::HitBox* hit : gameObject()->GetComponentsInChildren<::HitBox>(true))
      if (hit != side) {
        m_HitBox = hit;
        break;
      }
  }
  return m_HitBox.get();
}

Unit* Projectile::Owner() const { return m_Owner.get(); }

void Projectile::InitData(engine::Vector2 velocity, engine::Vector2 pos,
                          std::shared_ptr<engine::Template> projectileTemplate, Unit* owner) {
  // Clears what the last use left behind; with the flag still set, SetTobeDisabled would return at
  // once and the shot could not be retired.
  m_ToBeDetroy = false;
  m_IsHiding = false;
  m_DisableAt = -1.0;
  gameObject()->SetActive(true);
  transform()->SetPosition({pos.x, pos.y, transform()->position().z});
  m_Velocity = {velocity.x, velocity.y, 0.0f};
  m_Owner = owner;
  if (::HitBox* hit = HitBox()) {
    // Undoes the retirement, which switches off both a child hit box's object and its collider.
    hit->gameObject()->SetActive(true);
    hit->EnableCollider();
  }
  // Without a pool the template stays empty.
  if (!projectileTemplate)
    if (ProjectilesPool* pool = ProjectilesPool::Instance()) projectileTemplate = pool->DefaulPlayerProjectile;
  ProjectileTemplate = std::move(projectileTemplate);
}

void Projectile::OnUpdate(float deltaTime) {
  // The exit timer, read here rather than run as a timed sequence: every
  // projectile in flight is stepped each frame anyway.
  if (m_DisableAt >= 0.0 && engine::Time::timeAsDouble() >= m_DisableAt) {
    SetTobeDisabled();
    return;
  }
  engine::Transform* t = transform();
  const engine::Vector3 position = t->position() + m_Velocity * deltaTime;
  t->SetPosition(position);
  if (!m_IsHiding && DestroyOnLeavingScreen && ExtensionsStatic::OutCamera(position)) {
    // Coming back into view does not cancel it.
    m_IsHiding = true;
    // Set once per use, as m_IsHiding stays true until the next InitData. A shot leaving at 10.0 s
    // retires at the first step from 13.5 s on.
    m_DisableAt = engine::Time::timeAsDouble() + DISABLE_DELAY;
  }
}

void Projectile::SetTobeDisabled() {
  if (m_ToBeDetroy) return;
  // Set before the calls below, so one that leads back here returns at once.
  m_ToBeDetroy = true;
  m_DisableAt = -1.0;
  if (::HitBox* hit = HitBox()) {
    hit->DisableCollider();
    hit->IgnoredObjects.clear();
    // A hit box on the projectile's own object is covered by the deactivation that follows.
    if (hit->gameObject() != gameObject()) hit->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(false);
  // Unhooked from the owner before the object is queued, so that owner's death can't retire a
  // later use of it.
  if (Unit* owner = m_Owner.get()) owner->RemoveUnitDead(this, &Projectile::OnEntityDied);
  // Last, once the state is cleared, because the pool may hand the object out again from here on.
  if (ProjectilesPool* pool = ProjectilesPool::Instance()) pool->EnqueueProjectile(this);
}

void Projectile::OnEntityDied(Unit*) { SetTobeDisabled(); }

void Projectile::SetDamage(int value, float accuracy, float crit_chance, float crit_damage,
                           std::optional<BurningData> burningData, bool is_healing) {
  if (::HitBox* hit = HitBox())
    hit->SetDamage(value, accuracy, crit_chance, crit_damage, std::move(burningData), is_healing);
}

void Projectile::SetKnockbackVector(engine::Vector2 direction, float amount) {
  if (::HitBox* hit = HitBox()) hit->SetKnockBack(direction, amount);
}

void Projectile::SetEffectScale(float scale) {
  if (::HitBox* hit = HitBox()) hit->Effect_scale = scale;
}

void Projectile::SetIgnoredObjects(std::vector<engine::Ref<Unit>> ignored) {
  if (::HitBox* hit = HitBox()) hit->IgnoredObjects = std::move(ignored);
}

void Projectile::SetFrom(engine::Component* from) {
  if (::HitBox* hit = HitBox()) hit->From = from;
}

void Projectile::EnableHitbox() {
  if (::HitBox* hit = HitBox()) hit->EnableCollider();
}

void Projectile::DisableHitBox() {
  if (::HitBox* hit = HitBox()) hit->DisableCollider();
}

int Projectile::GetDamage() {
  ::HitBox* hit = HitBox();
  // Without a hit box the damage reads as 0.
  return hit ? hit->Damage : 0;
}

void RegisterProjectileTypes() {
  ARENA_REGISTER_TYPE(Projectile, ARENA_FIELD(DestroyOnLeavingScreen), ARENA_METHOD(EnableHitbox),
                      ARENA_METHOD(DisableHitBox), ARENA_METHOD(SetTobeDisabled));
}
