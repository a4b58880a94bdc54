#pragma once

#include <cstdint>

namespace engine {

enum class ShapeKind : std::uint8_t { Circle, Box };

// A collider's shape in world space, as the physics step sees it: a circle or
// an oriented box, with its axis-aligned bounds kept alongside.
struct WorldShape {
  ShapeKind kind = ShapeKind::Circle;
  float cx = 0, cy = 0;  // centre
  float radius = 0;      // circle
  float hx = 0, hy = 0;  // box half extents along its own axes
  float ax = 1, ay = 0;  // box x axis (unit); its y axis is (-ay, ax)
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  static WorldShape Circle(float cx, float cy, float radius);
  // `angleDegrees` turns the box anticlockwise about its centre.
  static WorldShape Box(float cx, float cy, float halfWidth, float halfHeight, float angleDegrees);

  void UpdateBounds();
  // Inline: push-out moves every collider of a body many times a step.
  void Translate(float dx, float dy) {
    cx += dx;
    cy += dy;
    minX += dx;
    maxX += dx;
    minY += dy;
    maxY += dy;
  }
};

// The shortest way to move shape `a` out of shape `b`: unit direction and distance.
struct Penetration {
  float nx = 0, ny = 0, depth = 0;
};

// True when the shapes overlap with a positive depth (touching edges do not count).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// True when `a`, moving in a straight line by (dx, dy) to where it is now,
// overlaps `b` (where it is now) at some point of the way, ends included.
bool ShapesOverlapAlong(const WorldShape& a, float dx, float dy, const WorldShape& b);
// As ShapesOverlap, and fills the minimum translation that separates `a` from `b`.
bool ShapesPenetrate(const WorldShape& a, const WorldShape& b, Penetration& out);

}  // namespace engine
