#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run_model/base/MatchState.h"
#include "run_model/events/GameEvent.h"

// The background music: the tracks in shuffled cycles, faded in and out with
// the match state.
class MusicManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // A generator of its own: the shuffle never takes a draw from the shared
  // one, so music cannot move a gameplay draw.
  class Shuffler {
   public:
    void Seed(std::uint32_t seed);
    // Uniform in [0, bound]; 0 when bound is 0.
    int UpTo(int bound);

   private:
    std::uint32_t state_ = 1;
  };

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<Clip> MusicTracks;

  // Due clip length + 0.5 s after a track starts, on game time.
  void OnTrackFinished();

  // The tracks still to play in this cycle, first next.
  const std::vector<Clip>& ShuffledTracks() const { return m_ShuffledTracks; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayNext();
  void Refill();
  void FadeIn();
  void OnMatchStateChange(MatchState state, bool wasPaused);

  std::vector<Clip> m_ShuffledTracks;
  Shuffler m_Rand;
  GameEvent<MatchState, bool>::Token token_{};
  bool listening_ = false;
};
