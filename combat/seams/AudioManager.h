#pragma once

#include <memory>
#include <vector>

#include "combat/seams/UnitHitSoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// STAND-IN for the game scene's sound mixer, until the mixer lands. It keeps
// the hit-sound clip sets and writes down each sound asked for instead of
// queuing it on a source.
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
  // A positional sound asked for through Play.
  struct Sound {
    Clip clip;
    engine::Vector2 pos;
    float volume_mod;
    float pitch_rand;
    bool always_play;
  };
  struct QueuedSound {
    Clip clip;
    float volume_mod = 0;
    float pitch_rand = 0;
    bool always_play = false;
  };

  std::vector<Clip> crit_sounds, hurt_sounds, player_hurt_sounds, burn_sounds, dodge_sounds;
  // Bounded to the latest few thousand: a long headless run asks for many more.
  std::vector<HitSound> PlayedHitSounds;
  std::vector<Sound> PlayedSounds;
  std::vector<QueuedSound> played;
  std::vector<int> buySounds;  // the shop's purchase and reroll sound, by its argument

  // The mixer of the loaded scenes, found on first use and kept while alive.
  static AudioManager* Instance();
  static void ClearInstance();

  // Queues a positional sound at `pos`.
  void Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play);
  // A sound without a clip is refused, as the mixer does.
  void Play2D(Clip clip, float volume_mod, float pitch_rand, bool always_play);
  void PlayBuyOnShot(int kind);
  void PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                        bool always_play, Clip clip, bool is_player);
};
