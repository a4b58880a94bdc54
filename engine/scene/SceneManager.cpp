/*
 * Keeps the process-wide record of loaded scenes and makes scene changes at one point in the
 * frame. A Scene is just a handle: its queries look the data up through DataOf, so a stale handle
 * reads as not loaded. Load and unload requests wait in State until ApplyPending, which destroys
 * the old scenes before it builds a new one. The detail functions give other engine code access to
 * the root lists. Scenes are added by AddScene and removed by DestroyScene, which keep the handle
 * list in step with the loaded scenes.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRoots.h"

namespace engine {
namespace {
constexpr const char* kKeptAliveName = "DontDestroyOnLoad";

// State holds these by unique_ptr, so a pointer from DataOf stays good while other scenes are
// added; it ends when DestroyScene erases the entry.
struct SceneData {
  int handle;
  std::string name;
  int buildIndex;
  std::vector<GameObject*> roots;
  bool runtime = false;  // made by CreateScene
};
struct PendingUnload {
  int handle;
  AsyncOperation operation;
};
struct State {
  std::vector<SceneDefinition> buildList;
  std::vector<std::unique_ptr<SceneData>> loaded;  // load order
  // Handle 1 belongs to the kept-alive scene from the start and 0 stays the invalid handle, so
  // AddScene hands out 2, 3 and so on.
  std::unique_ptr<SceneData> keptAlive{new SceneData{1, kKeptAliveName, -1, {}}};
  std::vector<int> handles{1};  // loaded, then kept-alive (for searches)
  int activeHandle = 0;
  int nextHandle = 2;
  // One slot: a second LoadScene before ApplyPending replaces the first. -1 means none, since 0 is
  // a valid build index.
  int pendingLoad = -1;  // build index
  std::vector<PendingUnload> pendingUnloads;
};
State& S() {
  // Never destroyed: objects may still reach it while the process exits.
  static State& state = *new State();
  return state;
}
void RebuildHandles() {
  auto& s = S();
  s.handles.clear();
  for (auto& d : s.loaded) s.handles.push_back(d->handle);
  s.handles.push_back(s.keptAlive->handle);
}
// Drops the records without running destroy hooks. Handles start again from 2, so a Scene kept
// across a reset may come to name a different scene.
void ResetScenes() { S() = State{}; }

SceneData* DataOf(int handle) {
  auto& s = S();
  if (handle == s.keptAlive->handle) return s.keptAlive.get();
  for (auto& d : s.loaded)
    if (d->handle == handle) return d.get();
  return nullptr;
}

SceneData* AddScene(std::string name, int buildIndex) {
  auto& s = S();
  s.loaded.push_back(std::make_unique<SceneData>(SceneData{s.nextHandle++, std::move(name), buildIndex, {}}));
  RebuildHandles();
  return s.loaded.back().get();
}

// Destroys every object of the scene (hooks run) and forgets the scene.
void DestroyScene(int handle) {
  SceneData* d = DataOf(handle);
  if (!d) return;
  // All at once, so one pass frees them; hooks may add roots, hence the loop.
  for (int guard = 0; !d->roots.empty() && guard < 100; ++guard) {
    // Walks a copy, so the loop stays valid if marking or a hook changes d->roots.
    std::vector<GameObject*> roots = d->roots;
    for (GameObject* root : roots) World::MarkForDestroy(root);
    World::FlushDestroyed();
  }
  // Still filled only if 100 passes were not enough; what is left is dropped with the scene.
  d->roots.clear();
  auto& s = S();
  std::erase_if(s.loaded, [handle](const auto& p) { return p->handle == handle; });
  RebuildHandles();
  if (s.activeHandle == handle) s.activeHandle = 0;  // ActiveOrDefault picks another
}
}  // namespace

namespace detail {
// The pointer leads into the scene's own data and must not be kept past its unload. Null when the
// handle is not loaded, which AddRoot and RemoveRoot turn into doing nothing.
std::vector<GameObject*>* RootsOf(int sceneHandle) {
  SceneData* d = DataOf(sceneHandle);
  return d ? &d->roots : nullptr;
}
void AddRoot(int sceneHandle, GameObject* root) {
  if (auto* roots = RootsOf(sceneHandle)) roots->push_back(root);
}
void RemoveRoot(int sceneHandle, GameObject* root) {
  if (auto* roots = RootsOf(sceneHandle)) std::erase(*roots, root);
}
// The live vector, cleared and refilled by RebuildHandles whenever a scene is added or destroyed,
// so a loop that can cause either needs its own copy.
const std::vector<int>& LoadedSceneHandles() { return S().handles; }
int KeptAliveSceneHandle() { return S().keptAlive->handle; }
}  // namespace detail

bool Scene::IsValid() const { return DataOf(handle_) != nullptr; }
bool Scene::isLoaded() const { return DataOf(handle_) != nullptr; }
const std::string& Scene::name() const {
  // Static, so the reference returned for an invalid scene outlives the call.
  static const std::string none;
  SceneData* d = DataOf(handle_);
  return d ? d->name : none;
}
int Scene::buildIndex() const {
  SceneData* d = DataOf(handle_);
  return d ? d->buildIndex : -1;
}
int Scene::rootCount() const {
  SceneData* d = DataOf(handle_);
  return d ? static_cast<int>(d->roots.size()) : 0;
}
// Returns a separate list, so the caller may move or destroy roots while walking it. Objects
// flagged destroyed are left out here, while rootCount counts them for as long as they are listed.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  SceneData* d = DataOf(handle_);
  std::vector<GameObject*> out;
  if (d)
    for (GameObject* go : d->roots)
      if (!go->destroyed()) out.push_back(go);
  return out;
}

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { S().buildList = std::move(scenes); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }

int SceneManager::GetBuildIndex(std::string_view name) {
  auto& list = S().buildList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(std::string_view name) {
  int index = GetBuildIndex(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
    return;
  }
  S().pendingLoad = index;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    return;
  }
  S().pendingLoad = buildIndex;
}

Scene SceneManager::CreateScene(std::string_view name) {
  if (GetSceneByName(name).IsValid()) {
    Log::Error("Unable to create scene '" + std::string(name) + "': a loaded scene already has that name");
    return Scene();
  }
  SceneData* d = AddScene(std::string(name), -1);
  d->runtime = true;
  return Scene(d->handle);
}

// Repeated requests for one scene get the first request's operation, so the scene is queued once
// and all callers see it finish together. The kept-alive scene is refused.
AsyncOperation SceneManager::UnloadSceneAsync(const Scene& scene) {
  auto& s = S();
  SceneData* d = DataOf(scene.handle());
  if (!d || d == s.keptAlive.get()) {
    Log::Error("Unable to unload scene '" + scene.name() + "': it is not a loaded scene");
    return AsyncOperation::Finished(true);
  }
  for (auto& p : s.pendingUnloads)
    if (p.handle == d->handle) return p.operation;
  AsyncOperation op = AsyncOperation::Pending();
  s.pendingUnloads.push_back({d->handle, op});
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene scene = GetSceneByName(name);
  if (!scene.IsValid()) {
    Log::Error("Unable to unload scene '" + std::string(name) + "': it is not a loaded scene");
    return AsyncOperation::Finished(true);
  }
  return UnloadSceneAsync(scene);
}

// Null, destroyed and template objects are ignored without a log line. The kept-alive scene counts
// as loaded here, so a root can be moved into it.
void SceneManager::MoveGameObjectToScene(GameObject* object, const Scene& scene) {
  if (!object || object->destroyed() || object->isTemplate()) return;
  if (!scene.isLoaded()) {
    Log::Error("MoveGameObjectToScene: scene '" + scene.name() + "' is not loaded");
    return;
  }
  if (object->transform()->parent()) {
    Log::Error("MoveGameObjectToScene: '" + object->name() + "' is not a root object");
    return;
  }
  World::MoveRootToScene(object, scene.handle());
}

// Changes nothing, unlike ActiveOrDefault: once the active scene is destroyed this gives an
// invalid Scene until another becomes active.
Scene SceneManager::GetActiveScene() { return Scene(DataOf(S().activeHandle) ? S().activeHandle : 0); }

// Accepts a run-time scene, although ActiveOrDefault does not choose one by itself.
bool SceneManager::SetActiveScene(const Scene& scene) {
  SceneData* d = DataOf(scene.handle());
  if (!d || d == S().keptAlive.get()) return false;
  S().activeHandle = d->handle;
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& d : S().loaded)
    if (d->name == name) return Scene(d->handle);
  return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& loaded = S().loaded;
  if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
  return Scene(loaded[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::keptAliveScene() { return Scene(detail::KeptAliveSceneHandle()); }

Scene SceneManager::ActiveOrDefault() {
  auto& s = S();
  if (!DataOf(s.activeHandle)) {
    // Run-time scenes hold what is put there on purpose; new objects go to a
    // loaded scene or, with none, to an untitled one.
    s.activeHandle = 0;
    for (auto& d : s.loaded)
      if (!d->runtime) {
        s.activeHandle = d->handle;
        break;
      }
    // Not marked as run-time, so a later search finds this scene again instead of adding a second
    // one.
    if (!s.activeHandle) s.activeHandle = AddScene("Untitled", -1)->handle;
  }
  return Scene(s.activeHandle);
}

void SceneManager::ApplyPending() {
  auto& s = S();
  if (s.pendingLoad >= 0) {
    // Cleared before any hook runs, so a LoadScene called from a hook or from build() stays queued
    // for the next ApplyPending.
    int index = std::exchange(s.pendingLoad, -1);
    // Old scenes go first, with their destroy hooks, before the new scene's
    // objects exist.
    std::vector<int> old;
    // Handles are copied first because DestroyScene erases from s.loaded.
    for (auto& d : s.loaded) old.push_back(d->handle);
    for (int handle : old) DestroyScene(handle);
    // Scenes queued for unload before this call were among those just destroyed, so their
    // operations are done.
    for (auto& p : s.pendingUnloads) p.operation.Complete();
    s.pendingUnloads.clear();
    SceneData* d = AddScene(s.buildList[static_cast<size_t>(index)].name, index);
    // Set before build() runs, so that GetActiveScene and ActiveOrDefault name the new scene
    // there.
    s.activeHandle = d->handle;
    if (s.buildList[static_cast<size_t>(index)].build) {
      auto build = s.buildList[static_cast<size_t>(index)].build;  // may replace the list
      build();
    }
  }
  // Also takes the unloads that build() has just asked for.
  if (!s.pendingUnloads.empty()) {
    // Moved out first, so requests made by hooks during these unloads collect in the emptied queue
    // for the next call.
    auto unloads = std::move(s.pendingUnloads);
    s.pendingUnloads.clear();
    for (auto& p : unloads) {
      DestroyScene(p.handle);
      // Completed after the destruction, so whoever sees isDone finds the scene gone.
      p.operation.Complete();
    }
  }
}

void RegisterSceneManagerTypes() { RegisterReset(ResetScenes); }

}  // namespace engine
