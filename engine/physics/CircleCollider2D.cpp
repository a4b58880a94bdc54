/*
 * Sizes a circle collider and builds its world shape; setting a radius clears shapeMark_, so the
 * next Sync rebuilds it.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = CheckedSize("CircleCollider2D", "radius", radius);
  shapeMark_ = 0;
}

void CircleCollider2D::BuildShape(const Affine2D& m, WorldShape& out) const {
  Vector3 c = m.MultiplyPoint({offset().x, offset().y, 0});
  // Lengths of the transformed axes: scales 2 and 3 turn radius 0.5 into 1.5, and mirroring
  // changes nothing.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  out = WorldShape::Circle(c.x, c.y, radius_ * std::max(sx, sy));
}

void RegisterCircleCollider2DTypes() { ARENA_REGISTER_TYPE(CircleCollider2D, CircleCollider2D::DescribeFields(b)); }

}  // namespace engine
