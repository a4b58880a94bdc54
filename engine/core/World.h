#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

// The engine's object store and the per-frame passes over components. Game
// code uses the free functions below; the frame loop calls the passes.
class World {
 public:
  // Passes of one frame, in the order Engine::Step calls them.
  static void RunPendingStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunOnGUI();
  // Destroys what is due: delayed destroys whose time has come, then every
  // marked object (disable and destroy hooks, then freed).
  static void FlushDestroyed();
  static void BroadcastApplicationPause(bool paused);
  static void BroadcastApplicationQuit();

  // Marks an object (and its subtree) destroyed now: handles read absent, its
  // sequences and delayed calls end; freed at the next FlushDestroyed.
  static void MarkForDestroy(Object* object);
  // Destroys at once with hooks (scene loads and unloads use it).
  static void DestroyNow(GameObject* object);

  static GameObject* Clone(const GameObject* original);
  static int objectCount();
  static int componentCount();

  // Engine-internal: activation and attachment bookkeeping.
  static void RefreshActive(GameObject* root);
  static void Register(GameObject* go);
  static void Register(Component* c);
  static void Unregister(Component* c);
  static void Unregister(GameObject* go);
  // Awake if still due, then OnEnable, and queues Start.
  static void DeliverEnable(Component* c);
  // Places a detached object tree as a root of a scene / under a parent.
  static void AttachToScene(GameObject* root, int sceneHandle);
  static void AttachToParent(GameObject* child, Transform* parent);
  static void MoveRootToScene(GameObject* root, int sceneHandle);
  static void ResetWorld();

 private:
  static void Compact();
  static void MarkComponent(Component* c);
  static void RunDestroyHooks(Component* c);
  static void FreeObjectTree(GameObject* root);
  template <class F>
  static void ForEachRunning(const char* hook, unsigned char idle, F call);
};

// A deep copy of `original` (a template or a live object): references inside
// the original's tree point into the copy, everything else is shared. The
// copy's hooks run at once when it is active.
GameObject* Instantiate(const GameObject* original);
// Under `parent`: keeps the original's local pose, or its world pose when
// instantiateInWorldSpace.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
// At a world pose, optionally under a parent.
GameObject* Instantiate(const GameObject* original, Vector3 position, float eulerZ, Transform* parent = nullptr);
// As a root of the given scene.
GameObject* Instantiate(const GameObject* original, const Scene& scene);

// A template given as one of its components yields that component of the copy.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Args&&... args);

// Destroys an object or a component at the end of the frame, or once `delay`
// seconds of game time have passed. Destroying the Transform alone is refused.
void Destroy(Object* object, float delay = 0.0f);
// Moves a root object (or the root of the given object) into the kept-alive
// scene, which single-mode loads leave alone.
void DontDestroyOnLoad(GameObject* object);
// The first active object of this name in the loaded scenes (pre-order);
// "A/B" paths descend from a root named A.
GameObject* Find(std::string_view name);

namespace detail {
// A borrowed callable (no copy, no allocation): valid for the call it is passed to.
class ObjectVisitor {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ObjectVisitor>)
  ObjectVisitor(F&& f)
      : target_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* t, GameObject* go) { return bool((*static_cast<std::remove_reference_t<F>*>(t))(go)); }) {}
  bool operator()(GameObject* go) const { return call_(target_, go); }

 private:
  void* target_;
  bool (*call_)(void*, GameObject*);
};
// Every active object of the loaded scenes, the kept-alive scene last,
// pre-order depth-first.
void ForEachActiveObject(ObjectVisitor visit);
Component* FindMatchingComponent(const GameObject* original, const Component* part, GameObject* copy);
}  // namespace detail

// The first component of type T on an active object of any loaded scene.
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  detail::ForEachActiveObject([&](GameObject* go) {
    found = go->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  detail::ForEachActiveObject([&](GameObject* go) {
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Args&&... args) {
  if (!original) return static_cast<T*>(nullptr);
  GameObject* copy = Instantiate(original->gameObject(), std::forward<Args>(args)...);
  if (!copy) return nullptr;
  return static_cast<T*>(detail::FindMatchingComponent(original->gameObject(), original, copy));
}

}  // namespace engine
