#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Hands this frame's pointers to the interface, in the interface-event phase
// (before Update, at any time scale, 0 included). It reads engine::Input's
// pointers, the mouse's hover and its wheel.
//
// A pointer lands on the topmost hit target as last drawn (canvas order, then
// hierarchy, later siblings on top); a group that does not block lets it
// through, a fully transparent target still takes it, and a target under a
// group that is not interactable takes it and gives no event. Handlers are
// found from the hit object up its parents:
// - enter and exit as the pointer moves between objects (to each object of
//   the parent chain it enters or leaves);
// - down on press; up to the object that took the press (its down handler,
//   else its click handler); click when the release lands under the same
//   click handler as the press and no drag began;
// - begin, drag and end once the pointer moved 10 pixels from its press;
// - scroll to what the mouse hovers.
// A finger's release gives up, click, then exit; the mouse stays over what
// it hovers. Every object is held as a Ref and checked before each call, and
// each call list is a snapshot: handlers may destroy or move objects.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;

  // One frame of events (the frame loop calls it; tests may too).
  static void Process();
  // The object a touch at the screen point lands on, or null; `blocked` (when
  // given) says whether a target took it at all.
  static GameObject* RaycastObject(Vector2 screenPoint, bool* blocked = nullptr);
  // Whether the pointer is held on (or, for the mouse, hovers over) a target
  // of the interface; false for a finger once lifted.
  static bool IsPointerOverInterface(int pointerId);

  // The nearest object from `start` up its parents with a live, enabled
  // component taking H's event, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);
  // Calls H's handler on each such component of `target` (those there when
  // the call starts, each checked again before its call); false when none ran.
  template <class H>
  static bool Execute(GameObject* target, PointerEventData& data, void (H::*handler)(PointerEventData&));

 private:
  using Cast = EventHandler* (*)(Component*);
  static GameObject* FindHandler(GameObject* start, Cast cast, EventTriggerType type);
  static void Collect(GameObject* target, Cast cast, EventTriggerType type, std::vector<Ref<Component>>& out);
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  return FindHandler(
      start, [](Component* c) -> EventHandler* { return dynamic_cast<H*>(c); }, H::kType);
}

template <class H>
bool EventSystem::Execute(GameObject* target, PointerEventData& data, void (H::*handler)(PointerEventData&)) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers;
  Collect(
      target, [](Component* c) -> EventHandler* { return dynamic_cast<H*>(c); }, H::kType, handlers);
  bool ran = false;
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    (dynamic_cast<H*>(c)->*handler)(data);
    ran = true;
  }
  return ran;
}

}  // namespace engine
