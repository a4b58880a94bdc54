#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/tween/Ease.h"

namespace engine {

struct Vector3;
struct Color;

// How a looping tween goes on after each leg (one loop is one leg).
enum class LoopType {
  Restart,      // every leg runs from the start value to the end value
  Yoyo,         // legs alternate forward and backward
  Incremental,  // every leg adds the whole change once more
};

// Handle to a running tween. Cheap to copy; every call on a handle whose
// tween is gone (finished, killed, target destroyed) does nothing. Setters
// return the handle so they chain:
//   DOLocalMove(t, end, 0.2f).SetEase(Ease::OutExpo).OnComplete(next);
class Tween {
 public:
  Tween() = default;

  // The tween still exists (not killed, and not finished with auto-kill).
  bool IsActive() const;
  // Active, started or waiting out its delay, and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;

  Tween& SetEase(Ease ease);
  // `loops` legs in all; -1 loops forever. 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds before the tween starts (its start callback and start value come after).
  Tween& SetDelay(float seconds);
  // true: real time, unaffected by the time scale; false (default): game time.
  Tween& SetUpdate(bool realTime);
  // true (default): the tween is discarded when it completes.
  Tween& SetAutoKill(bool autoKill);
  // Key for killing by target (conveniences set it to the tweened object).
  Tween& SetTarget(const void* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Turns the tween around: the value given at creation becomes the start,
  // the current value the end; the target jumps to the start now.
  Tween& From();
  // Tweens from `value` to the end value given at creation; the target jumps there now.
  Tween& From(float value);
  Tween& From(const Vector3& value);
  Tween& From(const Color& value);

  // Discards the tween; with `complete`, first jumps to its end and calls its
  // completion callback.
  void Kill(bool complete = false);
  // Jumps to the end now (completion callback, then auto-kill).
  void Complete();
  // Plays a kept (non-auto-killed) tween again from its start, delay included.
  void Restart();

  friend bool operator==(const Tween& a, const Tween& b) = default;

 private:
  friend class Tweens;
  Tween(uint32_t index, uint64_t serial) : index_(index), serial_(serial) {}
  Tween& SetFromValue(const std::type_info& type, const void* value);
  uint32_t index_ = 0;
  uint64_t serial_ = 0;  // 0: no tween
};

}  // namespace engine
