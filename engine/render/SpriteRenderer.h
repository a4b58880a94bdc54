#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// Draws a sprite at its object, tinted by a colour and optionally flipped.
class SpriteRenderer : public Renderer {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // The drawn rectangle in the object's local space, flips applied; empty
  // without a sprite.
  Rect localBounds() const;

  // Template fields: "sprite" (a path), "color", "flipX", "flipY".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("sprite", &SpriteRenderer::sprite_);
    b.Field("color", &SpriteRenderer::color_);
    b.Field("flipX", &SpriteRenderer::flipX_);
    b.Field("flipY", &SpriteRenderer::flipY_);
    Renderer::DescribeFields(b);
  }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
