#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the controls a touch works (buttons, toggles, drop-downs): an
// interactable flag of its own, and the canvas groups above may switch it off.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Its own flag, and no enabled canvas group above that is not interactable.
  bool IsInteractable() const;

  // Template field: "interactable".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("interactable", &Selectable::interactable_);
  }

 private:
  bool interactable_ = true;
};

}  // namespace engine
