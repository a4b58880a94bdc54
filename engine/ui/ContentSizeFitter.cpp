/*
 * Stores one fit mode per axis and reports changes to the layout; enabling or disabling counts as
 * a structure change.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"
#include "engine/ui/UIFields.h"

namespace engine {

ContentSizeFitter::~ContentSizeFitter() = default;

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
  // The axis indexes the array directly, so it must be 0 (horizontal) or 1 (vertical).
  fit_[axis] = mode;
  ui_changes::LayoutChanged();
}

void ContentSizeFitter::OnEnable() { ui_changes::StructureChanged(); }
void ContentSizeFitter::OnDisable() { ui_changes::StructureChanged(); }

bool ReadTemplateField(const nlohmann::json& j, ContentSizeFitter::FitMode& out) {
  // Same order as the FitMode values.
  static const char* const names[] = {"Unconstrained", "MinSize", "PreferredSize"};
  return ReadEnumField(j, out, names);
}

void RegisterContentSizeFitterTypes() { ARENA_REGISTER_TYPE(ContentSizeFitter, ContentSizeFitter::DescribeFields(b)); }

}  // namespace engine
