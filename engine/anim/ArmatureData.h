#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// One frame of a flipbook animation: how long it shows and the events
// authored on it (raised as "frameEvent" when the playhead enters the frame).
struct ArmatureFrame {
  float duration = 0.0f;
  std::vector<std::string> events;
};

// A named animation: frames in order and how often it plays by default
// (0 = loops forever).
struct ArmatureAnimationData {
  std::string name;
  std::vector<ArmatureFrame> frames;
  int playTimes = 1;

  float Duration() const;
};

// A skeleton's authored data: its animations in list order and the textures
// of its atlas. Shared between every character built from it.
class ArmatureData {
 public:
  explicit ArmatureData(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Adds or replaces the animation of that name.
  ArmatureAnimationData& AddAnimation(ArmatureAnimationData animation);
  const ArmatureAnimationData* FindAnimation(const std::string& name) const;
  const std::vector<ArmatureAnimationData>& animations() const { return animations_; }
  std::vector<std::string> animationNames() const;

  void AddTexture(std::shared_ptr<Texture> texture) { textures_.push_back(std::move(texture)); }
  const std::vector<std::shared_ptr<Texture>>& textures() const { return textures_; }

 private:
  std::string name_;
  std::vector<ArmatureAnimationData> animations_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
