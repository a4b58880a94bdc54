/*
 * Fires the click event only while the component is active, enabled and interactable, and
 * registers the type's template fields.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

Button::~Button() = default;

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void RegisterButtonTypes() { ARENA_REGISTER_TYPE(Button, Button::DescribeFields(b)); }

}  // namespace engine
