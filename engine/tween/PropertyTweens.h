#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Tweens of a property of an engine object (a volume, an image's colour, a
// canvas group's alpha, a text). The object is the key for DOKill, and once
// it is destroyed its tweens are dropped without a word.

// Any float through a getter and a setter (volumes, alphas).
Tween DOFloat(Object& owner, std::function<float()> getter, std::function<void(const float&)> setter, float end,
              float duration);
// Any colour property, all four channels.
Tween DOColor(Object& owner, std::function<Color()> getter, std::function<void(const Color&)> setter, Color end,
              float duration);
// The alpha of any colour property; the other channels are left as they are.
Tween DOFade(Object& owner, std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
             float duration);
// Types `text` in over `duration` (default easing, as every tween), keeping
// rich-text tags whole when `richText`; the first character shows once its
// share of the time has passed.
Tween DOText(Object& owner, std::function<void(const std::string&)> setter, std::string text, float duration,
             bool richText = true);

// Kills every tween of `target` (DOKill); with `complete` each jumps to its
// end first and calls its completion callback. Returns how many.
int DOKill(const Object& target, bool complete = false);

}  // namespace engine
