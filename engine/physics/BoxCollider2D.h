#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box centred on the collider's offset, turning with its object's world
// rotation and stretched by its world scale.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return {sizeX_, sizeY_}; }
  // A negative or non-number side is logged and taken as 0.
  void SetSize(Vector2 size);

  template <class T>
  static void DescribeFields(T& b) {
    Collider2D::DescribeFields(b);
    b.Field("sizeX", &BoxCollider2D::sizeX_);
    b.Field("sizeY", &BoxCollider2D::sizeY_);
  }

 protected:
  void BuildShape(const Affine2D& toWorld, WorldShape& out) const override;
  void CheckSizes() override { SetSize(size()); }
  // A 0-wide box is still a line that meets what crosses it.
  bool HasSize() const override { return sizeX_ > 0 || sizeY_ > 0; }
  const char* ShapeName() const override { return "BoxCollider2D"; }

 private:
  float sizeX_ = 1, sizeY_ = 1;
};

}  // namespace engine
