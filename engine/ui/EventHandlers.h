#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// The pointer events the event system hands to interface components.
enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll
};

// What one pointer (a finger, the mouse) is doing, as handlers see it.
// Positions are screen pixels, origin at the lower left.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};
  Vector2 delta{};          // moved since the last frame
  Vector2 pressPosition{};  // where it went down
  Vector2 scrollDelta{};    // the wheel's turn, for scroll events
  // The object the pointer is over (the topmost hit), the one that took the
  // press (the down handler above the hit, else the click handler), and the
  // one dragged.
  Ref<GameObject> pointerCurrentRaycast;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;
  // A down handler may clear it to have drags start at the first move
  // (the joystick does), not after the 10-pixel threshold.
  bool useDragThreshold = true;
};

// Every handler interface derives from this one. A component that takes
// only some of the events its interfaces name (an event trigger) says so
// here; the event system then looks further up the parents for the rest.
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual bool HandlesEvent(EventTriggerType /*type*/) const { return true; }
};

class IPointerEnterHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::PointerEnter;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::PointerExit;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::PointerDown;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::PointerUp;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::PointerClick;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::BeginDrag;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::Drag;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::EndDrag;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual EventHandler {
 public:
  static constexpr EventTriggerType kType = EventTriggerType::Scroll;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
