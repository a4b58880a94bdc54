/*
 * Draws one offset at Init, then steers towards the player's position plus that offset, so the
 * target moves along with the player.
 */
#include "combat/enemies/FollowRandPosAroundPlayerMovementBehavior.h"

#include "combat/enemies/MovementTerms.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"

void FollowRandPosAroundPlayerMovementBehavior::Init(MonsterController* parent) {
  MovementBehavior::Init(parent);
  m_Actual = RangeAroundPlayer + engine::Random::Range(-RangeRandomization, RangeRandomization);
  // The axes are drawn separately, so the offset can be longer than m_Actual: (150, 150) at 200 is
  // about 212 away.
  const int x = engine::Random::Range(-m_Actual, m_Actual);
  const int y = engine::Random::Range(-m_Actual, m_Actual);
  m_DistanceFormPlayer = {static_cast<float>(x), static_cast<float>(y), 0.0f};
  if (!AllowWithin) {
    // Both draws 0 give no direction; the distance is what counts.
    const engine::Vector3 direction =
        m_DistanceFormPlayer.sqrMagnitude() > 0.0f ? m_DistanceFormPlayer.normalized() : engine::Vector3{1, 0, 0};
    // Keeps the direction of the draw and replaces its length: (30, 40) with m_Actual 200 becomes
    // (0.6, 0.8) * 200 = (120, 160).
    m_DistanceFormPlayer = direction * static_cast<float>(m_Actual);
  }
}

engine::Vector2 FollowRandPosAroundPlayerMovementBehavior::GetMovement() {
  engine::Transform* player = movement_terms::Player(m_LocalPlayerRef);
  if (!player) return engine::Vector2::zero();
  // The behaviour stands where its enemy stands.
  const engine::Vector2 at = movement_terms::Flat(transform()->position());
  const engine::Vector2 target = movement_terms::Flat(player->position() + m_DistanceFormPlayer);
  const engine::Vector2 to = target - at;
  // Close enough counts as arrived, so tiny leftovers do not keep the enemy moving.
  if (to.magnitude() <= static_cast<float>(EQUALITY_PRECISION)) return engine::Vector2::zero();
  return to;
}

void RegisterFollowRandPosAroundPlayerMovementBehaviorTypes() {
  ARENA_REGISTER_TYPE(FollowRandPosAroundPlayerMovementBehavior, ARENA_FIELD(RangeAroundPlayer),
                      ARENA_FIELD(RangeRandomization), ARENA_FIELD(AllowWithin));
}
