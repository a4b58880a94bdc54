/*
 * Returns the raw, unnormalised offset from enemy to player, or zero when either reference is
 * gone.
 */
#include "combat/enemies/FollowPlayerMovementBehavior.h"

#include "combat/enemies/MonsterController.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

engine::Vector2 FollowPlayerMovementBehavior::GetMovement() {
  engine::Transform* player = m_LocalPlayerRef.get();
  MonsterController* parent = m_Parent.get();
  if (!player || !parent) return engine::Vector2::zero();
  const engine::Vector3 to = player->position() - parent->transform()->position();
  const engine::Vector2 v{to.x, to.y};
  // 25 is 5 squared, which spares a root; an offset of (3, 4) gives exactly 25 and still moves.
  return v.sqrMagnitude() < 25.0f ? engine::Vector2::zero() : v;
}

void RegisterFollowPlayerMovementBehaviorTypes() { ARENA_REGISTER_TYPE(FollowPlayerMovementBehavior); }
