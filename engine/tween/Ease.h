#pragma once

namespace engine {

// The easing curves the game uses (the standard equations of those names).
enum class Ease {
  Linear,
  OutQuad,  // the default of every tween
  OutQuart,
  OutExpo,
  InCubic,
};

// Eased progress for t in [0, 1]; exactly 0 at 0 and exactly 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
