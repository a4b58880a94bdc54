// The floating text aligns its player texts by the player's facing, which the
// player controller keeps.
#include "combat/feedback/TipManager.h"
#include "combat/player/FirstPlayerController.h"

bool TipManager::PlayerFacesRight() const { return FirstPlayerController::FaceRight; }
