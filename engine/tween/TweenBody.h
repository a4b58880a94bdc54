#pragma once

#include <typeinfo>

namespace engine {

// What a tween moves: a property between two values, a shake, a text reveal.
// The tween itself (Tween/Tweens) owns the timing: delay, loops, easing,
// callbacks; the body only reads and writes its target.
class TweenBody {
 public:
  virtual ~TweenBody() = default;

  // False once the tweened object is gone: the tween is then dropped silently.
  virtual bool Alive() const { return true; }
  // Called when the tween starts, after its delay: read the start value.
  virtual void Capture() = 0;
  // Write the value at eased progress `t` of a leg; `cycles` whole changes
  // are added before it (incremental loops).
  virtual void Apply(int cycles, float t) = 0;
  // Offsets (shakes) apply after every plain tween of the frame, on top of
  // what those wrote, so a shake and a tween of the same value combine.
  virtual bool IsOffset() const { return false; }
  // Turn a tween to a value into a tween from that value to the current one,
  // jumping to it now. False when the body has no such notion.
  virtual bool MakeFrom() { return false; }
  // The same with an explicit start value of type `type` (tween to the end
  // value given at creation). False when the type does not fit.
  virtual bool MakeFrom(const std::type_info& type, const void* value) {
    (void)type;
    (void)value;
    return false;
  }
};

}  // namespace engine
