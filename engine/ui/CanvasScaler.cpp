/*
 * Holds the scale settings and turns a screen size into one scale through ScaleFor. Setters report
 * a layout change, enabling and disabling a structure change.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"
#include "engine/ui/UIFields.h"

namespace engine {

CanvasScaler::~CanvasScaler() = default;

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  ui_changes::LayoutChanged();
}

void CanvasScaler::SetReferenceResolution(Vector2 size) {
  // Written as a negated test so that NaN is refused too; ScaleFor divides by both sides.
  if (!(size.x > 0.0f && size.y > 0.0f)) return;
  reference_ = size;
  ui_changes::LayoutChanged();
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (!(factor > 0.0f)) return;
  scaleFactor_ = factor;
  ui_changes::LayoutChanged();
}

float CanvasScaler::ScaleFor(float width, float height) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // With the reference at 1136 x 640, a 2272 x 960 screen gives min(2, 1.5) = 1.5.
  return std::min(width / reference_.x, height / reference_.y);
}

void CanvasScaler::OnEnable() { ui_changes::StructureChanged(); }
void CanvasScaler::OnDisable() { ui_changes::StructureChanged(); }

bool ReadTemplateField(const nlohmann::json& j, CanvasScaler::ScaleMode& out) {
  static const char* const names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
  return ReadEnumField(j, out, names);
}

void RegisterCanvasScalerTypes() { ARENA_REGISTER_TYPE(CanvasScaler, CanvasScaler::DescribeFields(b)); }

}  // namespace engine
