/*
 * Capture draws all the random offsets once, and Apply then moves in straight lines from one to
 * the next around base_. Loops and restarts do not capture again, so they replay the same path.
 * Only x and y shake; z passes through from the base.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Random.h"
#include "engine/math/Mathf.h"

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut, AliveCheck alive)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      alive_(std::move(alive)),
      duration_(duration > 0.0f ? duration : 0.0f),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {
  // Room for the offsets now, so a shake that waits out a delay takes none when it starts.
  offsets_.reserve(static_cast<size_t>(std::max(2, static_cast<int>(static_cast<float>(vibrato_) * duration_))));
}

void ShakeTween::Capture() {
  base_ = written_ = getter_();
  // A vibrato of 10 over 0.5 seconds makes 5 offsets. Two is the least, as the last one stays zero
  // and the fade divides by count - 1.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * duration_));
  offsets_.assign(static_cast<size_t>(count), Vector2{});
  constexpr float kDegToRad = 0.0174532924f;
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) angle += 180.0f + Random::Range(-randomness_, randomness_);
    // With 5 offsets the sizes fall 1, 0.75, 0.5, 0.25.
    const float size = fadeOut_ ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
    const double radians = static_cast<double>(angle * kDegToRad);
    offsets_[static_cast<size_t>(i)] = {static_cast<float>(std::cos(radians)) * size * strength_.x,
                                        static_cast<float>(std::sin(radians)) * size * strength_.y};
  }
}

void ShakeTween::Apply(int cycles, float t) {
  (void)cycles;
  const Vector3 now = getter_();
  // A value other than the last one written means something else moved it, and that becomes the
  // new base. This needs the getter to return exactly what the setter was given.
  if (now.x != written_.x || now.y != written_.y || now.z != written_.z) base_ = now;
  if (offsets_.empty() || t >= 1.0f || t <= 0.0f) {
    written_ = base_;
    setter_(base_);
    return;
  }
  const int count = static_cast<int>(offsets_.size());
  const float at = t * static_cast<float>(count);
  // With 5 offsets, t = 0.5 gives at = 2.5: halfway from offset 1 to offset 2. The min keeps the
  // index in range should the product round up to count.
  const int segment = std::min(count - 1, static_cast<int>(at));
  const float k = at - static_cast<float>(segment);
  const Vector2 from = segment == 0 ? Vector2{} : offsets_[static_cast<size_t>(segment - 1)];
  const Vector2 offset = Vector2::LerpUnclamped(from, offsets_[static_cast<size_t>(segment)], k);
  Vector3 value{base_.x + offset.x, base_.y + offset.y, base_.z};
  if (snapping_) value = {Mathf::Round(value.x), Mathf::Round(value.y), value.z};
  written_ = value;
  setter_(value);
}

}  // namespace engine
