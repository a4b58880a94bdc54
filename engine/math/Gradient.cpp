/*
 * Evaluates colour ramps from two independent key lists. SetKeys, which both constructors go
 * through, makes the lists non-empty and sorted, and Sample relies on both when Evaluate runs it
 * once for colour and once for alpha.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
  // front() and back() need at least one key, which SetKeys guarantees.
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    // Stops at the first key at or after `t`. With keys at 0, 0.5 and 1, t = 0.75 skips 0.5 and
    // blends from 0.5 to 1 with u = 0.5.
    if (t > next.time) continue;
    if (mode == GradientMode::Fixed) return get(next);
    const Key& prev = keys[i - 1];
    float span = next.time - prev.time;
    // The guard keeps keys that share a time from dividing by zero.
    float u = span > 0.0f ? (t - prev.time) / span : 1.0f;
    return get(prev) + (get(next) - get(prev)) * u;
  }
  // A NaN `t` with a single key gets here, since every comparison above is false.
  return get(keys.back());
}
}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0.0f});
  if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
  // Stable, so keys with equal times keep the caller's order. Such a pair between other keys makes
  // a hard step: the earlier one ends the blend before it, the later one starts the blend after
  // it.
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const GradientColorKey& p, const GradientColorKey& q) { return p.time < q.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const GradientAlphaKey& p, const GradientAlphaKey& q) { return p.time < q.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  // Colour without alpha, with just the operators Sample needs, because alpha has its own keys and
  // times.
  struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  };
  Rgb rgb = Sample<GradientColorKey, Rgb>(colorKeys_, time, mode_, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  float alpha =
      Sample<GradientAlphaKey, float>(alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

bool operator==(const Gradient& p, const Gradient& q) {
  if (p.mode_ != q.mode_ || p.colorKeys_.size() != q.colorKeys_.size() || p.alphaKeys_.size() != q.alphaKeys_.size())
    return false;
  // Colours compare with Color's tolerance, while times must match exactly.
  for (std::size_t i = 0; i < p.colorKeys_.size(); ++i)
    if (p.colorKeys_[i].color != q.colorKeys_[i].color || p.colorKeys_[i].time != q.colorKeys_[i].time) return false;
  for (std::size_t i = 0; i < p.alphaKeys_.size(); ++i)
    if (p.alphaKeys_[i].alpha != q.alphaKeys_[i].alpha || p.alphaKeys_[i].time != q.alphaKeys_[i].time) return false;
  return true;
}

}  // namespace engine
