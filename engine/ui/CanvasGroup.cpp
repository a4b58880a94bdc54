#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ARENA_REGISTER_TYPE(CanvasGroup);

CanvasGroup::~CanvasGroup() = default;

}  // namespace engine
