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

  // One positional sound asked for through Play.
  struct Sound {
    Clip clip;
    engine::Vector2 pos;
    float volume_mod;
    float pitch_rand;
    bool always_play;
  };

  std::vector<Clip> crit_sounds, hurt_sounds, player_hurt_sounds, burn_sounds, dodge_sounds;
  std::vector<HitSound> PlayedHitSounds;
  // Bounded: a long headless run asks for thousands of sounds.
  std::vector<Sound> PlayedSounds;

  // The mixer of the loaded scenes, found on first use and kept while alive.
  static AudioManager* Instance();

  // Queues a positional sound at `pos`.
  void Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play);
  void PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                        bool always_play, Clip clip, bool is_player);
};
