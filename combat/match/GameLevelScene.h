#pragma once

#include "engine/scene/SceneManager.h"

// The game scene "GameLevel" as a build-list entry: its objects (the match
// controller, the dispatcher, the wave clock, the services and the interface)
// are one template document in the resource store.
class GameLevelScene {
 public:
  static constexpr const char* Name = "GameLevel";
  static constexpr const char* TemplatePath = "Scenes/GameLevel";

  static engine::SceneDefinition Definition();
};
