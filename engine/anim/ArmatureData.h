#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class Texture;

// One frame of a flipbook animation: how long it shows, the picture it shows
// and the events authored on it (raised as "frameEvent" when the playhead
// enters the frame).
struct ArmatureFrame {
  ArmatureFrame(float frameDuration = 0.0f, std::vector<std::string> frameEvents = {},
                std::shared_ptr<Sprite> frameSprite = nullptr)
      : duration(frameDuration), events(std::move(frameEvents)), sprite(std::move(frameSprite)) {}

  float duration = 0.0f;
  std::vector<std::string> events;
  std::shared_ptr<Sprite> sprite;
};

// A named animation: frames in order and how often it plays by default
// (0 = loops forever).
struct ArmatureAnimationData {
  std::string name;
  std::vector<ArmatureFrame> frames;
  int playTimes = 1;

  float Duration() const;
  // Whether any frame carries the authored event `event`.
  bool HasEvent(std::string_view event) const;
};

// A skeleton's authored data: its animations in list order and the textures
// of its atlas. Shared between every character built from it.
class ArmatureData {
 public:
  explicit ArmatureData(std::string name = {}) : name_(std::move(name)) {}

  // "Armatures/Burrlet" reads <data>/Armatures/Burrlet.json once, with the
  // sprites and textures it names (see data/README.md); null after one log
  // line when the file is missing or does not parse.
  static std::shared_ptr<ArmatureData> Load(std::string_view path);

  const std::string& name() const { return name_; }

  // Adds or replaces the animation of that name.
  ArmatureAnimationData& AddAnimation(ArmatureAnimationData animation);
  const ArmatureAnimationData* FindAnimation(const std::string& name) const;
  const std::vector<ArmatureAnimationData>& animations() const { return animations_; }
  std::vector<std::string> animationNames() const;

  void AddTexture(std::shared_ptr<Texture> texture) { textures_.push_back(std::move(texture)); }
  const std::vector<std::shared_ptr<Texture>>& textures() const { return textures_; }

 private:
  friend void from_json(const nlohmann::json& j, ArmatureData& data);

  std::string name_;
  std::vector<ArmatureAnimationData> animations_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

// Template fields of this type (ArmatureComponent's "armature") name it by path.
bool ReadTemplateField(const nlohmann::json& j, std::shared_ptr<const ArmatureData>& out);

}  // namespace engine
