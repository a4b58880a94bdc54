#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs typed entries on pointer events: each entry names the event it
// answers and gets the event's data. It takes only the events it has
// entries for; the others go on up the parents.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UIEvent<PointerEventData&> callback;
  };

  ~EventTrigger() override;
  std::vector<Entry>& triggers() { return triggers_; }
  // A new entry for the event, at the end.
  Entry& Add(EventTriggerType type);

  bool HandlesEvent(EventTriggerType type) const override;
  void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
  void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }

  // Template field: "triggers", a list of {"eventID": "PointerClick",
  // "callback": [scene-bound calls]}.
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("triggers", &EventTrigger::triggers_);
  }

 private:
  void Run(EventTriggerType type, PointerEventData& d);
  std::vector<Entry> triggers_;
};

bool ReadTemplateField(const nlohmann::json& j, EventTriggerType& out);
bool ReadTemplateField(const nlohmann::json& j, std::vector<EventTrigger::Entry>& out,
                       const FieldInfo::Resolver& resolve);

}  // namespace engine
