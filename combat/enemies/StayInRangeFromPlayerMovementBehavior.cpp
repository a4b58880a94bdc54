/*
 * Steers the enemy to the point at its drawn distance from the player, on the line from the player
 * through the enemy. Init draws the distance, and GetMovement works out the way afresh on each
 * call, as an offset as long as the distance still to go.
 */
#include "combat/enemies/StayInRangeFromPlayerMovementBehavior.h"

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

void StayInRangeFromPlayerMovementBehavior::Init(MonsterController* parent) {
  MovementBehavior::Init(parent);
  m_ActualTargetRange =
      static_cast<float>(TargetRange + engine::Random::Range(-TargetRangeRandomization, TargetRangeRandomization));
}

engine::Vector2 StayInRangeFromPlayerMovementBehavior::GetMovement() {
  engine::Transform* player = movement_terms::Player(m_LocalPlayerRef);
  Unit* owner = movement_terms::OwnerOf(*this, m_Owner);
  if (!player || !owner) return engine::Vector2::zero();
  const engine::Vector2 at = movement_terms::Flat(owner->transform()->position());
  const engine::Vector2 centre = movement_terms::Flat(player->position());
  engine::Vector2 away = (at - centre).normalized();
  // Standing on the player gives no line to back away along; pick one.
  if (away.sqrMagnitude() == 0.0f) away = {1.0f, 0.0f};
  // With the player at (0, 0) and a range of 300, an enemy at (100, 0) gets (200, 0), and one at
  // (500, 0) gets (-200, 0).
  const engine::Vector2 to = centre + away * m_ActualTargetRange - at;
  if (to.magnitude() <= static_cast<float>(EQUALITY_PRECISION)) return engine::Vector2::zero();
  return to;
}

void RegisterStayInRangeFromPlayerMovementBehaviorTypes() {
  ARENA_REGISTER_TYPE(StayInRangeFromPlayerMovementBehavior, ARENA_FIELD(TargetRange),
                      ARENA_FIELD(TargetRangeRandomization));
}
