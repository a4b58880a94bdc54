#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

// Base of the interface's drawn pieces: a tint colour and an optional
// material. As with renderers, `material()` is this graphic's own instance.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Shorthand for the colour's alpha.
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  void SetMaterial(std::shared_ptr<Material> material);
  Material& material();
  const std::shared_ptr<Material>& sharedMaterial() const { return instance_ ? instance_ : shared_; }

  // Template fields every graphic has: "color".
  template <class B>
  static void DescribeFields(B& b) {
    b.Field("color", &Graphic::color_);
  }

 private:
  Color color_ = Color::white();
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> instance_;
};

}  // namespace engine
