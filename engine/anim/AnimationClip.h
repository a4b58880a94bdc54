#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodArg.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Sprite;

// An authored moment of a clip that calls a method by name on the components
// of the animated object, with no argument or one string, int, float or bool.
struct AnimationClipEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  MethodArg argument;
};

// What a track drives on its child. Position, rotation, scale and colour are
// interpolated between keys; sprite and active hold a key until the next.
enum class AnimationTrackProperty { Sprite, Position, Rotation, Scale, Colour, Active };

struct AnimationKey {
  float time = 0.0f;
  Vector3 vector;                  // position, scale; rotation in x (degrees)
  Color colour = Color::white();   // colour
  bool active = true;              // active
  std::shared_ptr<Sprite> sprite;  // sprite
};

// A property of one object under the animated one, by its path from it
// ("" is the animated object itself). Keys are in time order.
struct AnimationTrack {
  std::string path;
  AnimationTrackProperty property = AnimationTrackProperty::Position;
  std::vector<AnimationKey> keys;

  // The key value at `time` (interpolated or held); keys must not be empty.
  AnimationKey Sample(float time) const;
};

// A state's clip: its length, whether it loops, its events in time order and
// the tracks it drives on named children.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  // "Animations/Hop" reads <data>/Animations/Hop.json once (see data/README.md);
  // null after one log line when the file is missing or does not parse.
  static std::shared_ptr<AnimationClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  void SetLength(float length) { length_ = length; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Keeps the events sorted by time (events at one time keep their order).
  void AddEvent(AnimationClipEvent event);
  const std::vector<AnimationClipEvent>& events() const { return events_; }

  // Keys are sorted by time; a track without keys is dropped.
  void AddTrack(AnimationTrack track);
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

 private:
  friend void from_json(const nlohmann::json& j, AnimationClip& clip);

  std::string name_;
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<AnimationClipEvent> events_;
  std::vector<AnimationTrack> tracks_;
};

// Template fields of type shared_ptr<const AnimationClip> name the clip by path
// (null for none); the non-const kind is read by the generic asset-path reader.
bool ReadTemplateField(const nlohmann::json& j, std::shared_ptr<const AnimationClip>& out);

}  // namespace engine
