/*
 * Wanders between random points of the owner's MinPos to MaxPos area, holding one across calls
 * until TowardsTarget gives no more way to it.
 */
#include "combat/enemies/TargetRandPosMovementBehavior.h"

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

engine::Vector2 TargetRandPosMovementBehavior::GetMovement() {
  Unit* owner = movement_terms::OwnerOf(*this, m_Owner);
  if (!owner) return engine::Vector2::zero();
  const engine::Vector2 at = movement_terms::Flat(owner->transform()->position());
  if (auto way = movement_terms::TowardsTarget(at, m_CurrentTarget, EQUALITY_PRECISION)) return *way;
  const float x = engine::Random::Range(owner->MinPos.x, owner->MaxPos.x);
  const float y = engine::Random::Range(owner->MinPos.y, owner->MaxPos.y);
  // Kept for the next call, which then heads for the same point instead of drawing another.
  m_CurrentTarget = {x, y, 0.0f};
  return engine::Vector2{x, y} - at;
}

void RegisterTargetRandPosMovementBehaviorTypes() { ARENA_REGISTER_TYPE(TargetRandPosMovementBehavior); }
