/*
 * Makes the move, rotate, scale and shake tweens of a transform. The public functions only pick a
 * property and an end value; Vector, Axis, Rotation and Shake wrap a Handle in a getter, a setter
 * and a liveness check and hand these to Tweens under Key. Nothing is read from the transform
 * here: the start value is taken when the tween starts, after its delay.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Every getter and setter goes through the handle, and runs only after the
// tween has checked that the transform still exists.
struct Handle {
  Ref<Transform> ref;
  // Dereferences without a check, so new code must test alive() first, as StepState, CompleteState
  // and From() do before they touch the body.
  Transform& operator*() const { return *ref.get(); }
  bool alive() const { return static_cast<bool>(ref); }
};

// DOKill passes the address of an Object, and Tweens compares bare addresses. The cast to the base
// makes both sides the same pointer even if the base does not sit at the start of Transform.
const void* Key(Transform& t) { return static_cast<const Object*>(&t); }

// Each lambda holds its own copy of the handle and of get or set, as they outlive this call.
template <class Get, class Set>
Tween Vector(Transform& t, Vector3 end, float duration, Get get, Set set) {
  Handle h{Ref<Transform>(&t)};
  return Tweens::To<Vector3>([h, get] { return get(*h); }, [h, set](const Vector3& v) { set(*h, v); }, end, duration,
                             Key(t), [h] { return h.alive(); });
}

// The local and world accessors share one signature, so Vector and Axis can take either pair.
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
Vector3 Position(const Transform& t) { return t.position(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
void SetPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }

// One axis of a vector property; the other two are read afresh at every write.
template <class Get, class Set>
Tween Axis(Transform& t, int axis, float end, float duration, Get get, Set set) {
  Handle h{Ref<Transform>(&t)};
  return Tweens::To<float>([h, get, axis] { return get(*h)[axis]; },
                           [h, get, set, axis](const float& x) {
                             // Starting from the current vector lets DOMoveX and DOMoveY run
                             // together on one transform without undoing each other's writes.
                             Vector3 v = get(*h);
                             v[axis] = x;
                             set(*h, v);
                           },
                           end, duration, Key(t), [h] { return h.alive(); });
}

// A rotation tween keeps its own angle, so incremental loops and turns
// beyond 360 degrees add up although the transform reads back in [0, 360).
class RotationTween : public PropertyTween<float> {
 public:
  RotationTween(Getter getter, Setter setter, float end, AliveCheck alive, RotateMode mode)
      : PropertyTween<float>(std::move(getter), std::move(setter), end, std::move(alive)), mode_(mode) {}

 protected:
  // Capture calls this with the angle read at the start, and the change is worked out from the
  // result. From 350 to 10, Fast ends at 370 (20 degrees forward), FastBeyond360 at 10 (340
  // degrees back) and LocalAxisAdd at 360 (10 more).
  float ResolveEnd(const float& start, const float& end) const override {
    switch (mode_) {
      case RotateMode::Fast: return start + Mathf::DeltaAngle(start, end);
      case RotateMode::FastBeyond360: return end;
      case RotateMode::LocalAxisAdd: return start + end;
    }
    // Reached only by a value outside the enum; the end is then taken as given.
    return end;
  }

 private:
  // The base class calls ResolveEnd from Capture, not from its constructor, so this is set by the
  // time it is read.
  RotateMode mode_;
};

Tween Rotation(Transform& t, float end, float duration, RotateMode mode, bool local) {
  Handle h{Ref<Transform>(&t)};
  // Getter and setter must agree on `local`: a start read in one space and written in the other
  // would make the transform jump.
  auto get = [h, local] { return local ? (*h).localEulerZ() : (*h).rotation(); };
  auto set = [h, local](const float& degrees) {
    if (local)
      (*h).SetLocalEulerZ(degrees);
    else
      (*h).SetRotation(degrees);
  };
  return Tweens::Play(std::make_unique<RotationTween>(
                          get, set, end, [h] { return h.alive(); }, mode),
                      duration, Key(t));
}

Tween Shake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
            bool scale) {
  Handle h{Ref<Transform>(&t)};
  auto get = [h, scale] { return scale ? (*h).localScale() : (*h).localPosition(); };
  auto set = [h, scale](const Vector3& v) {
    if (scale)
      (*h).SetLocalScale(v);
    else
      (*h).SetLocalPosition(v);
  };
  // The duration goes in twice: ShakeTween needs it for the number of offsets, Tweens for the
  // timing. Both must be the same, or vibrato would no longer count offsets per second.
  return Tweens::Play(std::make_unique<ShakeTween>(get, set, duration, strength, vibrato, randomness, snapping, fadeOut,
                                                   [h] { return h.alive(); }),
                      duration, Key(t));
}

}  // namespace

Tween DOMove(Transform& t, Vector3 end, float duration) { return Vector(t, end, duration, Position, SetPosition); }
// The axis numbers 0, 1 and 2 index the vector's x, y and z.
Tween DOMoveX(Transform& t, float end, float duration) { return Axis(t, 0, end, duration, Position, SetPosition); }
Tween DOMoveY(Transform& t, float end, float duration) { return Axis(t, 1, end, duration, Position, SetPosition); }
Tween DOMoveZ(Transform& t, float end, float duration) { return Axis(t, 2, end, duration, Position, SetPosition); }

Tween DOLocalMove(Transform& t, Vector3 end, float duration) {
  return Vector(t, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
  return Axis(t, 0, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
  return Axis(t, 1, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
  return Axis(t, 2, end, duration, LocalPosition, SetLocalPosition);
}

Tween DORotate(Transform& t, Vector3 angles, float duration, RotateMode mode) {
  return Rotation(t, angles.z, duration, mode, false);
}
Tween DOLocalRotate(Transform& t, Vector3 angles, float duration, RotateMode mode) {
  return Rotation(t, angles.z, duration, mode, true);
}

Tween DOScale(Transform& t, Vector3 end, float duration) {
  return Vector(
      t, end, duration, [](const Transform& x) { return x.localScale(); },
      [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}
Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  // The z strength has no effect, since ShakeTween offsets x and y only.
  return Shake(t, duration, {strength, strength, strength}, vibrato, randomness, snapping, fadeOut, false);
}
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, snapping, fadeOut, false);
}
// Snapping stays off, as it would round the scale to whole numbers: 1.3 would be written as 1. The
// x and y offsets differ, so the shape stretches instead of growing evenly.
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, {strength, strength, strength}, vibrato, randomness, false, fadeOut, true);
}

}  // namespace engine
