/*
 * Rounding, stepping and angle helpers. The rounding functions share RoundHalfEven, and the int
 * results go through ToIntSaturated so out-of-range values cannot reach the cast.
 */
#include "engine/math/Mathf.h"

#include <cfenv>
#include <climits>

namespace engine {

namespace {
// std::nearbyint rounds in the current mode; the game never changes it from
// round-to-nearest-even, but be explicit in case a library did.
double RoundHalfEven(double d) {
  if (std::fegetround() == FE_TONEAREST) return std::nearbyint(d);
  double f = std::floor(d);
  double diff = d - f;
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1.0;
  // An exact half goes to the even neighbour: -2.5 has floor -3, which is odd, so the result is
  // -2.
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}
}  // namespace

float Mathf::Round(float f) { return static_cast<float>(RoundHalfEven(static_cast<double>(f))); }

int Mathf::ToIntSaturated(double d) {
  if (std::isnan(d)) return 0;
  // Bounds are tested before the cast because converting an out-of-range double to int is
  // undefined.
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(d);
}

int Mathf::RoundToInt(float f) { return ToIntSaturated(RoundHalfEven(static_cast<double>(f))); }

double Mathf::Round(double value, int digits) {
  static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  // Beyond 1e16 every double is already a whole number.
  if (!(std::fabs(value) < 1e16)) return value;
  double p = kPower10[digits];
  return RoundHalfEven(value * p) / p;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target here prevents overshoot. A negative `maxDelta` fails the test and moves
  // away from the target.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
  // Repeat wraps into one turn first: from 350 to 10, -340 becomes 20; from 10 to 350, 340 becomes
  // -20 below.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = DeltaAngle(a, b);
  // The result is not wrapped: from 350 to 10 with t = 1 gives 370.
  return a + delta * Clamp01(t);
}

// The tolerance grows with the larger magnitude; the tiny Epsilon term lets two zeros pass the
// strict comparison.
bool Mathf::Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

}  // namespace engine
