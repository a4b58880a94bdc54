#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

CanvasGroup::~CanvasGroup() = default;

void RegisterCanvasGroupTypes() { ARENA_REGISTER_TYPE(CanvasGroup); }

}  // namespace engine
