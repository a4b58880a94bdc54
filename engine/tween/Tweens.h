#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/FrameHooks.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBody.h"

namespace engine {

struct TweenState;

// The tween pool. Every tween is stepped once a frame in the frame loop's
// tween phase: game-time tweens by the scaled frame time (so nothing moves at
// time scale 0), real-time tweens by the unscaled one. Tweens created while
// the pool steps (from a completion callback, say) take their first step in
// the next frame. Shakes step after the plain tweens, on top of what those
// wrote. Steady stepping allocates nothing.
class Tweens {
 public:
  // Starts a tween of `body` over `duration` seconds (default easing out-quadratic).
  static Tween Play(std::unique_ptr<TweenBody> body, float duration, const void* target = nullptr);

  // A value through a getter and a setter, e.g. a volume; `alive` (optional)
  // tells whether the object behind them still exists.
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                  const void* target = nullptr, std::function<bool()> alive = {}) {
    return Play(std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), end, std::move(alive)),
                duration, target);
  }

  // Kills every tween of `target`; with `complete` each first jumps to its end
  // and calls its completion callback. Returns how many were killed.
  static int Kill(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Tweens of `target` still active (playing, waiting or kept complete), not
  // counting those whose object is gone.
  static int ActiveCount(const void* target);
  static int ActiveCount();

  // One frame of stepping; the frame loop calls it from the tween phase.
  static void Step(const FrameTimes& times);

 private:
  friend class Tween;
  static TweenState* Find(const Tween& handle);
  static void KillState(TweenState& state, bool complete);
  static void CompleteState(TweenState& state);
  static void StartState(TweenState& state);
  static void RestartState(TweenState& state);
  static void StepState(TweenState& state, const FrameTimes& times);
};

}  // namespace engine
