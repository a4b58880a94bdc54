#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

RawImage::~RawImage() = default;

void RegisterRawImageTypes() { ARENA_REGISTER_TYPE(RawImage, RawImage::DescribeFields(b)); }

}  // namespace engine
