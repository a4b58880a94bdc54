/*
 * Looks up the handle's TweenState through Tweens::Find on every call, and does nothing when the
 * slot has been killed or reused under another serial. The setters write straight into that state,
 * From() goes on to the body, and Kill, Complete and Restart are passed to Tweens. SetDelay,
 * OnStart and From() matter only before the tween has started.
 */
#include "engine/tween/Tween.h"

#include "engine/io/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {

bool Tween::IsActive() const { return Tweens::Find(*this) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenState* s = Tweens::Find(*this);
  return s && !s->complete;
}

// With auto-kill on, this is true just while the completion callback runs; afterwards Find returns
// null.
bool Tween::IsComplete() const {
  const TweenState* s = Tweens::Find(*this);
  return s && s->complete;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* s = Tweens::Find(*this)) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenState* s = Tweens::Find(*this)) {
    // Stores any negative number as -1 and 0 as 1, so loops is never 0.
    s->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenState* s = Tweens::Find(*this); s && !s->started) {
    // delayLeft counts down while delay is kept for Restart. Calling this during the wait begins
    // the wait again in full.
    s->delay = seconds > 0.0f ? seconds : 0.0f;
    s->delayLeft = s->delay;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (TweenState* s = Tweens::Find(*this)) s->realTime = realTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  // Read after the completion callback, which can therefore still decide to keep the tween.
  if (TweenState* s = Tweens::Find(*this)) s->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (TweenState* s = Tweens::Find(*this)) s->target = target;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenState* s = Tweens::Find(*this)) s->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenState* s = Tweens::Find(*this)) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::From() {
  TweenState* s = Tweens::Find(*this);
  if (!s) return *this;
  // The order matters: MakeFrom() calls the getter and setter at once, so Alive() has to be tested
  // before it.
  if (s->started || !s->body->Alive() || !s->body->MakeFrom())
    Log::Warning("Tween: From() ignored (tween already started or not a value tween)");
  return *this;
}

Tween& Tween::SetFromValue(const std::type_info& type, const void* value) {
  TweenState* s = Tweens::Find(*this);
  if (!s) return *this;
  // The body compares `type` with its own value type before it casts `value`, so From(float) on a
  // colour tween only logs the warning.
  if (s->started || !s->body->Alive() || !s->body->MakeFrom(type, value))
    Log::Warning("Tween: From(value) ignored (tween already started or value of another type)");
  return *this;
}

// The pointer to the argument is good for this call only; PropertyTween copies the value at once.
Tween& Tween::From(float value) { return SetFromValue(typeid(float), &value); }
Tween& Tween::From(const Vector3& value) { return SetFromValue(typeid(Vector3), &value); }
Tween& Tween::From(const Color& value) { return SetFromValue(typeid(Color), &value); }

void Tween::Kill(bool complete) {
  if (TweenState* s = Tweens::Find(*this)) Tweens::KillState(*s, complete);
}

void Tween::Complete() {
  if (TweenState* s = Tweens::Find(*this)) Tweens::CompleteState(*s);
}

void Tween::Restart() {
  if (TweenState* s = Tweens::Find(*this)) Tweens::RestartState(*s);
}

}  // namespace engine
