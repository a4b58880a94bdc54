// STAND-IN: deleted by the player controller's own work.
#include "combat/seams/FirstPlayerController.h"

#include "engine/core/TypeRegistry.h"

ARENA_REGISTER_TYPE(FirstPlayerController, ARENA_FIELD(RunSmoke));

FirstPlayerController::~FirstPlayerController() = default;
