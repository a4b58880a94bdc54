// STAND-IN: deleted by the player controller's own work.
#include "combat/seams/FirstPlayerController.h"

#include "engine/core/TypeRegistry.h"

FirstPlayerController::~FirstPlayerController() = default;

void RegisterFirstPlayerControllerTypes() { ARENA_REGISTER_TYPE(FirstPlayerController, ARENA_FIELD(RunSmoke)); }
