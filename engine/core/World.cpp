/*
 * Holds the game objects and components in one store, runs their hooks each frame, and copies and
 * destroys object trees. An object enters through Register and gets its active state from
 * RefreshActive, which delivers Awake and OnEnable through DeliverEnable and queues Start; the
 * per-frame passes then call only components whose Start has been reached. Destruction takes two
 * steps: MarkForDestroy flags and queues, and FlushDestroyed runs the hooks and frees. Freed
 * entries leave null slots, so positions held by a running loop stay good until Compact closes the
 * gaps. Hooks can call back into almost all of this, which is why loops go by index and flags are
 * set before a hook runs.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Guard.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRoots.h"
#include "engine/task/DelayedCalls.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Kept by id, not by pointer: the object may be freed some other way before its time, and the id
// then resolves to null. `due` is a point on the Time::timeAsDouble clock, not a remaining delay.
struct DelayedDestroy {
  ObjectId id;
  double due;
};
struct Store {
  std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null once freed
  std::vector<Component*> behaviours;                // creation order; null once freed
  // Per pass, the positions in `behaviours` of components that may still
  // take it, in the same order: a class found to leave a hook to its default
  // drops out of that pass's list, so a pass reads only the components that
  // do something in it.
  std::vector<uint32_t> hookLists[4];
  // Old position to new position while Compact runs, UINT32_MAX for a freed slot. Kept here only
  // to reuse its memory.
  std::vector<uint32_t> compactMap;
  bool walking[4] = {};  // by pass; positions must not move while any is walked
  // Ids, since a component can be freed between being queued and its Start.
  std::vector<ObjectId> pendingStarts;
  // Marked objects and components awaiting the next flush. Only the top object of a marked tree is
  // queued, not its descendants.
  std::vector<Object*> destroyQueue;
  // The part of the queue being worked on; hooks add to destroyQueue meanwhile, so this list does
  // not change under the loop.
  std::vector<Object*> destroyBatch;
  std::vector<DelayedDestroy> delayedDestroys;
  // Scratch of RefreshActive, the attach calls and ForEachActiveObject, kept between calls so a
  // frame allocates nothing. Hooks may re-enter: each call works above the
  // size it found and cuts back to it.
  std::vector<GameObject*> refreshNodes;
  // Each object whose active state flipped, with the state it flipped to.
  std::vector<std::pair<GameObject*, bool>> refreshChanged;
  std::vector<GameObject*> visitStack;
  // Clone's bookkeeping, reused; a copy made while one is being made (from a
  // component's copy constructor) uses its own.
  struct CloneScratch {
    std::vector<GameObject*> sources;
    detail::ObjectTable::CopyPlan plan;
    std::vector<uint32_t> used;
    std::vector<GameObject*> copies;
  };
  CloneScratch cloneScratch;
  bool cloning = false;
  bool flushing = false;
  // Set while ResetWorld frees everything, so that Unregister leaves the behaviour list alone.
  bool resetting = false;
  // Null slots in `objects`; Compact does nothing to that list while this is zero.
  int freedObjects = 0;
  int freedBehaviours = 0;
};
Store& State() {
  // Never destroyed: objects may still reach it while the process exits.
  static Store& store = *new Store();
  return store;
}

// Appends in pre-order without clearing `out`. Callers rely on a parent coming before its
// children: RefreshActive reads the parent's new state, Clone looks backwards for the parent, and
// FreeObjectTree walks the list in reverse.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}

}  // namespace

// The flags `walking` and `cloning` are not touched here, because the scope guards that set them
// also put them back.
void World::ResetWorld() {
  auto& s = State();
  s.resetting = true;
  // Free everything without hooks: other modules' statics may already be reset.
  for (auto& go : s.objects) go.reset();
  s.objects.clear();
  s.behaviours.clear();
  for (auto& hooks : s.hookLists) hooks.clear();  // a pass under way ends with its emptied list
  s.pendingStarts.clear();
  s.destroyQueue.clear();
  s.destroyBatch.clear();
  s.delayedDestroys.clear();
  s.flushing = false;
  s.freedObjects = s.freedBehaviours = 0;
  s.resetting = false;
}

// Closes the gaps left by freed entries and renumbers the survivors. The object list is packed at
// once; the behaviour list waits while any pass is walking, and since freedBehaviours then stays
// above zero, a later call does the work.
void World::Compact() {
  auto& s = State();
  if (s.freedObjects > 0) {
    std::erase(s.objects, nullptr);
    for (size_t i = 0; i < s.objects.size(); ++i) s.objects[i]->listIndex_ = static_cast<int>(i);
    s.freedObjects = 0;
  }
  if (s.freedBehaviours > 0 && std::ranges::none_of(s.walking, std::identity{})) {
    auto& map = s.compactMap;
    // With behaviours [A, null, B] the map becomes [0, UINT32_MAX, 1], so a hook list {0, 2} turns
    // into {0, 1}.
    map.resize(s.behaviours.size());
    uint32_t kept = 0;
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
      if (Component* c = s.behaviours[i]) {
        map[i] = kept;
        c->listIndex_ = static_cast<int>(kept);
        s.behaviours[kept++] = c;
      } else {
        map[i] = UINT32_MAX;
      }
    }
    s.behaviours.resize(kept);
    for (auto& hooks : s.hookLists) {
      // Writes in place: w never runs ahead of the entry being read, so nothing unread is
      // overwritten and the order is kept.
      size_t w = 0;
      for (uint32_t at : hooks)
        if (map[at] != UINT32_MAX) hooks[w++] = map[at];
      hooks.resize(w);
    }
    s.freedBehaviours = 0;
  }
}

// Marks destroyed and ends sequences and delayed calls; no hooks.
void World::MarkComponent(Component* c) {
  c->MarkDestroyed();
  Scheduler::StopAll(c);
  DelayedCalls::Cancel(c);
}

// Pairs each closing hook with its opening one: OnDisable only after a delivered OnEnable,
// OnDestroy only after Awake. Each flag is cleared before its hook runs, so a re-entrant call
// cannot deliver it twice.
void World::RunDestroyHooks(Component* c) {
  if (c->enableDelivered_) {
    c->enableDelivered_ = false;
    detail::RunGuarded("OnDisable", c->name(), [c] { c->OnDisable(); });
  }
  if (c->awakened_) {
    c->awakened_ = false;
    detail::RunGuarded("OnDestroy", c->name(), [c] { c->OnDestroy(); });
  }
}

void World::FreeObjectTree(GameObject* root) {
  auto& s = State();
  std::vector<GameObject*> nodes;
  CollectSubtree(root, nodes);
  root->transform()->DetachFromParentOrScene();
  // Children first, so no freed object is ever reached through a parent.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    GameObject* go = *it;
    // Marked again here because a part that joined the tree after MarkForDestroy, from a destroy
    // hook for instance, may not carry the mark yet.
    go->MarkDestroyed();
    for (auto& c : go->components_) MarkComponent(c.get());
    int index = go->listIndex_;
    // The list index is ours: it points at the object or is -1.
    ARENA_ASSERT(index < 0 || (index < static_cast<int>(s.objects.size()) && s.objects[index].get() == go),
                 "object '" + go->name() + "' has a stale index in the world's object list");
    // Only an object that the list really holds at this index is freed; one with index -1 is
    // passed over.
    if (index >= 0 && index < static_cast<int>(s.objects.size()) && s.objects[index].get() == go) {
      s.objects[index].reset();
      ++s.freedObjects;
    }
  }
}

// The store takes ownership: the raw pointer goes straight into a unique_ptr, so the caller must
// not delete it.
void World::Register(GameObject* go) {
  auto& s = State();
  go->listIndex_ = static_cast<int>(s.objects.size());
  s.objects.emplace_back(go);
}

// Forgets the index only. Emptying the slot and counting it in freedObjects is done by
// FreeObjectTree.
void World::Unregister(GameObject* go) { go->listIndex_ = -1; }

// A new component joins all four pass lists and drops out of each one when that pass finds its
// idle bit set. Appending keeps the lists in creation order.
void World::Register(Component* c) {
  if (dynamic_cast<Transform*>(c)) return;  // transforms take no per-frame calls
  auto& s = State();
  c->listIndex_ = static_cast<int>(s.behaviours.size());
  // Must come before the push_back below, as the current size is the position the component is
  // about to take.
  for (auto& hooks : s.hookLists) hooks.push_back(static_cast<uint32_t>(s.behaviours.size()));
  s.behaviours.push_back(c);
}

// Nulls the slot instead of erasing it, so the positions stored in the hook lists and in other
// components stay right until Compact.
void World::Unregister(Component* c) {
  auto& s = State();
  if (s.resetting) return;
  int i = c->listIndex_;
  ARENA_ASSERT(i < 0 || (i < static_cast<int>(s.behaviours.size()) && s.behaviours[i] == c),
               "a component has a stale index in the world's behaviour list");
  if (i >= 0 && i < static_cast<int>(s.behaviours.size()) && s.behaviours[i] == c) {
    s.behaviours[i] = nullptr;
    ++s.freedBehaviours;
  }
  c->listIndex_ = -1;
}

// Awake is delivered once, even to a disabled component, because `enabled_` is tested only
// afterwards. Callers must have settled the object's active state first.
void World::DeliverEnable(Component* c) {
  if (c->destroyed()) return;
  if (!c->awakened_) {
    c->awakened_ = true;
    detail::RunGuarded("Awake", c->name(), [c] { c->Awake(); });
  }
  GameObject* go = c->gameObject_;
  // Tested after Awake, since that hook may have destroyed or disabled the component, deactivated
  // its object, or already caused OnEnable to be delivered.
  if (c->destroyed() || !c->enabled_ || c->enableDelivered_ || !go->activeInHierarchy_) return;
  c->enableDelivered_ = true;
  detail::RunGuarded("OnEnable", c->name(), [c] { c->OnEnable(); });
  // Start is queued at most once at a time and waits for RunPendingStarts. Transforms are left
  // out.
  if (!c->started_ && !c->startQueued_ && !c->destroyed() && c != go->transform_) {
    c->startQueued_ = true;
    State().pendingStarts.push_back(c->id());
  }
}

// Works in two phases: it first settles the active flag of the whole subtree, then runs hooks for
// the objects that flipped. A hook therefore sees consistent flags throughout the tree, and
// objects whose state did not change get no hooks.
void World::RefreshActive(GameObject* root) {
  auto& s = State();
  auto& nodes = s.refreshNodes;
  auto& changed = s.refreshChanged;
  const size_t nodesBase = nodes.size();
  const size_t changedBase = changed.size();
  CollectSubtree(root, nodes);
  for (size_t n = nodesBase; n < nodes.size(); ++n) {
    GameObject* go = nodes[n];
    Transform* parent = go->transform_->parent();
    // A root counts as active only once it belongs to a scene; with handle 0 the whole tree stays
    // inactive.
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : go->sceneHandle_ != 0;
    bool now = go->activeSelf_ && parentActive && !go->isTemplate_ && !go->destroyed();
    if (now != go->activeInHierarchy_) {
      go->activeInHierarchy_ = now;
      changed.emplace_back(go, now);
    }
  }
  nodes.resize(nodesBase);
  const size_t changedEnd = changed.size();
  // By index: a hook's nested refresh appends past changedEnd and cuts back.
  for (size_t k = changedBase; k < changedEnd; ++k) {
    // Copied out of the vector by value, because a hook's nested refresh may grow the vector and
    // move its elements.
    auto [go, active] = changed[k];
    if (go->activeInHierarchy_ != active) continue;  // changed again by a hook
    size_t count = go->components_.size();
    // The count is taken beforehand, so components added by a hook are not visited here; the
    // second bound covers a hook that shortens the list.
    for (size_t i = 0; i < count && i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (active) {
        if (!go->activeInHierarchy_) break;
        DeliverEnable(c);
      } else {
        if (c->enableDelivered_) {
          c->enableDelivered_ = false;
          detail::RunGuarded("OnDisable", c->name(), [c] { c->OnDisable(); });
        }
        // Comes after OnDisable, so sequences and delayed calls which that hook starts on the
        // component end as well.
        Scheduler::StopAll(c);
        DelayedCalls::Cancel(c);
      }
    }
  }
  changed.resize(changedBase);
}

// Sets the scene on every node but leaves active states alone; a caller that needs hooks must call
// RefreshActive afterwards, as the Instantiate functions do.
void World::AttachToScene(GameObject* root, int sceneHandle) {
  auto& nodes = State().refreshNodes;
  const size_t base = nodes.size();
  CollectSubtree(root, nodes);
  for (size_t n = base; n < nodes.size(); ++n) nodes[n]->sceneHandle_ = sceneHandle;
  nodes.resize(base);
  detail::AddRoot(sceneHandle, root);
}

// Expects a child that is already detached, since nothing here removes it from a former parent.
// The subtree takes over the parent's scene.
void World::AttachToParent(GameObject* child, Transform* parent) {
  child->transform_->parent_ = parent;
  parent->children_.push_back(child->transform_);
  auto& nodes = State().refreshNodes;
  const size_t base = nodes.size();
  CollectSubtree(child, nodes);
  for (size_t n = base; n < nodes.size(); ++n) nodes[n]->sceneHandle_ = parent->gameObject()->sceneHandle_;
  nodes.resize(base);
}

void World::RunPendingStarts() {
  auto& s = State();
  // Starts may create objects whose Starts join this same pass.
  for (size_t i = 0; i < s.pendingStarts.size(); ++i) {
    auto* c = static_cast<Component*>(detail::ResolveObject(s.pendingStarts[i]));
    if (!c) continue;
    // Cleared before the checks, so a component skipped as inactive or disabled can be queued
    // again by DeliverEnable when it is next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    detail::RunGuarded("Start", c->name(), [c] { c->Start(); });
  }
  s.pendingStarts.clear();
}

// Shared walk of the per-frame passes. `idle` must be a single bit among the lowest four, because
// its position selects the list: an `idle` of 4 selects hookLists[2].
template <class F>
void World::ForEachRunning(const char* hook, unsigned char idle, F call) {
  auto& s = State();
  // Each pass keeps its list at the index of its idle bit.
  const int pass = std::countr_zero(idle);
  auto& hooks = s.hookLists[pass];
  // A pass run from inside itself only reads; the outer walk tidies.
  struct Walk {
    bool& walking;
    bool was;
    ~Walk() { walking = was; }
  } walk{s.walking[pass], std::exchange(s.walking[pass], true)};
  const bool nested = walk.was;
  // Components made by a call are appended and walked in this same pass.
  bool dropped = false;
  // The size is read anew on each turn, which takes in appended components and ends the loop when
  // ResetWorld empties the list.
  for (size_t r = 0; r < hooks.size(); ++r) {
    Component* c = s.behaviours[hooks[r]];
    if (!c || (c->idleHooks_ & idle)) {
      dropped = true;
      continue;
    }
    // Requiring `started_` keeps these hooks from reaching a component before its Start. An
    // inactive component is skipped but stays in the list, as it may become active again.
    if (c->started_ && c->enabled() && !c->destroyed() && c->gameObject()->activeInHierarchy())
      detail::RunGuarded(
          hook, [c]() -> const std::string& { return c->name(); }, [&] { call(c); });
  }
  // Idle and freed entries leave once the walk is over, so a walk never sees
  // the list half moved.
  if (dropped && !nested)
    std::erase_if(hooks, [&s, idle](uint32_t at) {
      const Component* c = s.behaviours[at];
      return !c || (c->idleHooks_ & idle);
    });
}

void World::RunFixedUpdate() {
  ForEachRunning("FixedUpdate", Component::kIdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
  ForEachRunning("Update", Component::kIdleUpdate, [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
  ForEachRunning("LateUpdate", Component::kIdleLateUpdate, [](Component* c) { c->LateUpdate(); });
}
void World::RunOnGUI() {
  ForEachRunning("OnGUI", Component::kIdleOnGUI, [](Component* c) { c->OnGUI(); });
}

// Reads the full behaviour list rather than a hook list, so disabled and inactive components are
// told too, provided their Awake has run.
void World::BroadcastApplicationPause(bool paused) {
  auto& list = State().behaviours;
  for (size_t i = 0; i < list.size(); ++i)
    if (Component* c = list[i]; c && c->awakened_ && !c->destroyed())
      detail::RunGuarded("OnApplicationPause", c->name(), [&] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
  auto& list = State().behaviours;
  for (size_t i = 0; i < list.size(); ++i)
    if (Component* c = list[i]; c && c->awakened_ && !c->destroyed())
      detail::RunGuarded("OnApplicationQuit", c->name(), [&] { c->OnApplicationQuit(); });
}

// Marks the whole subtree but queues only its top. Null and already marked objects are ignored, so
// nothing is queued twice, and a part queued on its own was queued before the tree around it.
void World::MarkForDestroy(Object* object) {
  if (!object || object->destroyed()) return;
  auto& s = State();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    for (GameObject* node : nodes) {
      node->MarkDestroyed();
      for (auto& c : node->components_) MarkComponent(c.get());
    }
    s.destroyQueue.push_back(go);
    return;
  }
  // Whatever is not a GameObject is taken to be a Component, without a further check.
  auto* c = static_cast<Component*>(object);
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroy: the Transform of '" + c->name() + "' cannot be destroyed on its own; destroy its object");
    return;
  }
  MarkComponent(c);
  s.destroyQueue.push_back(c);
}

// Moves delayed destroys that are due into the queue, then works through the queue in batches
// until hooks add no more.
void World::FlushDestroyed() {
  auto& s = State();
  // A call from inside a destroy hook returns at once; what the hook marked is picked up by the
  // outer loop's next batch.
  if (s.flushing) return;
  s.flushing = true;
  if (!s.delayedDestroys.empty()) {
    const double now = Time::timeAsDouble();
    for (auto& d : s.delayedDestroys) {
      // The small tolerance absorbs rounding: an entry due at 2.0 goes when the clock reads
      // 1.9999995, but waits at 1.9999.
      if (now + 1e-6 < d.due) continue;
      MarkForDestroy(detail::ResolveObject(d.id));
      // An id with slot 0 marks the entry as spent, so the list can be trimmed after the loop
      // instead of during it.
      d.id = {};
    }
    std::erase_if(s.delayedDestroys, [](const DelayedDestroy& d) { return d.id.slot == 0; });
  }
  while (!s.destroyQueue.empty()) {
    // The batch is empty at this point, so the swap leaves an empty queue for the hooks to fill
    // and keeps both vectors' memory in use.
    std::swap(s.destroyQueue, s.destroyBatch);
    // Hooks first for the whole batch, then free: a hook may still look at
    // another object of the batch.
    std::vector<GameObject*> nodes;
    for (Object* o : s.destroyBatch) {
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        Transform* parent = go->transform_->parent();
        if (parent && parent->gameObject()->destroyed()) continue;  // goes with its parent
        nodes.clear();
        CollectSubtree(go, nodes);
        for (GameObject* node : nodes) {
          // By index with the size read each time, as a hook may add components to the object.
          for (size_t i = 0; i < node->components_.size(); ++i) RunDestroyHooks(node->components_[i].get());
          node->activeInHierarchy_ = false;
        }
      } else {
        auto* c = static_cast<Component*>(o);
        if (!c->gameObject()->destroyed()) RunDestroyHooks(c);
      }
    }
    for (Object* o : s.destroyBatch) {
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        Transform* parent = go->transform_->parent();
        // The same test as in the hook loop: a child queued before its parent was marked is freed
        // once, as part of the parent's tree.
        if (parent && parent->gameObject()->destroyed()) continue;
        FreeObjectTree(go);
      } else {
        auto* c = static_cast<Component*>(o);
        GameObject* owner = c->gameObject();
        // Such a component is freed along with its owner's tree.
        if (owner->destroyed()) continue;
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        // Erasing the entry frees the component, as the owner's list owns it.
        if (it != list.end()) list.erase(it);
      }
    }
    s.destroyBatch.clear();
  }
  s.flushing = false;
  // Comes last, when no batch is in progress, so the indices change only after all frees are done.
  Compact();
}

// Leaves active states alone and runs no hooks.
void World::MoveRootToScene(GameObject* root, int sceneHandle) {
  if (root->sceneHandle_ == sceneHandle) return;
  root->transform_->DetachFromParentOrScene();
  AttachToScene(root, sceneHandle);
}

// Also flushes everything else that is queued or due. Called from within a flush, it only marks,
// and the outer flush does the freeing.
void World::DestroyNow(GameObject* object) {
  MarkForDestroy(object);
  FlushDestroyed();
}

// Marked objects drop out of the count at once, before they are freed.
int World::objectCount() {
  int n = 0;
  for (auto& go : State().objects)
    if (go && !go->destroyed()) ++n;
  return n;
}

// Transforms are not counted, since Register keeps them out of the list.
int World::componentCount() {
  int n = 0;
  for (Component* c : State().behaviours)
    if (c && !c->destroyed()) ++n;
  return n;
}

// Copies the tree in three steps: reserve an identity for each part, copy objects and components
// while that plan is set, then rebuild the parent links. The result is registered but belongs to
// no scene or parent yet, and no activation hooks have run; PlaceCopy and RefreshActive take care
// of that.
GameObject* World::Clone(const GameObject* original) {
  if (!original || original->destroyed()) {
    Log::Error("Instantiate: the object to copy is missing or destroyed");
    return nullptr;
  }
  auto& s = State();
  Store::CloneScratch local;
  const bool nested = s.cloning;
  Store::CloneScratch& scratch = nested ? local : s.cloneScratch;
  struct Busy {
    bool& flag;
    bool was;
    ~Busy() { flag = was; }
  } busy{s.cloning, nested};
  s.cloning = true;
  auto& sources = scratch.sources;
  auto& plan = scratch.plan;
  auto& used = scratch.used;
  auto& copies = scratch.copies;
  sources.clear();
  plan.clear();
  used.clear();
  copies.clear();
  CollectSubtree(const_cast<GameObject*>(original), sources);
  // Plan the copy's identities first, so references between parts of the
  // tree can point at parts not copied yet.
  for (GameObject* src : sources) {
    plan.emplace_back(src->id().slot, detail::ObjectTable::Reserve());
    for (auto& c : src->components_)
      if (!c->destroyed()) plan.emplace_back(c->id().slot, detail::ObjectTable::Reserve());
  }
  std::sort(plan.begin(), plan.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  struct PlanGuard {
    explicit PlanGuard(const detail::ObjectTable::CopyPlan* p) { detail::ObjectTable::SetCopyPlan(p); }
    ~PlanGuard() { detail::ObjectTable::SetCopyPlan(nullptr); }
  };
  {
    PlanGuard guard(&plan);
    for (GameObject* src : sources) {
      auto* copy = new GameObject(*src, 0);
      used.push_back(src->id().slot);
      Register(copy);
      // One copy per source, in the same order, so copies[i] matches sources[i]; the hierarchy
      // step below depends on it.
      copies.push_back(copy);
      for (auto& c : src->components_) {
        if (c->destroyed()) continue;
        Component* made = nullptr;
        if (auto* t = dynamic_cast<const Transform*>(c.get())) {
          auto* tc = new Transform(*t);
          copy->transform_ = tc;
          made = tc;
        } else if (c->clone_) {
          made = c->clone_(*c);
        } else {
          Log::Error("Instantiate '" + original->name() + "': component '" + TypeRegistry::NameOf(*c) + "' on '" +
                     src->name() + "' cannot be copied; the copy goes without it");
          continue;
        }
        // Recorded only for parts really copied; a component without a copier is missing here, and
        // its reserved identity is released below.
        used.push_back(c->id().slot);
        made->gameObject_ = copy;
        made->transform_ = copy->transform_;  // the transform is copied first, as it was made first
        copy->components_.emplace_back(made);
        Register(made);
      }
    }
  }
  // Planned identities of parts that were not copied go back to the table.
  std::sort(used.begin(), used.end());
  for (auto& [slot, id] : plan)
    if (!std::binary_search(used.begin(), used.end(), slot)) detail::ObjectTable::Release(id);
  // Hierarchy of the copy, children in the original's order; the tree is
  // listed pre-order, so a parent comes before its children.
  for (size_t i = 1; i < sources.size(); ++i) {
    Transform* srcParent = sources[i]->transform_->parent();
    if (!srcParent) continue;
    // Walks back to the nearest match. For A with children B and D, and C under B, the list is A,
    // B, C, D: for D, j goes from 3 to 1 and the parent is copies[0].
    size_t j = i;
    while (j > 0 && sources[j - 1]->transform_ != srcParent) --j;
    if (j == 0) continue;
    Transform* parent = copies[j - 1]->transform_;
    copies[i]->transform_->parent_ = parent;
    parent->children_.push_back(copies[i]->transform_);
  }
  return copies.front();
}

namespace detail {
// Uses an explicit stack shared between calls. A visitor may start another walk: that one works
// above the size it found and cuts back to it.
void ForEachActiveObject(ObjectVisitor visit) {
  auto& stack = State().visitStack;
  const size_t base = stack.size();
  for (int handle : LoadedSceneHandles()) {
    auto* roots = RootsOf(handle);
    if (!roots) continue;
    for (size_t r = 0; r < roots->size(); ++r) {
      stack.push_back((*roots)[r]);
      while (stack.size() > base) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skipping the object also skips its subtree, since its children are not pushed.
        if (!go->activeInHierarchy() || go->destroyed()) continue;
        if (!visit(go)) {
          stack.resize(base);
          return;
        }
        Transform* t = go->transform();
        // Pushed last to first, so the first child is popped first and the order stays pre-order.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->gameObject());
      }
    }
  }
}

// Counts only undestroyed components of the original, as Clone leaves destroyed ones out: if the
// second of three is destroyed, the third is looked up at position 1.
Component* FindMatchingComponent(const GameObject* original, const Component* part, GameObject* copy) {
  const auto& src = original->components();
  for (size_t i = 0, j = 0; i < src.size(); ++i) {
    if (src[i]->destroyed()) continue;
    if (src[i].get() == part) return j < copy->components().size() ? copy->components()[j].get() : nullptr;
    ++j;
  }
  return nullptr;
}
}  // namespace detail

namespace {
// `sceneHandle` matters only without a parent; otherwise the copy takes the parent's scene.
GameObject* PlaceCopy(const GameObject* original, Transform* parent, int sceneHandle) {
  GameObject* copy = World::Clone(original);
  if (!copy) return nullptr;
  if (parent)
    World::AttachToParent(copy, parent);
  else
    World::AttachToScene(copy, sceneHandle);
  return copy;
}
// Must follow attachment, as a world pose depends on the parent. A copy of a child at local x 1
// under a parent at x 10, unrotated and unscaled, lands at x 11 rather than 1. Scale is not
// carried over.
void SetWorldPoseOf(GameObject* copy, const GameObject* original) {
  copy->transform()->SetPosition(original->transform()->position());
  copy->transform()->SetRotation(original->transform()->rotation(), original->transform()->mirrored());
}
}  // namespace

GameObject* Instantiate(const GameObject* original) {
  GameObject* copy = PlaceCopy(original, nullptr, SceneManager::ActiveOrDefault().handle());
  if (!copy) return nullptr;
  SetWorldPoseOf(copy, original);
  // Runs last, so Awake and OnEnable already see the copy in its place and pose.
  World::RefreshActive(copy);
  return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  // A destroyed parent or one inside a template is dropped, and the copy becomes a root of the
  // active scene.
  if (parent && (parent->destroyed() || parent->gameObject()->isTemplate())) parent = nullptr;
  GameObject* copy = PlaceCopy(original, parent, SceneManager::ActiveOrDefault().handle());
  if (!copy) return nullptr;
  // A copy without a parent takes the world pose whatever the flag says, also when the given
  // parent was just dropped.
  if (instantiateInWorldSpace || !parent) SetWorldPoseOf(copy, original);
  World::RefreshActive(copy);
  return copy;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, float eulerZ, Transform* parent) {
  if (parent && (parent->destroyed() || parent->gameObject()->isTemplate())) parent = nullptr;
  GameObject* copy = PlaceCopy(original, parent, SceneManager::ActiveOrDefault().handle());
  if (!copy) return nullptr;
  copy->transform()->SetPosition(position);
  copy->transform()->SetRotation(eulerZ, false);
  World::RefreshActive(copy);
  return copy;
}

GameObject* Instantiate(const GameObject* original, const Scene& scene) {
  if (!scene.isLoaded()) {
    Log::Error("Instantiate: scene '" + scene.name() + "' is not loaded");
    return nullptr;
  }
  GameObject* copy = PlaceCopy(original, nullptr, scene.handle());
  if (!copy) return nullptr;
  SetWorldPoseOf(copy, original);
  World::RefreshActive(copy);
  return copy;
}

// Without a positive delay the object is marked now and freed at the next flush. With one it stays
// fully alive until due: at time 10 a delay of 2.5 gives 12.5. Several delays may be pending for
// one object; the earliest takes effect and the rest find nothing left to mark.
void Destroy(Object* object, float delay) {
  if (!object || object->destroyed()) return;
  if (delay > 0.0f) {
    State().delayedDestroys.push_back({object->id(), Time::timeAsDouble() + delay});
    return;
  }
  World::MarkForDestroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object || object->destroyed() || object->isTemplate()) return;
  // The whole tree moves with its root, because scenes hold roots, not single children.
  GameObject* root = object->transform()->root()->gameObject();
  World::MoveRootToScene(root, detail::KeptAliveSceneHandle());
}

GameObject* Find(std::string_view name) {
  // Only the first slash splits the name: "A/B/C" looks for roots named A and hands "B/C" to
  // Transform::Find. If several roots share the name, they are tried in turn until one has an
  // active match.
  size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    GameObject* found = nullptr;
    for (int handle : detail::LoadedSceneHandles()) {
      auto* roots = detail::RootsOf(handle);
      if (!roots) continue;
      for (GameObject* root : *roots) {
        if (root->name() != rootName || !root->activeInHierarchy() || root->destroyed()) continue;
        Transform* t = root->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy() && !t->destroyed()) return t->gameObject();
      }
    }
    return found;
  }
  GameObject* found = nullptr;
  detail::ForEachActiveObject([&](GameObject* go) {
    if (go->name() == name) found = go;
    // Returning false ends the walk at the first match.
    return found == nullptr;
  });
  return found;
}

void RegisterWorldTypes() {
  RegisterReset([] { World::ResetWorld(); });
}

}  // namespace engine
