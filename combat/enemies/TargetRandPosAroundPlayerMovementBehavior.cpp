/*
 * Leads the enemy to random points near the player. GetMovement returns the way to the held point
 * and, once TowardsTarget gives none, picks the next around the player's current position, within
 * the reach drawn by Init.
 */
#include "combat/enemies/TargetRandPosAroundPlayerMovementBehavior.h"

#include <algorithm>

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

void TargetRandPosAroundPlayerMovementBehavior::Init(MonsterController* parent) {
  MovementBehavior::Init(parent);
  m_Actual = RangeAroundPlayer + engine::Random::Range(-RangeRandomization, RangeRandomization);
}

engine::Vector2 TargetRandPosAroundPlayerMovementBehavior::GetMovement() {
  Unit* owner = movement_terms::OwnerOf(*this, m_Owner);
  if (!owner) return engine::Vector2::zero();
  const engine::Vector2 at = movement_terms::Flat(owner->transform()->position());
  if (auto way = movement_terms::TowardsTarget(at, m_CurrentTarget, EQUALITY_PRECISION)) return *way;
  engine::Transform* player = movement_terms::Player(m_LocalPlayerRef);
  if (!player) return engine::Vector2::zero();
  const engine::Vector3 centre = player->position();
  // Each axis is drawn on its own, so the points fill a square: with m_Actual at 300 a corner is
  // about 424 away.
  const float x = centre.x + static_cast<float>(engine::Random::Range(-m_Actual, m_Actual));
  const float y = centre.y + static_cast<float>(engine::Random::Range(-m_Actual, m_Actual));
  // std::clamp needs a lower bound no greater than the upper, which the std::max ensures even when
  // MaxPos lies below MinPos.
  m_CurrentTarget = {std::clamp(x, owner->MinPos.x, std::max(owner->MinPos.x, owner->MaxPos.x)),
                     std::clamp(y, owner->MinPos.y, std::max(owner->MinPos.y, owner->MaxPos.y)), 0.0f};
  return movement_terms::Flat(m_CurrentTarget) - at;
}

void RegisterTargetRandPosAroundPlayerMovementBehaviorTypes() {
  ARENA_REGISTER_TYPE(TargetRandPosAroundPlayerMovementBehavior, ARENA_FIELD(RangeAroundPlayer),
                      ARENA_FIELD(RangeRandomization));
}
