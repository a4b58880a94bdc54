#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::detail {

// Root lists of the loaded scenes (engine-internal; SceneManager owns them).
std::vector<GameObject*>* RootsOf(int sceneHandle);
void AddRoot(int sceneHandle, GameObject* root);
void RemoveRoot(int sceneHandle, GameObject* root);
// Handles of the loaded scenes in load order, then the kept-alive scene.
const std::vector<int>& LoadedSceneHandles();
int KeptAliveSceneHandle();

}  // namespace engine::detail
