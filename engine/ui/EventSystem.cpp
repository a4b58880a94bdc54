/*
 * Turns the pointers Input lists each frame into enter, exit, down, drag, up, click and scroll
 * calls on interface components. Process drives it: Aim records position and hit, Hover compares
 * the new parent chain with the stored one, and Drag and Release work on the targets Press kept.
 * That memory lives between frames in one PointerState per pointer id, reached through S().
 * Handlers may destroy objects, so targets are kept as Refs, and Press and Release look up their
 * later targets after the earlier handler ran.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct PointerState {
  PointerEventData data;
  std::vector<Ref<GameObject>> hovered;  // the entered chain, deepest first
  Ref<GameObject> clickTarget;           // the click handler above the press
  bool pressed = false;
  bool overInterface = false;
  bool seen = false;  // listed by Input this frame
};

struct State {
  // Each state has its own allocation, so a PointerState reference, or the raw mouse pointer in
  // Process, stays valid when StateFor adds another pointer.
  std::vector<std::unique_ptr<PointerState>> pointers;
};
State& S() {
  static auto& s = *new State();
  return s;
}

PointerState& StateFor(int id) {
  for (auto& p : S().pointers)
    if (p->data.pointerId == id) return *p;
  auto& p = S().pointers.emplace_back(std::make_unique<PointerState>());
  p->data.pointerId = id;
  return *p;
}

// Stores the new chain before any handler runs, then sends exits and enters, both deepest first,
// up to the first shared object. Moving from [A, Panel, Canvas] to [B, Panel, Canvas] exits A and
// enters B; moving on to Panel itself exits B and enters nothing.
void Hover(PointerState& st, GameObject* hit) {
  GameObject* was = st.hovered.empty() ? nullptr : st.hovered.front().get();
  // When the deepest object was destroyed, its Ref reads null and equals a null hit; the second
  // test lets that case through, so the surviving parents still get their exit.
  if (was == hit && (hit || st.hovered.empty())) return;
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
  const std::vector<Ref<GameObject>> left = std::move(st.hovered);
  st.hovered = chain;
  auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
  };
  PointerEventData& d = st.data;
  for (const Ref<GameObject>& old : left) {
    GameObject* go = old.get();
    if (!go) continue;
    if (contains(chain, go)) break;  // the common parent: it and those above stay entered
    EventSystem::Execute(go, d, &IPointerExitHandler::OnPointerExit);
  }
  for (const Ref<GameObject>& now : chain) {
    GameObject* go = now.get();
    if (!go) continue;
    if (contains(left, go)) break;
    EventSystem::Execute(go, d, &IPointerEnterHandler::OnPointerEnter);
  }
}

// A null return does not mean a miss: a target that is not interactable gives no object but still
// sets overInterface.
GameObject* Aim(PointerState& st, Vector2 position, Vector2 delta) {
  st.data.position = position;
  st.data.delta = delta;
  GameObject* hit = EventSystem::RaycastObject(position, &st.overInterface);
  st.data.pointerCurrentRaycast = hit;
  return hit;
}

void Press(PointerState& st, const Pointer& p) {
  GameObject* hit = Aim(st, p.position, p.deltaPosition);
  Hover(st, hit);
  PointerEventData& d = st.data;
  d.pressPosition = p.position;
  d.eligibleForClick = true;
  d.dragging = false;
  // Reset before the down handler runs, so a handler that clears it does so for this press alone.
  d.useDragThreshold = true;
  d.pointerDrag = nullptr;
  st.pressed = true;
  // Found before any handler runs: the click goes to what was pressed.
  GameObject* clickTarget = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
  st.clickTarget = clickTarget;
  GameObject* target = EventSystem::GetEventHandler<IPointerDownHandler>(hit);
  d.pointerPress = target ? target : clickTarget;
  if (target) EventSystem::Execute(target, d, &IPointerDownHandler::OnPointerDown);
  // A down handler may have moved or destroyed what was hit.
  d.pointerDrag =
      d.pointerCurrentRaycast ? EventSystem::GetEventHandler<IDragHandler>(d.pointerCurrentRaycast.get()) : nullptr;
}

void Drag(PointerState& st) {
  PointerEventData& d = st.data;
  if (!d.pointerDrag) return;
  if (!d.dragging) {
    const Vector2 moved = d.position - d.pressPosition;
    // Measured from the press, not from the last frame: (100, 100) to (106, 108) is exactly 10
    // pixels and starts the drag; to (106, 107) is about 9.2 and does not.
    if (d.useDragThreshold && moved.magnitude() < EventSystem::kDragThreshold) return;
    EventSystem::Execute(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
    // Set after OnBeginDrag, so that handler still sees dragging false. Clearing eligibleForClick
    // keeps the release from clicking.
    d.dragging = true;
    d.eligibleForClick = false;
  }
  EventSystem::Execute(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

// Calls up, click, end of drag, then the hover change; a canceled release leaves out just the
// click.
void Release(PointerState& st, Vector2 position, bool canceled) {
  GameObject* hit = Aim(st, position, {});
  PointerEventData& d = st.data;
  EventSystem::Execute(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
  // Looked up after OnPointerUp and through the Ref, since that handler may have destroyed or
  // disabled what was hit.
  GameObject* clickTarget = EventSystem::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
  if (!canceled && d.eligibleForClick && clickTarget && st.clickTarget.get() == clickTarget)
    EventSystem::Execute(clickTarget, d, &IPointerClickHandler::OnPointerClick);
  st.clickTarget = nullptr;
  if (d.dragging) EventSystem::Execute(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  st.pressed = false;
  // A finger lifted has left; the mouse still hovers.
  const bool mouse = d.pointerId == kMousePointerId;
  if (!mouse) st.overInterface = false;
  Hover(st, mouse ? hit : nullptr);
}

void ResetState() { S().pointers.clear(); }

}  // namespace

GameObject* EventSystem::RaycastObject(Vector2 screenPoint, bool* blocked) {
  const UIRaycastTarget* t = Canvas::RaycastTopmost(screenPoint);
  if (blocked) *blocked = t != nullptr;
  if (!t || !t->interactable) return nullptr;
  Graphic* g = t->graphic.get();
  return g ? g->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverInterface(int pointerId) {
  for (const auto& p : S().pointers)
    if (p->data.pointerId == pointerId) return p->overInterface;
  return false;
}

// The climb starts at `start` itself. A component that declines through HandlesEvent does not stop
// it, so a drag passes an EventTrigger with only a click entry and can reach a parent's drag
// handler.
GameObject* EventSystem::FindHandler(GameObject* start, Cast cast, EventTriggerType type) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
    for (const auto& owned : t->gameObject()->components()) {
      Component* c = owned.get();
      if (c->destroyed() || !c->isActiveAndEnabled()) continue;
      if (EventHandler* h = cast(c); h && h->HandlesEvent(type)) return t->gameObject();
    }
  }
  return nullptr;
}

void EventSystem::Collect(GameObject* target, Cast cast, EventTriggerType type, std::vector<Ref<Component>>& out) {
  for (const auto& owned : target->components()) {
    Component* c = owned.get();
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    if (EventHandler* h = cast(c); h && h->HandlesEvent(type)) out.emplace_back(c);
  }
}

void EventSystem::Process() {
  auto& states = S().pointers;
  for (auto& st : states) st->seen = false;
  // Input's list does not change while handlers run: they cannot poll.
  for (const Pointer& p : Input::pointers()) {
    PointerState& st = StateFor(p.id);
    st.seen = true;
    switch (p.phase) {
      case PointerPhase::Began: Press(st, p); break;
      case PointerPhase::Moved:
        Hover(st, Aim(st, p.position, p.deltaPosition));
        if (st.pressed) Drag(st);
        break;
      // No new cast here: the pointer keeps the hit and hover of its last move.
      case PointerPhase::Stationary: st.data.delta = {}; break;
      case PointerPhase::Ended:
      case PointerPhase::Canceled:
        if (st.pressed) Release(st, p.position, p.phase == PointerPhase::Canceled);
        break;
    }
  }
  // The mouse without its button: hover and wheel.
  PointerState* mouse = nullptr;
  for (auto& st : states)
    if (st->data.pointerId == kMousePointerId) mouse = st.get();
  if (Input::mousePresent()) {
    if (!mouse) mouse = &StateFor(kMousePointerId);
    mouse->seen = true;
    // Also runs in the frame of the release, once Release has cleared pressed. While the button is
    // held, hover follows the Moved phase and the wheel is ignored.
    if (!mouse->pressed) {
      Hover(*mouse, Aim(*mouse, Input::mousePosition(), {}));
      const Vector2 wheel = Input::mouseScrollDelta();
      if (wheel.x != 0.0f || wheel.y != 0.0f) {
        mouse->data.scrollDelta = wheel;
        GameObject* target = GetEventHandler<IScrollHandler>(mouse->data.pointerCurrentRaycast.get());
        Execute(target, mouse->data, &IScrollHandler::OnScroll);
        mouse->data.scrollDelta = {};
      }
    }
  } else if (mouse && !mouse->pressed) {
    Hover(*mouse, nullptr);
    mouse->overInterface = false;
  }
  // A pointer Input no longer lists (a lifted finger, a reset source) ends here.
  for (auto& st : states)
    if (!st->seen && st->pressed) Release(*st, st->data.position, true);
  // A finger that ended was still listed this frame, so its state goes at the next Process; one
  // released just above goes now.
  std::erase_if(states, [](const auto& st) { return !st->seen && !st->pressed && st->hovered.empty(); });
}

void RegisterEventSystemTypes() {
  RegisterReset(ResetState);
  // Registered once for the process, before any frame runs.
  AddFrameHook(FramePhase::InterfaceEvents, [](const FrameTimes&) { EventSystem::Process(); });
}

}  // namespace engine
