/*
 * Keeps a group's fade and touch flags; setters report a graphic change, while enabling or
 * disabling reports a structure change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"

namespace engine {

CanvasGroup::~CanvasGroup() = default;

void CanvasGroup::SetAlpha(float alpha) {
  // NaN fails the first comparison and ends as 0; 1.5 passes it, fails the second and ends as 1.
  alpha_ = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f;
  ui_changes::GraphicChanged();
}

void CanvasGroup::SetInteractable(bool value) {
  interactable_ = value;
  ui_changes::GraphicChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  blocksRaycasts_ = value;
  ui_changes::GraphicChanged();
}

void CanvasGroup::OnEnable() { ui_changes::StructureChanged(); }
void CanvasGroup::OnDisable() { ui_changes::StructureChanged(); }

void RegisterCanvasGroupTypes() { ARENA_REGISTER_TYPE(CanvasGroup, CanvasGroup::DescribeFields(b)); }

}  // namespace engine
