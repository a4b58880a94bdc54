/*
 * Length, angle and stepping operations on 2D vectors. Results are floats, but square roots and
 * arc cosines are taken in double; SignedAngle builds on Angle, and Lerp on LerpUnclamped.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector2 Vector2::normalized() const {
  float mag = magnitude();
  if (mag > kEpsilon) return *this / mag;
  return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
  // One root of the multiplied squares gives the product of both lengths.
  float denominator = static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  float unsignedAngle = Angle(from, to);
  // The sign of the 2D cross product gives the turn: right to up is 1, so +90. A zero cross counts
  // as positive.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return unsignedAngle * sign;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  float dx = target.x - current.x;
  float dy = target.y - current.y;
  float sqDist = dx * dx + dy * dy;
  // The zero test avoids dividing by zero below. The sign test matters because squaring would hide
  // a negative step, which moves away from the target.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
  return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  // Comparing squares saves the root for vectors already short enough. (6, 8) limited to 5 has
  // length 10 and becomes (3, 4).
  if (sq > maxLength * maxLength) {
    float mag = static_cast<float>(std::sqrt(static_cast<double>(sq)));
    return {v.x / mag * maxLength, v.y / mag * maxLength};
  }
  return v;
}

}  // namespace engine
