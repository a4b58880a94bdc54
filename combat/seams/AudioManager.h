#pragma once

#include <memory>
#include <vector>

#include "combat/seams/UnitHitSoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// SEAM: stand-in for the game scene's sound mixer, until the mixer lands.
// It keeps the hit-sound clip sets and writes down each hit sound asked for
// instead of queuing it on a source.
class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  struct HitSound {
    UnitHitSoundType soundType;
    engine::Vector2 pos;
    float volume_mod;
    float pitch_rand;
    bool always_play;
    Clip clip;
    bool is_player;
  };

  std::vector<Clip> crit_sounds, hurt_sounds, player_hurt_sounds, burn_sounds, dodge_sounds;
  std::vector<HitSound> PlayedHitSounds;

  // The mixer of the loaded scenes, found on first use and kept while alive.
  static AudioManager* Instance();

  void PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                        bool always_play, Clip clip, bool is_player);
};
