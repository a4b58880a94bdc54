#include "engine/anim/ArmatureData.h"

namespace engine {

float ArmatureAnimationData::Duration() const {
  float total = 0.0f;
  for (const auto& frame : frames) total += frame.duration > 0.0f ? frame.duration : 0.0f;
  return total;
}

ArmatureAnimationData& ArmatureData::AddAnimation(ArmatureAnimationData animation) {
  for (auto& existing : animations_) {
    if (existing.name == animation.name) {
      existing = std::move(animation);
      return existing;
    }
  }
  animations_.push_back(std::move(animation));
  return animations_.back();
}

const ArmatureAnimationData* ArmatureData::FindAnimation(const std::string& name) const {
  for (const auto& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

std::vector<std::string> ArmatureData::animationNames() const {
  std::vector<std::string> names;
  names.reserve(animations_.size());
  for (const auto& animation : animations_) names.push_back(animation.name);
  return names;
}

}  // namespace engine
