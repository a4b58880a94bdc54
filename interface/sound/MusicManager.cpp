/*
 * Plays one track at a time from a shuffled queue and lets match state changes fade, pause, stop
 * or restart it. PlayNext takes the front of the queue, refilling it when empty, and books
 * OnTrackFinished, which calls PlayNext again; that loop keeps the music going until a state
 * change cancels the booking. The fades all drive the one source's volume, so each first kills the
 * fade before it.
 */
#include "interface/sound/MusicManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/task/DelayedCalls.h"
#include "engine/tween/PropertyTweens.h"
#include "run_model/events/EventHelper.h"

namespace {
constexpr float kLow = 0.35f;
constexpr float kHigh = 0.7f;
}  // namespace

void MusicManager::Shuffler::Seed(std::uint32_t seed) {
  // Stirred, so the music's order is not the shared generator's first draws.
  state_ = seed * 2654435761u ^ 0x9E3779B9u;
  // The shifts and xors in UpTo map zero to zero, so a zero state would give 0 on every draw.
  if (state_ == 0) state_ = 1;
}

int MusicManager::Shuffler::UpTo(int bound) {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state has already moved, so a draw with bound 0 still advances the sequence. With bound 3
  // the remainder by 4 gives 0 to 3.
  if (bound <= 0) return 0;
  return static_cast<int>(state_ % static_cast<std::uint32_t>(bound + 1));
}

void MusicManager::Start() {
  m_Rand.Seed(static_cast<std::uint32_t>(engine::Random::seed()));
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  token_ = EventHelper::onMatchStateChange.Add(
      [this](MatchState state, bool wasPaused) { OnMatchStateChange(state, wasPaused); });
  listening_ = true;
  PlayNext();
}

void MusicManager::OnDestroy() {
  if (listening_) EventHelper::onMatchStateChange.Remove(token_);
  listening_ = false;
  engine::DelayedCalls::Cancel(this);
}

void MusicManager::Refill() {
  // Never at the end: the table's first track always closes a cycle.
  for (const Clip& clip : MusicTracks) {
    // With tracks A, B, C: A goes in first, B can only land before it (bound 0), and C lands at 0
    // or 1, giving C B A or B C A.
    const int count = static_cast<int>(m_ShuffledTracks.size());
    const int at = count == 0 ? 0 : m_Rand.UpTo(count - 1);
    m_ShuffledTracks.insert(m_ShuffledTracks.begin() + at, clip);
  }
}

void MusicManager::PlayNext() {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  if (m_ShuffledTracks.empty()) Refill();
  if (m_ShuffledTracks.empty()) return;  // no tracks: silence
  Clip next = m_ShuffledTracks.front();
  m_ShuffledTracks.erase(m_ShuffledTracks.begin());
  // The track just ended is skipped, unless it is all there is.
  if (next == source->clip() && !m_ShuffledTracks.empty()) {
    next = m_ShuffledTracks.front();
    m_ShuffledTracks.erase(m_ShuffledTracks.begin());
  }
  if (!next) return;
  source->SetClip(next);
  source->Play();
  FadeIn();
  // A state change can start a track while the last one's call is still pending; without the
  // cancel that call would cut the new track short. A 30 s clip is due after 30.5 s.
  engine::DelayedCalls::Cancel(this, "OnTrackFinished");
  engine::DelayedCalls::Add(this, "OnTrackFinished", next->length() + 0.5f);
}

void MusicManager::OnTrackFinished() { PlayNext(); }

void MusicManager::FadeIn() {
  engine::AudioSource* source = audioSource.get();
  // Each fade ends the one before, so a late pause fade cannot silence a resume.
  engine::DOKill(*source);
  engine::DOFloat(
      *source, [source] { return source->volume(); }, [source](const float& v) { source->SetVolume(v); }, kHigh, 1.0f)
      .From(kLow)
      .SetEase(engine::Ease::Linear);
}

void MusicManager::OnMatchStateChange(MatchState state, bool wasPaused) {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  switch (state) {
    case MatchState::Playing:
      if (!wasPaused) {
        PlayNext();
      } else {
        // A resume may come before the pause fade has ended. The source is then still playing and
        // needs only FadeIn, which kills that fade and its pending Pause.
        if (source->isPaused())
          source->UnPause();
        else if (!source->isPlaying() && source->clip())
          source->Play();
        FadeIn();
      }
      break;
    // The booked OnTrackFinished is kept here, unlike in Shoping, because the same track goes on
    // after the pause.
    case MatchState::Pause: {
      engine::DOKill(*source);
      engine::Ref<engine::AudioSource> held = source;
      engine::DOFloat(
          *source, [source] { return source->volume(); }, [source](const float& v) { source->SetVolume(v); }, 0.0f,
          0.5f)
          .SetUpdate(true)
          .OnComplete([held] {
            if (held) held->Pause();
          });
      break;
    }
    case MatchState::Shoping: {
      engine::DOKill(*source);
      engine::DelayedCalls::Cancel(this, "OnTrackFinished");
      engine::Ref<engine::AudioSource> held = source;
      engine::DOFloat(
          *source, [source] { return source->volume(); }, [source](const float& v) { source->SetVolume(v); }, 0.0f,
          0.5f)
          .SetEase(engine::Ease::Linear)
          .OnComplete([held] {
            if (held) held->Stop();
          });
      break;
    }
    case MatchState::Finish:
      engine::DOKill(*source);
      engine::DelayedCalls::Cancel(this, "OnTrackFinished");
      source->Stop();
      break;
    default: break;
  }
}

void RegisterMusicManagerTypes() {
  ARENA_REGISTER_TYPE(MusicManager, ARENA_FIELD(audioSource), ARENA_FIELD(MusicTracks), ARENA_METHOD(OnTrackFinished));
}
