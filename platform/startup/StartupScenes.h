#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneManager.h"

// The game's build list: 0 "Privacy" (the consent page), 1 "Startup" (the
// kept-alive objects, the configuration and the logo), "Menu", "GameLevel".
// Each start-up scene is one template document, "Scenes/<name>", whose
// top-level objects become the scene's root objects.
class StartupScenes {
 public:
  static constexpr const char* Privacy = "Privacy";
  static constexpr const char* Startup = "Startup";
  static constexpr const char* Menu = "Menu";

  // `menuBuild` runs after the menu's objects are made (the game's own step
  // until the set-up page exists).
  static std::vector<engine::SceneDefinition> BuildList(std::function<void()> menuBuild = {});
  // A scene made from the template "Scenes/<name>", then `after`.
  static engine::SceneDefinition TemplateScene(const char* name, std::function<void()> after = {});
};
