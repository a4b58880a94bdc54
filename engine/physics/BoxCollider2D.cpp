#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  sizeX_ = CheckedSize("BoxCollider2D", "sizeX", size.x);
  sizeY_ = CheckedSize("BoxCollider2D", "sizeY", size.y);
  shapeMark_ = 0;
}

void BoxCollider2D::BuildShape(const Affine2D& m, WorldShape& out) const {
  Vector3 c = m.MultiplyPoint({offset().x, offset().y, 0});
  // The world x axis of the object gives the box's turn; a mirrored object
  // turns it by a half turn, which leaves a box as it is.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  out = WorldShape{};
  out.kind = ShapeKind::Box;
  out.cx = c.x;
  out.cy = c.y;
  out.hx = sizeX_ * 0.5f * sx;
  out.hy = sizeY_ * 0.5f * sy;
  if (sx > 0) {
    out.ax = m.a / sx;
    out.ay = m.b / sx;
  } else if (sy > 0) {
    out.ax = m.d / sy;
    out.ay = -m.c / sy;
  }
  out.UpdateBounds();
}

void RegisterBoxCollider2DTypes() { ARENA_REGISTER_TYPE(BoxCollider2D, BoxCollider2D::DescribeFields(b)); }

}  // namespace engine
