/*
 * Works out the rectangle a sprite covers in its object's space, with flips applied, and registers
 * the type.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace engine {

SpriteRenderer::~SpriteRenderer() = default;

Rect SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  Rect r = sprite_->localBounds();
  // Mirrors about the pivot at the origin: x -0.5 with width 2 spans -0.5 to 1.5, and flipped
  // starts at -1.5.
  if (flipX_) r.x = -r.x - r.width;
  if (flipY_) r.y = -r.y - r.height;
  return r;
}

void RegisterSpriteRendererTypes() { ARENA_REGISTER_TYPE(SpriteRenderer, SpriteRenderer::DescribeFields(b)); }

}  // namespace engine
