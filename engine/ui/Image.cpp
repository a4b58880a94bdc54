#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace engine {

Image::~Image() = default;

void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }

void RegisterImageTypes() { ARENA_REGISTER_TYPE(Image, Image::DescribeFields(b)); }

}  // namespace engine
