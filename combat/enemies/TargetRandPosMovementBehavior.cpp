#include "combat/enemies/TargetRandPosMovementBehavior.h"

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

engine::Vector2 TargetRandPosMovementBehavior::GetMovement() {
  Unit* owner = movement_terms::OwnerOf(*this, m_Owner);
  if (!owner) return engine::Vector2::zero();
  const engine::Vector2 at = movement_terms::Flat(owner->transform()->position());
  const engine::Vector2 target = movement_terms::Flat(m_CurrentTarget);
  if (m_CurrentTarget != engine::Vector3{} && (target - at).magnitude() > static_cast<float>(EQUALITY_PRECISION))
    return target - at;
  const float x = engine::Random::Range(owner->MinPos.x, owner->MaxPos.x);
  const float y = engine::Random::Range(owner->MinPos.y, owner->MaxPos.y);
  m_CurrentTarget = {x, y, 0.0f};
  return engine::Vector2{x, y} - at;
}

void RegisterTargetRandPosMovementBehaviorTypes() { ARENA_REGISTER_TYPE(TargetRandPosMovementBehavior); }
