#include "engine/render/Sprite.h"

#include "engine/io/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
  if (!(pixelsPerUnit_ > 0.0f)) {
    Log::Warning("Sprite \"" + name_ + "\" has no positive pixels per unit; using 100");
    pixelsPerUnit_ = 100.0f;
  }
  if (rect_.width < 0.0f || rect_.height < 0.0f) {
    Log::Warning("Sprite \"" + name_ + "\" has a negative rectangle; taken as empty");
    rect_.width = rect_.width < 0.0f ? 0.0f : rect_.width;
    rect_.height = rect_.height < 0.0f ? 0.0f : rect_.height;
  }
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  return std::make_shared<Sprite>(std::move(name), std::move(texture), Rect{0.0f, 0.0f, w, h},
                                  Vector2{w / 2.0f, h / 2.0f}, pixelsPerUnit);
}

Rect Sprite::localBounds() const {
  return {-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, rect_.width / pixelsPerUnit_,
          rect_.height / pixelsPerUnit_};
}

}  // namespace engine
