/*
 * Produces the game's random numbers from one shared xorshift state, or from a queue of scripted
 * results. Each public draw first adds to the draw count, then tries TakeScripted, and asks
 * NextBits only when the queue is empty. Scripted draws therefore leave the generator's sequence
 * where it was. InitState restarts the sequence and the count but keeps the queue.
 */
#include "engine/io/Random.h"

#include <cmath>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
void Seed(std::uint32_t (&s)[4], int seed) {
  // Spread the seed over the four words; never all zero.
  std::uint32_t x = static_cast<std::uint32_t>(seed);
  for (auto& word : s) {
    word = x;
    x = x * 1812433253u + 1u;
  }
  // From an all-zero state xorshift yields only zeros. Seed 0 gives the words 0, 1, 1812433254 and
  // so on, which is already enough.
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}
struct State {
  State() { Seed(s, Random::kTestSeed); }
  std::uint32_t s[4];
  std::deque<double> script;
  long long draws = 0;
  int seed = Random::kTestSeed;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void Random::InitState(int seed) {
  State& st = S();
  Seed(st.s, seed);
  st.draws = 0;
  st.seed = seed;
}

int Random::seed() { return S().seed; }

std::uint32_t Random::NextBits() {
  State& st = S();
  std::uint32_t t = st.s[0];
  t ^= t << 11;
  t ^= t >> 8;
  // The words move down before the last is replaced, since the new word mixes the old s[3] with
  // `t`.
  st.s[0] = st.s[1];
  st.s[1] = st.s[2];
  st.s[2] = st.s[3];
  st.s[3] = st.s[3] ^ (st.s[3] >> 19) ^ t;
  return st.s[3];
}

bool Random::TakeScripted(double& out) {
  State& st = S();
  if (st.script.empty()) return false;
  out = st.script.front();
  st.script.pop_front();
  return true;
}

int Random::Range(int min, int max) {
  ++S().draws;
  if (min >= max) {
    // Still consume a scripted entry, so scripts line up with the draw order.
    double ignored;
    TakeScripted(ignored);
    return min;
  }
  double scripted;
  if (TakeScripted(scripted)) {
    // NaN and out-of-range entries are settled before the cast, which is undefined for values an
    // int cannot hold. For Range(0, 6), 7.5 gives 5, 3.9 gives 3 and -2 gives 0.
    if (std::isnan(scripted)) return min;
    if (scripted <= min) return min;
    if (scripted >= max - 1.0) return max - 1;
    return static_cast<int>(std::floor(scripted));
  }
  // The subtraction is done in 64 bits because max - min can overflow an int. Range(-3, 4) has
  // span 7, so remainders 0 to 6 give -3 to 3.
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + NextBits() % span);
}

float Random::value() {
  ++S().draws;
  double scripted;
  if (TakeScripted(scripted)) {
    // Written as a negation so that NaN also gives 0.
    if (!(scripted > 0.0)) return 0.0f;
    if (scripted >= 1.0) return 1.0f;
    return static_cast<float>(scripted);
  }
  // 23 random bits over 2^23 - 1 steps: 0 and 1 are both reachable.
  return static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
  ++S().draws;
  float lo = a < b ? a : b;
  float hi = a < b ? b : a;
  double scripted;
  if (TakeScripted(scripted)) {
    if (!(scripted > lo)) return lo;
    if (scripted >= hi) return hi;
    return static_cast<float>(scripted);
  }
  float t = static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
  // Returns `b` exactly, as a + (b - a) can round to a neighbouring value.
  if (t >= 1.0f) return b;
  float r = a + (b - a) * t;
  // Rounding must not step outside the range.
  return r < lo ? lo : (r > hi ? hi : r);
}

Vector2 Random::insideUnitCircle() {
  ++S().draws;
  double sx, sy;
  if (TakeScripted(sx)) {
    // A script that ends after x gives y = 0. Scripted points are passed on without clamping.
    if (!TakeScripted(sy)) sy = 0.0;
    return {static_cast<float>(sx), static_cast<float>(sy)};
  }
  float u = static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
  float v = static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
  // sqrt of a uniform radius draw keeps the points uniform over the area.
  double radius = std::sqrt(static_cast<double>(u));
  double angle = static_cast<double>(v) * 2.0 * 3.14159265358979323846;
  Vector2 p{static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
  // Rounding to float can push a point on the rim just past length 1.
  if (p.sqrMagnitude() > 1.0f) p = p.normalized();
  return p;
}

void Random::Script(std::initializer_list<double> results) {
  auto& script = S().script;
  script.insert(script.end(), results.begin(), results.end());
}

void Random::ClearScript() { S().script.clear(); }
int Random::scriptedLeft() { return static_cast<int>(S().script.size()); }
long long Random::drawCount() { return S().draws; }

void RegisterRandomTypes() {
  RegisterReset([] {
    // InitState leaves the script queued, so it is cleared separately.
    Random::InitState(Random::kTestSeed);
    Random::ClearScript();
  });
}

}  // namespace engine
