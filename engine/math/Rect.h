/*
 * Stores a rectangle as a corner and a size, and derives its edges, centre and overlap tests from
 * them, so moving `x` or `y` shifts the whole rectangle.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: lower-left corner (x, y) and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  // Sizes are not normalised: with a negative one the max edge lies below the min edge and
  // Contains finds no point.
  float width = 0.0f;
  float height = 0.0f;

  // Corners become a size: (1, 2, 4, 6) gives width 3 and height 4.
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }

  // Lower and left edges inside, upper and right edges outside.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // Exact comparison, unlike the approximate one of Vector2.
  friend bool operator==(const Rect& p, const Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  }
  friend bool operator!=(const Rect& p, const Rect& q) { return !(p == q); }
};

}  // namespace engine
