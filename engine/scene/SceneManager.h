#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/task/AsyncOperation.h"

namespace engine {

// One entry of the build list: a scene name and the code that creates the
// scene's objects (it runs with that scene active).
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

// Loaded scenes, in load order, plus the kept-alive scene "DontDestroyOnLoad".
class SceneManager {
 public:
  static void SetBuildList(std::vector<SceneDefinition> scenes);
  static int sceneCountInBuildSettings();
  // Index in the build list, or -1.
  static int GetBuildIndex(std::string_view name);

  // Single-mode load, applied at the start of the next frame: every loaded
  // scene but the kept-alive one is destroyed (destroy hooks run), then the
  // new scene is created and becomes active. Unknown names are logged.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);

  // A new empty scene; an invalid Scene (and a log line) when a loaded scene
  // already has this name.
  static Scene CreateScene(std::string_view name);
  // Destroys the scene's objects at the start of the next frame and reports
  // done then. A scene that is not loaded gives a finished, failed operation.
  static AsyncOperation UnloadSceneAsync(const Scene& scene);
  static AsyncOperation UnloadSceneAsync(std::string_view name);
  // Moves a root object (and its subtree) into another loaded scene.
  static void MoveGameObjectToScene(GameObject* object, const Scene& scene);

  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  static Scene GetSceneByName(std::string_view name);
  // Loaded scenes, not counting the kept-alive one.
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene keptAliveScene();

  // Frame loop: applies a pending load and pending unloads.
  static void ApplyPending();
  // The active scene, creating an untitled one when nothing is loaded.
  static Scene ActiveOrDefault();
};

}  // namespace engine
