/*
 * Adds one quad over the pixel-adjusted rectangle, its corners taking the uv rectangle's minimum
 * and maximum; without a RectTransform the mesh stays as it was.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RawImage::~RawImage() = default;

void RawImage::OnPopulateMesh(std::vector<UIVertex>& out) {
  if (!rectTransform()) return;
  Rect r = GetPixelAdjustedRect();
  AddQuad(out, r.xMin(), r.yMin(), r.xMax(), r.yMax(), color(), uvRect_.min(), uvRect_.max());
}

void RegisterRawImageTypes() { ARENA_REGISTER_TYPE(RawImage, RawImage::DescribeFields(b)); }

}  // namespace engine
