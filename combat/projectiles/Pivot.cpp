/*
 * Turns the pivot at a constant speed in a direction drawn once, then steps the projectiles it
 * holds.
 */
#include "combat/projectiles/Pivot.h"

#include "combat/projectiles/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"

void Pivot::Awake() {
  m_Direction = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
  // A template lists its orbiting projectiles by holding them as children.
  if (Projectiles.empty())
    for (Projectile* p : gameObject()->GetComponentsInChildren<Projectile>(true)) Projectiles.emplace_back(p);
}

void Pivot::OnUpdate(float deltaTime) {
  engine::Transform* t = transform();
  // The angle is read back from the transform, so a turn made elsewhere is kept. Speed 2,
  // direction -1 and 0.5 s give a change of -1 radian.
  m_Rotation = t->localEulerZ() * engine::Mathf::Deg2Rad + m_Direction * RotationSpeed * deltaTime;
  t->SetLocalEulerZ(m_Rotation * engine::Mathf::Rad2Deg);
  for (const auto& projectile : Projectiles)
    if (Projectile* p = projectile.get()) p->OnUpdate(deltaTime);
}

void RegisterPivotTypes() { ARENA_REGISTER_TYPE(Pivot, ARENA_FIELD(RotationSpeed)); }
