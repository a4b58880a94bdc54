#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

Text::~Text() = default;

void RegisterTextTypes() { ARENA_REGISTER_TYPE(Text); }

}  // namespace engine
