/*
 * Gives the game small helpers for random arena positions, text parsing, screen tests and
 * comparisons. Arena size and camera projection come through two replaceable functions in
 * ExtensionsProviders; while one is empty, its helper logs once and uses a fallback. Parsing
 * treats empty text as zero or false, but logs and throws on text it cannot read in full.
 */
#include "run_model/stats/ExtensionsStatic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "engine/core/TestReset.h"
#include "engine/math/Mathf.h"
#include "run_model/base/ExtensionsProviders.h"

std::function<engine::Vector2()> ExtensionsProviders::CurMapSize;
std::function<engine::Vector3(const engine::Vector3&)> ExtensionsProviders::WorldToViewportPoint;

namespace {

bool warnedNoArena = false;
bool warnedNoCamera = false;

engine::Vector2 HalfExtents() {
  // Calling an empty std::function throws, hence the test before the call.
  if (ExtensionsProviders::CurMapSize) return ExtensionsProviders::CurMapSize();
  if (!warnedNoArena) {
    warnedNoArena = true;
    engine::Log::Error("ExtensionsStatic: no arena is loaded; random positions use a zero-sized arena");
  }
  return engine::Vector2::zero();
}

// Picks a coordinate around 0, `edge` away from the border, but a large edge cannot shrink the
// range below h / 2 + 1 on either side. With h = 10, edge 2 gives -8 to 8, while edge 8 gives -6
// to 6 rather than -2 to 2.
float RandAxis(int edge, float h) {
  const float e = static_cast<float>(edge);
  return engine::Random::Range(std::min(e - h, -1.0f - h / 2.0f), std::max(h - e, h / 2.0f + 1.0f));
}

// Shifts the centre so that the whole span stays inside the margins. With h = 10, edge 1 and r =
// 2, the centre is held within -7 to 7, so 9 becomes 7 and the result lies between 5 and 9.
float RandAxisInArea(float centre, float r, int edge, float h) {
  const float e = static_cast<float>(edge);
  const float lo = e - h + r;
  const float hi = h - e - r;
  centre = std::max(std::min(centre, hi), lo);  // lo wins when the area does not fit
  return engine::Random::Range(centre - r, centre + r);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Logs and quotes the text as it was passed in, before trimming. Being noreturn, it lets
// StringToBool end without a return value.
[[noreturn]] void Fail(std::string_view value, const char* what) {
  engine::Log::Error(std::string(value));
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(value) + "\"");
}

template <class T>
T ParseNumber(std::string_view value, const char* what) {
  std::string_view s = Trim(value);
  // std::from_chars does not accept a leading plus, so one is dropped. The look at the next
  // character keeps "+-5" from being read as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  T out{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end check rejects trailing text such as "12abc"; ec also covers numbers too large for T.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) Fail(value, what);
  return out;
}

}  // namespace

engine::Vector2 ExtensionsStatic::GetRandPos(int edge) {
  const engine::Vector2 h = HalfExtents();
  const float x = RandAxis(edge, h.x);
  const float y = RandAxis(edge, h.y);
  return {x, y};
}

engine::Vector2 ExtensionsStatic::GetRandPosInArea(engine::Vector2 base_pos, float area, int edge) {
  const engine::Vector2 h = HalfExtents();
  const float r = area / 2.0f;
  const float x = RandAxisInArea(base_pos.x, r, edge, h.x);
  const float y = RandAxisInArea(base_pos.y, r, edge, h.y);
  return {x, y};
}

int ExtensionsStatic::FloatToInt(float value) { return engine::Mathf::RoundToInt(value); }

int ExtensionsStatic::StringToInt(std::string_view value) {
  // Only truly empty text gives 0; a string of spaces is empty after trimming and throws.
  if (value.empty()) return 0;
  return ParseNumber<int>(value, "not a whole number");
}

float ExtensionsStatic::StringToFloat(std::string_view value) {
  if (value.empty()) return 0.0f;
  return ParseNumber<float>(value, "not a number");
}

bool ExtensionsStatic::StringToBool(std::string_view value) {
  if (value.empty()) return false;
  // Spaces and case are ignored, so " TRUE " is true, but "1" throws.
  std::string lower(Trim(value));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  Fail(value, "not true or false");
}

bool ExtensionsStatic::OutCamera(engine::Vector3 pos) {
  if (!ExtensionsProviders::WorldToViewportPoint) {
    if (!warnedNoCamera) {
      warnedNoCamera = true;
      engine::Log::Error("ExtensionsStatic: no main camera; every point counts as on screen");
    }
    return false;
  }
  const engine::Vector3 v = ExtensionsProviders::WorldToViewportPoint(pos);
  // Points exactly on the border count as on screen, and depth is not looked at.
  return v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
}

bool ExtensionsStatic::VectorsApproxEqual(engine::Vector2 a, engine::Vector2 b, float precision) {
  return engine::Vector2::Distance(a, b) <= precision;
}

bool ExtensionsStatic::IsBetween(float number, int min_value, int max_value, bool including) {
  const float lo = static_cast<float>(min_value);
  const float hi = static_cast<float>(max_value);
  return including ? (lo <= number && number <= hi) : (lo < number && number < hi);
}

// Expects an angle between -180 and 180: -10 faces right, but the same direction given as 350 does
// not. Exactly 90 or -90 is not right either.
bool ExtensionsStatic::IsFacingRight(float angleZ) { return -90.0f < angleZ && angleZ < 90.0f; }

void RegisterExtensionsStaticTypes() {
  engine::RegisterReset([] {
    // Without this, a function installed by one test would still answer in the next.
    ExtensionsProviders::CurMapSize = nullptr;
    ExtensionsProviders::WorldToViewportPoint = nullptr;
    warnedNoArena = false;
    warnedNoCamera = false;
  });
}
