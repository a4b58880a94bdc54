/*
 * Enabling or disabling a clip only reports a structure change through ui_changes; no clipping is
 * worked out here.
 */
#include "engine/ui/RectClip.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"

namespace engine {

RectClip::~RectClip() = default;
void RectClip::OnEnable() { ui_changes::StructureChanged(); }
void RectClip::OnDisable() { ui_changes::StructureChanged(); }

void RegisterRectClipTypes() { ARENA_REGISTER_TYPE(RectClip); }

}  // namespace engine
