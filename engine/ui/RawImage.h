#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// An interface picture of a whole texture (the damage vignette), or of the
// part its uv rectangle names.
class RawImage : public Graphic {
 public:
  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~RawImage() override;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
  }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) {
    uvRect_ = r;
    SetVerticesDirty();
  }

  const Texture* mainTexture() const override { return texture_.get(); }
  void OnPopulateMesh(std::vector<UIVertex>& out) override;

  // Template fields: "texture" (a path) and the graphic's.
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("texture", &RawImage::texture_);
    Graphic::DescribeFields(b);
  }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
