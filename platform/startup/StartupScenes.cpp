/*
 * Turns scene names into scene definitions whose build step loads a template and instantiates its
 * top-level objects. Making the list loads nothing, since that work sits in a lambda that runs
 * with the definition.
 */
#include "platform/startup/StartupScenes.h"

#include <memory>
#include <string>

#include "combat/match/GameLevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"

engine::SceneDefinition StartupScenes::TemplateScene(const char* name, std::function<void()> after) {
  // The lambda keeps the pointer and not the text, so `name` must outlive the definition, as
  // string constants do.
  return {name, [name, after] {
            const std::string path = std::string("Scenes/") + name;
            std::shared_ptr<engine::Template> scene = engine::Template::Load(path);
            // Each top-level object is a root of its own, so that an object kept
            // across scene loads takes only itself along.
            if (scene && scene->root()) {
              engine::Transform* top = scene->root()->transform();
              for (int i = 0; i < top->childCount(); ++i) engine::Instantiate(top->GetChild(i)->gameObject());
            } else
              engine::Log::Error("StartupScenes: \"" + path + "\" could not be loaded; the scene stays empty");
            // Also runs after a failed load, so `after` cannot count on the scene's objects.
            if (after) after();
          }};
}

std::vector<engine::SceneDefinition> StartupScenes::BuildList(std::function<void()> menuBuild) {
  // Order matters: PrivacyScene loads index 1, which must stay Startup.
  return {TemplateScene(Privacy), TemplateScene(Startup), TemplateScene(Menu, std::move(menuBuild)),
          GameLevelScene::Definition()};
}
