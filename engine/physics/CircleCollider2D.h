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

 protected:
  void BuildShape(const Affine2D& toWorld, WorldShape& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
