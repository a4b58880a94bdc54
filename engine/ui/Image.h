#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Sprite;

// An interface picture from a sprite, stretched over the rectangle; a filled
// image shows the part given by its fill amount (health bars, progress bars),
// cut along one axis from the side its origin names.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Horizontal fills: 0 from the left, 1 from the right; vertical: 0 from
  // the bottom, 1 from the top.
  enum class FillOrigin { Start, End };

  // Out of line, so that the class (and its registration by name) is
  // linked wherever one is made.
  ~Image() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void SetFillAmount(float amount);
  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);

  const Texture* mainTexture() const override;
  void OnPopulateMesh(std::vector<UIVertex>& out) override;
  // The sprite's size in pixels.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // Template fields: "sprite" (a path), "type", "fillMethod", "fillOrigin",
  // "fillAmount" (0..1) and the graphic's.
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("sprite", &Image::sprite_);
    b.Field("type", &Image::type_);
    b.Field("fillMethod", &Image::fillMethod_);
    b.Field("fillOrigin", &Image::fillOrigin_);
    b.template Checked<float>("fillAmount", [](Image& image, float v) {
      if (!(v >= 0.0f && v <= 1.0f)) return false;
      image.SetFillAmount(v);
      return true;
    });
    Graphic::DescribeFields(b);
  }

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Start;
};

bool ReadTemplateField(const nlohmann::json& j, Image::Type& out);
bool ReadTemplateField(const nlohmann::json& j, Image::FillMethod& out);
bool ReadTemplateField(const nlohmann::json& j, Image::FillOrigin& out);

}  // namespace engine
