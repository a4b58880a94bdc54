/*
 * Pairs the scene's name with a callback that applies the scene settings, loads the template
 * document and instantiates its root. If the document or its root is missing, the callback logs an
 * error and creates no objects.
 */
#include "combat/match/GameLevelScene.h"

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneSettings.h"

engine::SceneDefinition GameLevelScene::Definition() {
  return {Name, [] {
            // Layer names first: the scene's templates and the prefabs name them.
            engine::SceneSettings::Load(TemplatePath).Apply();
            std::shared_ptr<engine::Template> scene = engine::Template::Load(TemplatePath);
            if (!scene || !scene->root()) {
              engine::Log::Error(std::string("GameLevelScene: \"") + TemplatePath +
                                 "\" could not be loaded; the scene stays empty");
              return;
            }
            engine::Instantiate(scene->root());
          }};
}
