#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// An interface picture from a sprite; a filled image shows the part given by
// its fill amount (health bars, progress bars).
class Image : public Graphic {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~Image() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetFillAmount(float amount);

  // Template fields: "sprite" (a path) and the graphic's.
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("sprite", &Image::sprite_);
    Graphic::DescribeFields(b);
  }

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
