#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene (like a value type: copies name the same scene). It
// stays a valid value after the scene is unloaded, then reads as not loaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  // "" for an invalid scene.
  const std::string& name() const;
  // Index in the build list; -1 for run-time scenes and the kept-alive scene.
  int buildIndex() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  int handle_ = 0;
};

}  // namespace engine
