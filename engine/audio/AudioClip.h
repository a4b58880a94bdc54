#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset: its name and length in seconds. The samples come with the
// sound backend.
class AudioClip {
 public:
  AudioClip(std::string name, float length);
  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }

  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace engine
