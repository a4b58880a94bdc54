/*
 * Stores an element's size wishes and reports size changes as layout changes, but enabling,
 * disabling and ignoring layout as structure changes.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"

namespace engine {

LayoutElement::~LayoutElement() = default;

void LayoutElement::Set(int index, float v) {
  // NaN, infinities and negatives all become -1, the one unset value.
  values_[index] = Valid(v) ? v : -1.0f;
  ui_changes::LayoutChanged();
}

void LayoutElement::SetIgnoreLayout(bool value) {
  ignoreLayout_ = value;
  ui_changes::StructureChanged();
}

void LayoutElement::OnEnable() { ui_changes::StructureChanged(); }
void LayoutElement::OnDisable() { ui_changes::StructureChanged(); }

void RegisterLayoutElementTypes() { ARENA_REGISTER_TYPE(LayoutElement, LayoutElement::DescribeFields(b)); }

}  // namespace engine
