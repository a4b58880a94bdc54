/*
 * The 3D counterparts of the Vector2 operations, with the same order of checks: degenerate lengths
 * are handled before any division. The main difference is SignedAngle, which needs an axis to
 * decide which turn is positive.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::normalized() const {
  float mag = magnitude();
  // Very short vectors give zero() rather than a division by a length near zero.
  if (mag > kEpsilon) return *this / mag;
  return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
  // With a near-zero vector there is no direction to measure, so the angle is 0.
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Keeps rounding error from taking the cosine outside the domain of acos.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float unsignedAngle = Angle(from, to);
  // Cross product of `from` and `to`, perpendicular to both.
  float cx = from.y * to.z - from.z * to.y;
  float cy = from.z * to.x - from.x * to.z;
  float cz = from.x * to.y - from.y * to.x;
  // The axis decides only the sign, not the size of the angle. From (1, 0, 0) to (0, 1, 0) the
  // cross is (0, 0, 1): axis (0, 0, 1) gives +90 and (0, 0, -1) gives -90. A zero product counts
  // as positive.
  float sign = Mathf::Sign(axis.x * cx + axis.y * cy + axis.z * cz);
  return unsignedAngle * sign;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  float dx = target.x - current.x;
  float dy = target.y - current.y;
  float dz = target.z - current.z;
  float sqDist = dx * dx + dy * dy + dz * dz;
  // Returns the exact target once it is within reach, so repeated steps settle on it; a negative
  // step skips that test and backs away.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
  // From the origin to (2, 3, 6), distance 7, a step of 3.5 gives (1, 1.5, 3).
  return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
          current.z + dz / dist * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  // Strict, so a vector exactly at the limit is returned unchanged, as is the zero vector, which
  // must not reach the division.
  if (sq > maxLength * maxLength) {
    float mag = static_cast<float>(std::sqrt(static_cast<double>(sq)));
    return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
  }
  return v;
}

}  // namespace engine
