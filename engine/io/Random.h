#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <type_traits>

#include "engine/math/Vector2.h"

namespace engine {

// The one random generator the whole game draws from (xorshift128).
// Main thread only. Tests seed it, or script the results of the next draws;
// the test reset reseeds it with a fixed seed and drops any script.
class Random {
 public:
  static constexpr int kTestSeed = 20240611;

  // Restarts the sequence (a script stays queued).
  static void InitState(int seed);
  // The seed of the last InitState (the test seed before any), for
  // generators of their own that start from the run's seed.
  static int seed();

  // Integer in [min, max): the upper end is never drawn; min >= max gives min
  // (still counted as a draw, and still takes a scripted entry).
  static int Range(int min, int max);
  // Float between a and b, both ends possible; a > b works the same way.
  static float Range(float a, float b);
  // A float argument makes the draw a float one: `Range(0, 1.5f)`.
  template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !(std::is_integral_v<A> && std::is_integral_v<B>))
  static float Range(A a, B b) { return Range(static_cast<float>(a), static_cast<float>(b)); }
  // Float in [0, 1], both ends possible.
  static float value();
  // A uniform point of the unit disc (length at most 1).
  static Vector2 insideUnitCircle();

  // Scripted draws for tests: each later draw takes the next entry as its
  // result instead of asking the generator (an integer range takes the
  // entry's whole part, clamped into [min, max); a float draw clamps the entry
  // into its range; `insideUnitCircle` takes two entries, x then y). Once the
  // script is used up the generator takes over again. Calls append.
  static void Script(std::initializer_list<double> results);
  static void ClearScript();
  static int scriptedLeft();

  // How many draws were made since the last seeding (a disc point counts
  // once); lets tests check the number of draws a rule makes.
  static long long drawCount();

 private:
  static std::uint32_t NextBits();
  static bool TakeScripted(double& out);
};

}  // namespace engine
