/*
 * Finds or creates a wave's run-time scenes by name with a linear scan, keeping them in creation
 * order.
 */
#include "combat/base/CacheSceneRegistry.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneManager.h"

engine::Scene CacheSceneRegistry::Create(const std::string& sceneName) {
  for (const auto& [name, scene] : m_Scenes) {
    if (name == sceneName) {
      // The match controller owns the registry: its name leads the line.
      engine::Log::Error("GameManager: cache scene \"" + sceneName + "\" is already registered this wave");
      return engine::Scene();
    }
  }
  engine::Scene scene = engine::SceneManager::CreateScene(sceneName);
  // An invalid scene is returned but not stored, so a later request for the same name tries to
  // create it again.
  if (!scene.IsValid()) return scene;
  m_Scenes.emplace_back(sceneName, scene);
  return scene;
}

engine::Scene CacheSceneRegistry::Get(const std::string& sceneName) {
  for (const auto& [name, scene] : m_Scenes)
    if (name == sceneName) return scene;
  return Create(sceneName);
}
