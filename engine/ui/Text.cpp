#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ARENA_REGISTER_TYPE(Text);

Text::~Text() = default;

}  // namespace engine
