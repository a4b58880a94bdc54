#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box centred on the collider's offset, turning with its object's world
// rotation and stretched by its world scale.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  // A negative or non-number side is logged and taken as 0.
  void SetSize(Vector2 size);

 protected:
  void BuildShape(const Affine2D& toWorld, WorldShape& out) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
