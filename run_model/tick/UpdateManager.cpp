/*
 * Steps registered objects from the manager's own engine callbacks. Adding an object puts a handle
 * to it in one list per hook it declares, and each list has its own count. A callback then walks
 * its list up to that count and calls the matching hook on the entries that still exist and are
 * enabled. Objects may register at any time, but no pass runs until Start has been called.
 */
#include "run_model/tick/UpdateManager.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "run_model/tick/TickableBase.h"

namespace {
// The cached manager; it reads as absent once its object is destroyed.
engine::Ref<UpdateManager> _instance;
}  // namespace

UpdateManager* UpdateManager::instance() {
  // A destroyed manager reads as absent, so the next call searches again; while the scenes hold
  // none, each call repeats the search.
  if (!_instance) _instance = engine::FindObjectOfType<UpdateManager>();
  return _instance.get();
}

void UpdateManager::AddItem(TickableBase* behaviour) {
  if (!behaviour) return;
  if (UpdateManager* manager = instance()) manager->AddItemToArray(behaviour);
}

void UpdateManager::RemoveSpecificItem(TickableBase* behaviour) {
  if (!behaviour) return;
  if (UpdateManager* manager = instance()) manager->RemoveSpecificItemFromArray(behaviour);
}

void UpdateManager::RemoveSpecificItemAndDestroyIt(TickableBase* behaviour) {
  if (!behaviour) return;
  // The lists are cleared of the object at once; a later Unregister from the object itself then
  // finds no entry and changes nothing.
  RemoveSpecificItem(behaviour);
  engine::Destroy(behaviour->gameObject());
}

void UpdateManager::AddItemToArray(TickableBase* behaviour) {
  // The hooks are read here, on registration: an object with two hooks joins two lists, one
  // without hooks joins none. Duplicates are not looked for; the flag in TickableBase prevents
  // them.
  const TickableBase::TickHooks hooks = behaviour->tickHooks();
  if (hooks.update) {
    regularArray = ExtendAndAddItemToArray(regularArray, behaviour);
    ++regularUpdateArrayCount;
  }
  if (hooks.fixedUpdate) {
    fixedArray = ExtendAndAddItemToArray(fixedArray, behaviour);
    ++fixedUpdateArrayCount;
  }
  if (hooks.slowUpdate) {
    slowArray = ExtendAndAddItemToArray(slowArray, behaviour);
    ++slowUpdateArrayCount;
  }
  if (hooks.guiUpdate) {
    guiArray = ExtendAndAddItemToArray(guiArray, behaviour);
    ++guiArrayCount;
  }
  if (hooks.lateUpdate) {
    lateArray = ExtendAndAddItemToArray(lateArray, behaviour);
    ++lateUpdateArrayCount;
  }
}

void UpdateManager::RemoveSpecificItemFromArray(TickableBase* behaviour) {
  // Pairs each list with its count, so that one loop keeps both in step for all five hooks.
  struct List {
    Array UpdateManager::*array;
    int UpdateManager::*count;
  };
  static constexpr List kLists[] = {
      {&UpdateManager::regularArray, &UpdateManager::regularUpdateArrayCount},
      {&UpdateManager::fixedArray, &UpdateManager::fixedUpdateArrayCount},
      {&UpdateManager::slowArray, &UpdateManager::slowUpdateArrayCount},
      {&UpdateManager::guiArray, &UpdateManager::guiArrayCount},
      {&UpdateManager::lateArray, &UpdateManager::lateUpdateArrayCount},
  };
  for (const List& list : kLists) {
    if (!CheckIfArrayContainsItem(this->*list.array, behaviour)) continue;
    this->*list.array = ShrinkAndRemoveItemToArray(this->*list.array, behaviour);
    // Taken from the new length rather than lowered by one, because the removal drops every entry
    // with that id.
    this->*list.count = static_cast<int>((this->*list.array).size());
  }
}

UpdateManager::Array UpdateManager::ExtendAndAddItemToArray(const Array& array, TickableBase* item) {
  Array grown;
  grown.reserve(array.size() + 1);
  grown.insert(grown.end(), array.begin(), array.end());
  grown.emplace_back(item);
  return grown;
}

// Entries are matched by identity, not through the handle: an object being
// destroyed already reads as absent when it is taken back.
bool UpdateManager::CheckIfArrayContainsItem(const Array& array, const TickableBase* item) {
  for (const auto& entry : array)
    if (entry.id() == item->id()) return true;
  return false;
}

UpdateManager::Array UpdateManager::ShrinkAndRemoveItemToArray(const Array& array, const TickableBase* item) {
  Array shrunk;
  shrunk.reserve(array.size());
  for (const auto& entry : array)
    if (entry.id() != item->id()) shrunk.push_back(entry);
  return shrunk;
}

// The list and count come as member pointers, not references to elements, because a hook may
// replace the array in mid-pass. Example: in [A, B, C], B removes itself at index 1; the list
// becomes [A, C] with count 2, index 2 ends the loop, and C waits for the next pass.
void UpdateManager::RunPass(Array UpdateManager::*list, int UpdateManager::*count, void (TickableBase::*hook)()) {
  for (int i = 0; i < this->*count; ++i) {
    // Adding and removing keep each count equal to its list's length.
    ARENA_ASSERT(static_cast<size_t>(i) < (this->*list).size(), "a tick count runs past its list");
    TickableBase* entry = (this->*list)[static_cast<size_t>(i)].get();
    if (!entry || !entry->enabled()) continue;
    (entry->*hook)();
  }
}

void UpdateManager::Start() { Initializate = true; }

void UpdateManager::SlowUpdate() {
  // Leaving before the clock is stored means that an object joining after a long empty spell is
  // called at the next update.
  if (slowUpdateArrayCount <= 0) return;
  const float now = engine::Time::time();
  if (now - lastSlowCall < SlowUpdateTime) return;
  // The next interval counts from this call, not from when it fell due: at 0.5 s, a call at 0.52
  // puts the next at 1.02 or later.
  lastSlowCall = now;
  RunPass(&UpdateManager::slowArray, &UpdateManager::slowUpdateArrayCount, &TickableBase::OnSlowUpdate);
}

void UpdateManager::Update() {
  if (!Initializate) return;
  // Slow hooks run before the regular ones of the same frame.
  SlowUpdate();
  RunPass(&UpdateManager::regularArray, &UpdateManager::regularUpdateArrayCount, &TickableBase::OnUpdate);
}

void UpdateManager::FixedUpdate() {
  if (!Initializate) return;
  RunPass(&UpdateManager::fixedArray, &UpdateManager::fixedUpdateArrayCount, &TickableBase::OnFixedUpdate);
}

void UpdateManager::LateUpdate() {
  if (!Initializate) return;
  RunPass(&UpdateManager::lateArray, &UpdateManager::lateUpdateArrayCount, &TickableBase::OnLateUpdate);
}

void UpdateManager::OnGUI() {
  if (!Initializate) return;
  RunPass(&UpdateManager::guiArray, &UpdateManager::guiArrayCount, &TickableBase::OnGUIUpdate);
}

void UpdateManager::OnDestroy() {
  // Lists and counts are emptied together, since RunPass relies on equal lengths.
  regularArray = Array();
  fixedArray = Array();
  lateArray = Array();
  slowArray = Array();
  guiArray = Array();
  regularUpdateArrayCount = fixedUpdateArrayCount = lateUpdateArrayCount = slowUpdateArrayCount = guiArrayCount = 0;
}

void RegisterUpdateManagerTypes() {
  ARENA_REGISTER_TYPE(UpdateManager, ARENA_FIELD(SlowUpdateTime));
  engine::RegisterReset([] { _instance = nullptr; });
}
