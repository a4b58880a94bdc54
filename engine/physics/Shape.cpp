#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

bool CircleCircle(const WorldShape& a, const WorldShape& b, Penetration* out) {
  float dx = a.cx - b.cx, dy = a.cy - b.cy;
  float reach = a.radius + b.radius;
  float d2 = dx * dx + dy * dy;
  if (!(d2 < reach * reach)) return false;
  if (out) {
    float d = std::sqrt(d2);
    if (d > 1e-6f) {
      out->nx = dx / d;
      out->ny = dy / d;
    } else {
      // Same centre: any way out is as short; pick up so the result is stable.
      out->nx = 0;
      out->ny = 1;
    }
    out->depth = reach - d;
  }
  return true;
}

// Circle `c` against box `b`; the direction moves the circle out of the box.
bool CircleBox(const WorldShape& c, const WorldShape& b, Penetration* out) {
  float dx = c.cx - b.cx, dy = c.cy - b.cy;
  float lx = dx * b.ax + dy * b.ay;   // along the box x axis
  float ly = -dx * b.ay + dy * b.ax;  // along the box y axis
  float qx = std::clamp(lx, -b.hx, b.hx);
  float qy = std::clamp(ly, -b.hy, b.hy);
  float ox = lx - qx, oy = ly - qy;
  float d2 = ox * ox + oy * oy;
  bool inside = d2 == 0;
  if (!inside && !(d2 < c.radius * c.radius)) return false;
  if (!inside && !out) return true;
  float nlx, nly, depth;
  if (!inside) {
    float d = std::sqrt(d2);
    nlx = ox / d;
    nly = oy / d;
    depth = c.radius - d;
  } else {
    // Centre inside the box: leave through the nearest face.
    float px = b.hx - std::fabs(lx), py = b.hy - std::fabs(ly);
    if (px <= py) {
      nlx = lx < 0 ? -1.0f : 1.0f;
      nly = 0;
      depth = px + c.radius;
    } else {
      nlx = 0;
      nly = ly < 0 ? -1.0f : 1.0f;
      depth = py + c.radius;
    }
    if (!(depth > 0)) return false;
  }
  if (out) {
    out->nx = nlx * b.ax - nly * b.ay;
    out->ny = nlx * b.ay + nly * b.ax;
    out->depth = depth;
  }
  return true;
}

float ProjectedRadius(const WorldShape& b, float lx, float ly) {
  return b.hx * std::fabs(b.ax * lx + b.ay * ly) + b.hy * std::fabs(-b.ay * lx + b.ax * ly);
}

// Separating axes of two oriented boxes; the direction moves `a` out of `b`.
bool BoxBox(const WorldShape& a, const WorldShape& b, Penetration* out) {
  const float axes[4][2] = {{a.ax, a.ay}, {-a.ay, a.ax}, {b.ax, b.ay}, {-b.ay, b.ax}};
  float dx = a.cx - b.cx, dy = a.cy - b.cy;
  float best = 0, bx = 0, by = 0;
  bool first = true;
  for (const auto& axis : axes) {
    float lx = axis[0], ly = axis[1];
    float dist = dx * lx + dy * ly;
    float overlap = ProjectedRadius(a, lx, ly) + ProjectedRadius(b, lx, ly) - std::fabs(dist);
    if (!(overlap > 0)) return false;
    if (first || overlap < best) {
      first = false;
      best = overlap;
      float s = dist < 0 ? -1.0f : 1.0f;
      bx = lx * s;
      by = ly * s;
    }
  }
  if (out) {
    out->nx = bx;
    out->ny = by;
    out->depth = best;
  }
  return true;
}

bool Test(const WorldShape& a, const WorldShape& b, Penetration* out) {
  if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) return CircleCircle(a, b, out);
  if (a.kind == ShapeKind::Circle) return CircleBox(a, b, out);
  if (b.kind == ShapeKind::Circle) {
    if (!CircleBox(b, a, out)) return false;
    if (out) {
      out->nx = -out->nx;
      out->ny = -out->ny;
    }
    return true;
  }
  return BoxBox(a, b, out);
}

float SegmentPointDistance2(float x0, float y0, float x1, float y1, float px, float py) {
  const float ex = x1 - x0, ey = y1 - y0;
  const float len2 = ex * ex + ey * ey;
  float t = len2 > 0 ? ((px - x0) * ex + (py - y0) * ey) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float qx = x0 + t * ex - px, qy = y0 + t * ey - py;
  return qx * qx + qy * qy;
}

// A circle of radius `r` moving from (x0, y0) to (x1, y1), against box `b`.
bool CirclePathBox(float x0, float y0, float x1, float y1, float r, const WorldShape& b) {
  // In the box's own frame, where it is the rectangle |x| <= hx, |y| <= hy.
  auto local = [&b](float x, float y, float& lx, float& ly) {
    const float dx = x - b.cx, dy = y - b.cy;
    lx = dx * b.ax + dy * b.ay;
    ly = -dx * b.ay + dy * b.ax;
  };
  float ax, ay, bx, by;
  local(x0, y0, ax, ay);
  local(x1, y1, bx, by);
  // Does the segment cross the rectangle? Clip it against both slabs.
  float t0 = 0, t1 = 1;
  auto clip = [&t0, &t1](float p, float d, float h) {
    if (d == 0) return p >= -h && p <= h;
    float ta = (-h - p) / d, tb = (h - p) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return t0 <= t1;
  };
  if (clip(ax, bx - ax, b.hx) && clip(ay, by - ay, b.hy)) return r > 0 || (b.hx > 0 && b.hy > 0);
  // Apart: the nearest points are an end of the segment or a corner of the box.
  auto toBox = [&b](float x, float y) {
    const float ox = x - std::clamp(x, -b.hx, b.hx), oy = y - std::clamp(y, -b.hy, b.hy);
    return ox * ox + oy * oy;
  };
  float best = std::min(toBox(ax, ay), toBox(bx, by));
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) best = std::min(best, SegmentPointDistance2(ax, ay, bx, by, sx * b.hx, sy * b.hy));
  return best < r * r;
}

// Box `a` moving by (dx, dy) to where it is, against box `b`: separating
// axes of both boxes and the one across the motion.
bool BoxPathBox(const WorldShape& a, float dx, float dy, const WorldShape& b) {
  const float len = std::sqrt(dx * dx + dy * dy);
  const float axes[5][2] = {{a.ax, a.ay},
                            {-a.ay, a.ax},
                            {b.ax, b.ay},
                            {-b.ay, b.ax},
                            {len > 0 ? -dy / len : 0.0f, len > 0 ? dx / len : 1.0f}};
  for (const auto& axis : axes) {
    const float lx = axis[0], ly = axis[1];
    const float ca = a.cx * lx + a.cy * ly, move = dx * lx + dy * ly, cb = b.cx * lx + b.cy * ly;
    const float ra = ProjectedRadius(a, lx, ly), rb = ProjectedRadius(b, lx, ly);
    const float lo = std::min(ca, ca - move) - ra, hi = std::max(ca, ca - move) + ra;
    if (!(std::min(hi, cb + rb) - std::max(lo, cb - rb) > 0)) return false;
  }
  return true;
}

}  // namespace

bool ShapesOverlapAlong(const WorldShape& a, float dx, float dy, const WorldShape& b) {
  // Bounds of the whole path first.
  const float minX = std::min(a.minX, a.minX - dx), maxX = std::max(a.maxX, a.maxX - dx);
  const float minY = std::min(a.minY, a.minY - dy), maxY = std::max(a.maxY, a.maxY - dy);
  if (maxX < b.minX || b.maxX < minX || maxY < b.minY || b.maxY < minY) return false;
  if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) {
    const float reach = a.radius + b.radius;
    return SegmentPointDistance2(a.cx - dx, a.cy - dy, a.cx, a.cy, b.cx, b.cy) < reach * reach;
  }
  if (a.kind == ShapeKind::Circle) return CirclePathBox(a.cx - dx, a.cy - dy, a.cx, a.cy, a.radius, b);
  // Seen from the box, the circle moves the other way.
  if (b.kind == ShapeKind::Circle) return CirclePathBox(b.cx + dx, b.cy + dy, b.cx, b.cy, b.radius, a);
  return BoxPathBox(a, dx, dy, b);
}

WorldShape WorldShape::Circle(float cx, float cy, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Circle;
  s.cx = cx;
  s.cy = cy;
  s.radius = radius;
  s.UpdateBounds();
  return s;
}

WorldShape WorldShape::Box(float cx, float cy, float halfWidth, float halfHeight, float angleDegrees) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.cx = cx;
  s.cy = cy;
  s.hx = halfWidth;
  s.hy = halfHeight;
  float rad = angleDegrees * kDegToRad;
  s.ax = std::cos(rad);
  s.ay = std::sin(rad);
  s.UpdateBounds();
  return s;
}

void WorldShape::UpdateBounds() {
  float ex, ey;
  if (kind == ShapeKind::Circle) {
    ex = ey = radius;
  } else {
    ex = hx * std::fabs(ax) + hy * std::fabs(ay);
    ey = hx * std::fabs(ay) + hy * std::fabs(ax);
  }
  minX = cx - ex;
  maxX = cx + ex;
  minY = cy - ey;
  maxY = cy + ey;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
  return Test(a, b, nullptr);
}

bool ShapesPenetrate(const WorldShape& a, const WorldShape& b, Penetration& out) {
  if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
  return Test(a, b, &out);
}

}  // namespace engine
