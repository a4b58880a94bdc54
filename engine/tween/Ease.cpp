/*
 * Turns linear progress into eased progress, pinning t outside 0 to 1 to the ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

float EaseValue(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: {
      float u = 1.0f - t;
      return 1.0f - u * u;
    }
    case Ease::OutQuart: {
      float u = 1.0f - t;
      return 1.0f - u * u * u * u;
    }
    // At t = 1 this formula gives only about 0.999; the early return supplies the exact 1.
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InCubic: return t * t * t;
  }
  return t;
}

}  // namespace engine
