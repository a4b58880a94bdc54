#include "combat/projectiles/EnemyProjectile.h"

#include "combat/units/HitBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "run_model/run/RunData.h"

void EnemyProjectile::Awake() {
  Projectile::Awake();
  if (::HitBox* hit = HitBox()) hit->OnHitSomeThins.Add(this, &EnemyProjectile::OnHitBoxHitSomething);
}

void EnemyProjectile::OnHitBoxHitSomething(Unit*) { SetTobeDisabled(); }

void EnemyProjectileRotating::OnEnable() {
  EnemyProjectile::OnEnable();
  // Never handed out by the pool, so never prepared by InitData: brought
  // back with its enemy, it is whole again and can be retired again.
  m_ToBeDetroy = false;
  if (::HitBox* hit = HitBox()) {
    hit->gameObject()->SetActive(true);
    hit->EnableCollider();
  }
  SetDamage(static_cast<int>(Damage + DamageIncreaseEachWave * static_cast<float>(RunData::GameWave)), 1.0f, 0.0f, 0.0f,
            std::nullopt, false);
  // The lower bound itself when both bounds are equal.
  m_ActualTargetDistance = static_cast<float>(engine::Random::Range(MinTargetDistance, MaxTargetDistance));
}

void EnemyProjectileRotating::OnUpdate(float deltaTime) {
  engine::Transform* t = transform();
  engine::Vector3 local = t->localPosition();
  if (local.x < m_ActualTargetDistance) {
    local.x += static_cast<float>(Speed) * deltaTime;
    t->SetLocalPosition(local);
  }
}

void EnemyProjectileRotating::OnHitBoxHitSomething(Unit*) {
  if (DetroyOnHit) SetTobeDisabled();
}

void RegisterEnemyProjectileTypes() {
  ARENA_REGISTER_TYPE(EnemyProjectile, ARENA_BASE(Projectile));
  ARENA_REGISTER_TYPE(EnemyProjectileRotating, ARENA_BASE(EnemyProjectile), ARENA_FIELD(MinTargetDistance),
                      ARENA_FIELD(MaxTargetDistance), ARENA_FIELD(Speed), ARENA_FIELD(DetroyOnHit), ARENA_FIELD(Damage),
                      ARENA_FIELD(DamageIncreaseEachWave));
}
