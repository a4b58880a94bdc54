#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs its click event when clicked while interactable: the
// template's scene-bound calls first, then the listeners code added.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ~Button() override;
  UIEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& eventData) override;

  // Template fields: "onClick" (scene-bound calls) and "interactable".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("onClick", &Button::onClick_);
    Selectable::DescribeFields(b);
  }

 private:
  UIEvent<> onClick_;
};

}  // namespace engine
