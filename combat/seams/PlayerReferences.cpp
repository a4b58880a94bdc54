// STAND-IN: deleted by the player controller's own work.
#include "combat/seams/PlayerReferences.h"

#include "combat/seams/FirstPlayerController.h"
#include "engine/core/TypeRegistry.h"

ARENA_REGISTER_TYPE(PlayerReferences, ARENA_FIELD(FirstPlayer), ARENA_FIELD(CameraFollow));

PlayerReferences::~PlayerReferences() = default;

void PlayerReferences::Awake() {
  if (!CameraFollow) CameraFollow = transform();
}
