#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How a rotation tween reaches its end angle (about the view axis).
enum class RotateMode {
  Fast,           // the shortest turn to the end angle (default)
  FastBeyond360,  // to the angle as given, whole turns included (0 to 720: two turns)
  LocalAxisAdd,   // by the given angle, added to the current one
};

// Tweens of a transform; the transform is the key for DOKill and its
// destruction drops them silently. Only the z of rotation angles is used
// (the game turns about the view axis only).
Tween DOMove(Transform& t, Vector3 end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);
Tween DORotate(Transform& t, Vector3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // all three axes

// Shakes of the local position and the local scale about their values at the
// start (see ShakeTween); both end where they began.
Tween DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);

}  // namespace engine
