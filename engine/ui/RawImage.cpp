#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ARENA_REGISTER_TYPE(RawImage);

RawImage::~RawImage() = default;

}  // namespace engine
