#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

RawImage::~RawImage() = default;

void RegisterRawImageTypes() { ARENA_REGISTER_TYPE(RawImage); }

}  // namespace engine
