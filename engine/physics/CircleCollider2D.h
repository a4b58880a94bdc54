#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the collider's offset. Its world radius is the radius times
// the larger of the object's world scales, so a scaled explosion grows.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  // A negative or non-number radius is logged and taken as 0.
  void SetRadius(float radius);

  template <class T>
  static void DescribeFields(T& b) {
    Collider2D::DescribeFields(b);
    b.Field("radius", &CircleCollider2D::radius_);
  }

 protected:
  void BuildShape(const Affine2D& toWorld, WorldShape& out) const override;
  void CheckSizes() override { SetRadius(radius_); }
  bool HasSize() const override { return radius_ > 0; }
  const char* ShapeName() const override { return "CircleCollider2D"; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
