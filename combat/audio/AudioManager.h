#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "combat/audio/UnitHitSoundType.h"
#include "combat/base/ReuseQueue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "run_model/tick/TickableBase.h"

// The game scene's sound-effect mixer. Gameplay sounds wait in a queue and
// start one a frame on a pool of sources, so a burst of hits never starts
// dozens of sources at once and at most kPoolSize play together.
class AudioManager : public TickableBase {
 public:
  TICKABLE_HOOKS(AudioManager)
  using Clip = std::shared_ptr<engine::AudioClip>;

  // One waiting sound.
  struct SoundsToPlay {
    std::shared_ptr<engine::AudioClip> Clip;
    float VolumeMod = 0.0f;  // added to 1 to give the volume
    float PitchRand = 0.0f;  // half-width of the pitch spread
    engine::Vector2 Pos{};
    bool Is2DSound = false;
    SoundsToPlay() = default;
    SoundsToPlay(std::shared_ptr<engine::AudioClip> clip, float volumeMod, float pitchRand, engine::Vector2 pos,
                 bool is2D)
        : Clip(std::move(clip)), VolumeMod(volumeMod), PitchRand(pitchRand), Pos(pos), Is2DSound(is2D) {}
  };

  static constexpr int MAX_SOUNDS = 32;
  static constexpr int kPoolSize = 15;

  std::vector<Clip> crit_sounds, hurt_sounds, player_hurt_sounds, burn_sounds, dodge_sounds;
  Clip BuySound;
  // Copied kPoolSize times under the mixer when it first runs.
  engine::Ref<engine::AudioSource> audioSourceTemplate;
  // The source on the mixer's own object, for sounds played at once.
  engine::Ref<engine::AudioSource> audioSource;

  AudioManager();

  // The mixer of the loaded scenes, found on first use and kept while alive.
  static AudioManager* Instance();
  static void SetInstance(AudioManager* mixer);
  static void ClearInstance();

  // Queue a positional sound at `pos`.
  void Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play);
  // Queue a sound heard alike everywhere.
  void Play2D(Clip clip, float volume_mod, float pitch_rand, bool always_play);
  // Picks the clip from the kind's set (`clip` for CUSTOM) and queues it as Play does.
  void PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                        bool always_play, Clip clip, bool is_player);
  // At once on the mixer's own source, outside the queue and the pool.
  void PlayBuyOnShot(float volume);
  void PlayClipOnShot(Clip clip, float volume);

  void OnUpdate() override;

  // What the mixer holds, for the headless counts and tests.
  const ReuseQueue<SoundsToPlay>& QueuedSounds() const { return m_SoundsToPlay; }
  const std::vector<engine::Ref<engine::AudioSource>>& PooledSources() const { return pool_; }
  int FreeSourceCount() const { return static_cast<int>(m_PlayersAudioSource.size()); }
  // The source that started the latest sound; null before the first.
  engine::AudioSource* LastStartedSource() const { return lastStarted_.get(); }
  // Totals since the mixer was made: sounds started on the pool, and sounds
  // refused (no clip, an empty clip set, or the queue full).
  long SoundsStarted() const { return started_; }
  long SoundsDropped() const { return dropped_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Hold {
    double until = 0.0;
    engine::Ref<engine::AudioSource> source;
  };
  void BuildPool();
  void Enqueue(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play, bool is2D);
  void ReturnHeldSources();
  const std::vector<Clip>& SetOf(UnitHitSoundType soundType, bool is_player) const;

  ReuseQueue<engine::Ref<engine::AudioSource>> m_PlayersAudioSource;
  ReuseQueue<SoundsToPlay> m_SoundsToPlay;
  // Held sources in the order their holds end.
  std::vector<Hold> holds_;
  std::vector<engine::Ref<engine::AudioSource>> pool_;
  engine::Ref<engine::AudioSource> lastStarted_;
  long started_ = 0;
  long dropped_ = 0;
  bool built_ = false;
  // Each empty clip set is logged once.
  unsigned loggedEmptySets_ = 0;
};
