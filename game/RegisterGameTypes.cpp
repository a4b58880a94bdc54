/*
 * Runs the platform layer's registration, then the two game-level ones declared here.
 */
#include "game/RegisterGameTypes.h"

#include "platform/RegisterPlatformTypes.h"

void RegisterAdWatcherTypes();
void RegisterHeadlessPilotTypes();

void RegisterGameTypes() {
  RegisterPlatformTypes();
  RegisterAdWatcherTypes();
  RegisterHeadlessPilotTypes();
}
