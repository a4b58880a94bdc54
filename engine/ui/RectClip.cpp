#include "engine/ui/RectClip.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIChanges.h"

namespace engine {

RectClip::~RectClip() = default;
void RectClip::OnEnable() { ui_changes::LayoutChanged(); }
void RectClip::OnDisable() { ui_changes::LayoutChanged(); }

void RegisterRectClipTypes() { ARENA_REGISTER_TYPE(RectClip); }

}  // namespace engine
