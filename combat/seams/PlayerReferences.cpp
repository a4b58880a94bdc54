// STAND-IN: deleted by the player controller's own work.
#include "combat/seams/PlayerReferences.h"

#include "combat/seams/FirstPlayerController.h"
#include "engine/core/TypeRegistry.h"

// Defined here, where FirstPlayerController is a complete type; the header only forward-declares
// it.
PlayerReferences::~PlayerReferences() = default;

void PlayerReferences::Awake() {
  // Fills only an empty reference, so a target set beforehand survives.
  if (!CameraFollow) CameraFollow = transform();
}

void RegisterPlayerReferencesTypes() {
  ARENA_REGISTER_TYPE(PlayerReferences, ARENA_FIELD(FirstPlayer), ARENA_FIELD(CameraFollow));
}
