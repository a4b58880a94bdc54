#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// An interface picture of a whole texture (the damage vignette).
class RawImage : public Graphic {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~RawImage() override;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  // Template fields: "texture" (a path) and the graphic's.
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("texture", &RawImage::texture_);
    Graphic::DescribeFields(b);
  }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
