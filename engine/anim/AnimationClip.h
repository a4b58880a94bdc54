#pragma once

#include <string>
#include <vector>

#include "engine/core/MethodArg.h"

namespace engine {

// An authored moment of a clip that calls a method by name on the components
// of the animated object, with no argument or one string, int, float or bool.
struct AnimationClipEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  MethodArg argument;
};

// A state's clip: its length, whether it loops, and its events in time order.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  void SetLength(float length) { length_ = length; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Keeps the events sorted by time (events at one time keep their order).
  void AddEvent(AnimationClipEvent event);
  const std::vector<AnimationClipEvent>& events() const { return events_; }

 private:
  std::string name_;
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<AnimationClipEvent> events_;
};

}  // namespace engine
