#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenBody.h"

namespace engine {

// Shakes a vector value (a position, a scale) about its base value: a zig-zag in the x-y plane through vibrato x
// duration random offsets, each turned by about half a turn (give or take `randomness` degrees) from the last,
// shrinking to nothing with `fadeOut`; it ends back on the base. The base is the value at the start, or whatever else
// wrote the value since the shake's last write (a scale tween running alongside), so a shake rides on top of other
// tweens of the same value. Draws from the shared random generator when it starts.
class ShakeTween : public TweenBody {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;
  using AliveCheck = std::function<bool()>;

  ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
             bool snapping, bool fadeOut, AliveCheck alive = {});

  bool Alive() const override { return !alive_ || alive_(); }
  bool IsOffset() const override { return true; }
  void Capture() override;
  void Apply(int cycles, float t) override;

  int offsetCount() const { return static_cast<int>(offsets_.size()); }

 private:
  Getter getter_;
  Setter setter_;
  AliveCheck alive_;
  float duration_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  bool fadeOut_;
  Vector3 base_{};
  Vector3 written_{};
  std::vector<Vector2> offsets_;  // the last one is zero: back at the start
};

}  // namespace engine
