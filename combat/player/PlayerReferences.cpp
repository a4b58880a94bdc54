/*
 * Passes the frame and fixed steps on to the player through its Ref until the match reaches
 * Finish; an empty Ref skips the step.
 */
#include "combat/player/PlayerReferences.h"

#include "combat/base/CurrentMatchState.h"
#include "combat/player/FirstPlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void PlayerReferences::Awake() {
  TickableBase::Awake();
  // Runs after the base Awake; a target already set by the template is kept.
  if (!CameraFollow) CameraFollow = transform();
}

void PlayerReferences::OnUpdate() {
  if (CurrentMatchState::Get() == MatchState::Finish) return;
  if (FirstPlayerController* player = FirstPlayer.get()) player->OnUpdate();
}

void PlayerReferences::OnFixedUpdate() {
  if (CurrentMatchState::Get() == MatchState::Finish) return;
  if (FirstPlayerController* player = FirstPlayer.get()) player->OnFixUpdate();
}

void PlayerReferences::OnSlowUpdate() {
  // Stricter than the two steps above: every state other than Playing holds the base's slow update
  // back, not just Finish.
  if (CurrentMatchState::Get() == MatchState::Playing) TickableBase::OnSlowUpdate();
}

void RegisterPlayerReferencesTypes() {
  ARENA_REGISTER_TYPE(PlayerReferences, ARENA_FIELD(FirstPlayer), ARENA_FIELD(Animator), ARENA_FIELD(CameraFollow),
                      ARENA_FIELD(PhysicsBody), ARENA_FIELD(PickupCollider));
}
