/*
 * Walks from one random border point to the next. Init fixes the distance from the edge, and
 * GetMovement asks GetNewTarget for a point whenever none is set or the last is reached.
 */
#include "combat/enemies/PatrolEdgesOfMapMovementBehavior.h"

#include <algorithm>

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"

void PatrolEdgesOfMapMovementBehavior::Init(MonsterController* parent) {
  MovementBehavior::Init(parent);
  m_Actual = EdgeDistance + engine::Random::Range(-EdgeRandomization, EdgeRandomization);
}

engine::Vector3 PatrolEdgesOfMapMovementBehavior::GetNewTarget(const Unit& owner) {
  // The patrol's path: the rectangle m_Actual inside the bounds, shrunk to
  // their middle line when the arena is narrower than that.
  const float inset = static_cast<float>(std::max(0, m_Actual));
  float left = owner.MinPos.x + inset, right = owner.MaxPos.x - inset;
  float bottom = owner.MinPos.y + inset, top = owner.MaxPos.y - inset;
  // Bounds 0 to 1000 with inset 300 give 300 to 700; bounds 0 to 500 would give 300 and 200, so
  // both become 250.
  if (left > right) left = right = (owner.MinPos.x + owner.MaxPos.x) * 0.5f;
  if (bottom > top) bottom = top = (owner.MinPos.y + owner.MaxPos.y) * 0.5f;

  // The step is -1, 0 or 1. Adding 4 keeps the remainder from going negative: edge 0 with -1
  // becomes 3, and edge 3 with 1 becomes 0.
  m_Edge = m_Edge < 0 ? engine::Random::Range(0, 4) : (m_Edge + engine::Random::Range(-1, 2) + 4) % 4;
  const float along = engine::Random::Range(0.0f, 1.0f);
  switch (m_Edge) {
    case 0: return {engine::Mathf::Lerp(left, right, along), bottom, 0.0f};
    case 1: return {right, engine::Mathf::Lerp(bottom, top, along), 0.0f};
    case 2: return {engine::Mathf::Lerp(left, right, along), top, 0.0f};
    default: return {left, engine::Mathf::Lerp(bottom, top, along), 0.0f};
  }
}

engine::Vector2 PatrolEdgesOfMapMovementBehavior::GetMovement() {
  Unit* owner = movement_terms::OwnerOf(*this, m_Owner);
  if (!owner) return engine::Vector2::zero();
  const engine::Vector2 at = movement_terms::Flat(owner->transform()->position());
  // A new target is used in the same call, so arrival costs no standing frame.
  if (!movement_terms::TowardsTarget(at, m_CurretnTarget, EQUALITY_PRECISION)) m_CurretnTarget = GetNewTarget(*owner);
  return movement_terms::Flat(m_CurretnTarget) - at;
}

void RegisterPatrolEdgesOfMapMovementBehaviorTypes() {
  ARENA_REGISTER_TYPE(PatrolEdgesOfMapMovementBehavior, ARENA_FIELD(EdgeDistance), ARENA_FIELD(EdgeRandomization),
                      ARENA_FIELD(DetectionRange), ARENA_FIELD(MaxTargetDistance));
}
