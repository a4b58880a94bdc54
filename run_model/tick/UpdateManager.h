#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TickableBase;

// The scene component that steps every registered `TickableBase`: one engine
// callback per manager and a plain loop over an array, instead of one engine
// callback per object. It calls OnUpdate every frame, OnFixedUpdate every
// physics step, OnLateUpdate after the frame's updates, OnGUIUpdate with the
// interface events, and OnSlowUpdate every SlowUpdateTime seconds of game
// time. One per scene that needs it, placed in the scene.
//
// A list is never changed in place: registering or removing builds a new
// array. A pass re-reads the list and its count at every index, so an object
// registered during a pass is called in that same pass, and removing an entry
// at or before the current index makes the entry that moves into its place
// miss this pass.
class UpdateManager : public engine::Component {
 public:
  using Array = std::vector<engine::Ref<TickableBase>>;

  float SlowUpdateTime = 0.5f;

  // The scene's manager: cached, else searched for in the loaded scenes
  // (possibly none).
  static UpdateManager* instance();
  // Registration and removal do nothing when no manager is loaded.
  static void AddItem(TickableBase* behaviour);
  static void RemoveSpecificItem(TickableBase* behaviour);
  static void RemoveSpecificItemAndDestroyIt(TickableBase* behaviour);

  // Read-only views for the tests and tools.
  const Array& regularList() const { return regularArray; }
  const Array& fixedList() const { return fixedArray; }
  const Array& lateList() const { return lateArray; }
  const Array& slowList() const { return slowArray; }
  const Array& guiList() const { return guiArray; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  void AddItemToArray(TickableBase* behaviour);
  void RemoveSpecificItemFromArray(TickableBase* behaviour);
  static Array ExtendAndAddItemToArray(const Array& array, TickableBase* item);
  static bool CheckIfArrayContainsItem(const Array& array, const TickableBase* item);
  static Array ShrinkAndRemoveItemToArray(const Array& array, const TickableBase* item);
  void SlowUpdate();
  void RunPass(Array UpdateManager::*list, int UpdateManager::*count, void (TickableBase::*hook)());

  int regularUpdateArrayCount = 0;
  int fixedUpdateArrayCount = 0;
  int lateUpdateArrayCount = 0;
  int slowUpdateArrayCount = 0;
  int guiArrayCount = 0;
  Array regularArray;
  Array fixedArray;
  Array lateArray;
  Array slowArray;
  Array guiArray;
  bool Initializate = false;
  float lastSlowCall = 0.0f;
};
