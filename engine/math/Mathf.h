#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/math/Vector2.h"

namespace engine {

// Scalar helpers in float, with the game's conventions: rounding is halves to
// even, `Sign(0)` is 1, lerps clamp their parameter to [0, 1].
struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 57.29578f;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
  // Mixed whole and float arguments work in float, as `Max(1, cd * 0.7f)` reads.
  template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !(std::is_integral_v<A> && std::is_integral_v<B>))
  static float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
  template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !(std::is_integral_v<A> && std::is_integral_v<B>))
  static float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
  template <class V, class L, class H>
    requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<L>&& std::is_arithmetic_v<H> &&
             !(std::is_integral_v<V> && std::is_integral_v<L> && std::is_integral_v<H>))
  static float Clamp(V v, L lo, H hi) {
    return Clamp(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi));
  }

  static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
  static float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
  }
  static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
  static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
  static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
  static float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
  }
  static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static int FloorToInt(float f) { return ToIntSaturated(std::floor(static_cast<double>(f))); }
  static int CeilToInt(float f) { return ToIntSaturated(std::ceil(static_cast<double>(f))); }

  // Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static float Round(float f);
  // Nearest integer, halves to even. NaN gives 0; values beyond int saturate.
  static int RoundToInt(float f);
  // `value` rounded to `digits` decimals (0 ... 15) in double, halves to even:
  // the value is scaled by 10^digits, rounded, and scaled back.
  static double Round(double value, int digits);
  // Two decimals, halves to even, in double (0.125 -> 0.12, 0.135 -> 0.14).
  static double Round2(double value) { return Round(value, 2); }
  // Truncation toward zero that never overflows: NaN gives 0, beyond int saturates.
  static int ToIntSaturated(double d);

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta);
  // Shortest difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  static bool Approximately(float a, float b);

  // Unsigned (0 ... 180) and signed angles in degrees between 2D vectors.
  static float Angle(Vector2 from, Vector2 to) { return Vector2::Angle(from, to); }
  static float SignedAngle(Vector2 from, Vector2 to) { return Vector2::SignedAngle(from, to); }
};

}  // namespace engine
