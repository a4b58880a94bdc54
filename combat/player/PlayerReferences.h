#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "run_model/tick/TickableBase.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class FirstPlayerController;

// The player's root. The frame dispatcher steps it and it steps the player,
// in every match state but Finish; the player gets no other frame calls.
class PlayerReferences : public TickableBase {
 public:
  TICKABLE_HOOKS(PlayerReferences)

  engine::Ref<FirstPlayerController> FirstPlayer;
  engine::Ref<engine::Animator> Animator;
  // What the follow camera follows; the root itself when the template names nothing.
  engine::Ref<engine::Transform> CameraFollow;
  engine::Ref<engine::Rigidbody2D> PhysicsBody;
  engine::Ref<engine::Collider2D> PickupCollider;

  void Awake() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnSlowUpdate() override;
};
