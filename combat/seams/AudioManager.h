#pragma once

#include <memory>
#include <vector>

#include "combat/seams/UnitHitSoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// STAND-IN for the sound mixer: records the non-positional sounds queued and
// the units' hit sounds asked for; it keeps the hit-sound clip sets.
class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  struct QueuedSound {
    std::shared_ptr<engine::AudioClip> clip;
    float volume_mod = 0;
    float pitch_rand = 0;
    bool always_play = false;
  };
  struct HitSound {
    UnitHitSoundType soundType;
    engine::Vector2 pos;
    float volume_mod;
    float pitch_rand;
    bool always_play;
    Clip clip;
    bool is_player;
  };

  static AudioManager* Instance();
  static void ClearInstance();

  // A sound without a clip is refused, as the mixer does.
  void Play2D(std::shared_ptr<engine::AudioClip> clip, float volume_mod, float pitch_rand, bool always_play);
  void PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                        bool always_play, Clip clip, bool is_player);

  std::vector<Clip> crit_sounds, hurt_sounds, player_hurt_sounds, burn_sounds, dodge_sounds;

  std::vector<QueuedSound> played;
  std::vector<HitSound> PlayedHitSounds;
};
