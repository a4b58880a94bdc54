#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationClipEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
