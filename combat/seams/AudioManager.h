#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// STAND-IN for the sound mixer: records the non-positional sounds queued.
class AudioManager : public engine::Component {
 public:
  struct QueuedSound {
    std::shared_ptr<engine::AudioClip> clip;
    float volume_mod = 0;
    float pitch_rand = 0;
    bool always_play = false;
  };

  static AudioManager* Instance();
  static void ClearInstance();

  // A sound without a clip is refused, as the mixer does.
  void Play2D(std::shared_ptr<engine::AudioClip> clip, float volume_mod, float pitch_rand, bool always_play);

  std::vector<QueuedSound> played;
};
