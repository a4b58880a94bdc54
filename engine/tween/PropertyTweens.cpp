/*
 * Builds tweens out of the caller's getters and setters and passes them to Tweens, with the owner
 * as both kill key and liveness check. The number and colour tweens go through Tweens::To; the
 * text one makes its own body for Tweens::Play and, having no start value to read, refuses From().
 */
#include "engine/tween/PropertyTweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TextRevealTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

std::function<bool()> AliveWhile(Object& owner) {
  // Holds a Ref instead of a plain pointer, as the check still runs after the owner is destroyed.
  return [ref = Ref<Object>(&owner)] { return static_cast<bool>(ref); };
}

}  // namespace

Tween DOFloat(Object& owner, std::function<float()> getter, std::function<void(const float&)> setter, float end,
              float duration) {
  return Tweens::To<float>(std::move(getter), std::move(setter), end, duration, &owner, AliveWhile(owner));
}

Tween DOColor(Object& owner, std::function<Color()> getter, std::function<void(const Color&)> setter, Color end,
              float duration) {
  return Tweens::To<Color>(std::move(getter), std::move(setter), end, duration, &owner, AliveWhile(owner));
}

Tween DOFade(Object& owner, std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
             float duration) {
  auto read = [getter] { return getter().a; };
  // Rereads the colour at every write, so other code can change red, green or blue while the fade
  // runs.
  auto write = [getter, setter](const float& a) { setter(getter().WithAlpha(a)); };
  return Tweens::To<float>(std::move(read), std::move(write), alpha, duration, &owner, AliveWhile(owner));
}

Tween DOText(Object& owner, std::function<void(const std::string&)> setter, std::string text, float duration,
             bool richText) {
  return Tweens::Play(
      std::make_unique<TextRevealTween>(std::move(setter), std::move(text), richText, AliveWhile(owner)), duration,
      &owner);
}

int DOKill(const Object& target, bool complete) { return Tweens::Kill(&target, complete); }

}  // namespace engine
