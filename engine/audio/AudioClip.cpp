#include "engine/audio/AudioClip.h"

#include "engine/io/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {
  if (!(length_ >= 0.0f)) {
    Log::Warning("Audio clip \"" + name_ + "\" has no valid length; taken as 0");
    length_ = 0.0f;
  }
}

}  // namespace engine
