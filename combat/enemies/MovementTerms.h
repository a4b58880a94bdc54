#pragma once

#include <optional>

#include "combat/base/CurrentPlayer.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// What the movement kinds read each frame: the unit they steer and the player.
namespace movement_terms {

// The unit carrying a movement behaviour, found once: the enemy handed to
// Init stands on the behaviour's object or above it.
inline Unit* OwnerOf(const engine::Component& behaviour, engine::Ref<Unit>& kept) {
  if (!kept)
    if (engine::GameObject* go = behaviour.gameObject()) kept = go->GetComponentInParent<Unit>(true);
  return kept.get();
}

// The player kept at Init; a player made after the enemy is found on a later frame.
inline engine::Transform* Player(engine::Ref<engine::Transform>& kept) {
  if (!kept) kept = CurrentPlayer::Get();
  return kept.get();
}

inline engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// The way from `at` to a target that is set ((0, 0, 0) is none) and not yet
// reached; none when it is time to pick the next target.
inline std::optional<engine::Vector2> TowardsTarget(engine::Vector2 at, engine::Vector3 target, int arrival) {
  const engine::Vector2 to = Flat(target) - at;
  if (target != engine::Vector3{} && to.magnitude() > static_cast<float>(arrival)) return to;
  return std::nullopt;
}

}  // namespace movement_terms
