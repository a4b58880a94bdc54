/*
 * Queues gameplay sounds and starts at most one per update on a fixed set of pooled sources, with
 * a separate source for sounds that must start at once. A request passes through the enqueue
 * check, waits in the queue, then takes the front free source. That source moves to a list of
 * holds sorted by end time and returns to the free queue when its hold runs out. The free queue,
 * the holds and the sound queue are shared by these steps, and the pool must be built before a
 * queued sound can start.
 */
#include "combat/audio/AudioManager.h"

#include <algorithm>
#include <string>

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"

// A pooled source is either free or held, so kPoolSize entries are enough for both lists. The
// sound queue can outgrow its reserve, because always_play ignores the limit.
AudioManager::AudioManager() {
  m_PlayersAudioSource.reserve(kPoolSize);
  m_SoundsToPlay.reserve(MAX_SOUNDS);
  holds_.reserve(kPoolSize);
  pool_.reserve(kPoolSize);
}

AudioManager* AudioManager::Instance() { return SceneSingleton<AudioManager>::Get(); }
void AudioManager::SetInstance(AudioManager* mixer) { SceneSingleton<AudioManager>::Set(mixer); }
void AudioManager::ClearInstance() { SceneSingleton<AudioManager>::Clear(); }

void AudioManager::Start() {
  TickableBase::Start();
  BuildPool();
}

// Compares with the cached value, which needs no scene search, and clears it only if it is this
// mixer, so another mixer set meanwhile stays cached.
void AudioManager::OnDestroy() {
  if (SceneSingleton<AudioManager>::Cached() == this) ClearInstance();
  TickableBase::OnDestroy();
}

// Reached from Start and from a one-shot that may come earlier; the flag makes the second call do
// nothing, so the pool is never doubled.
void AudioManager::BuildPool() {
  if (built_) return;
  built_ = true;
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->SetPlayOnAwake(false);
  audioSource->SetLoop(false);
  if (!audioSourceTemplate)
    engine::Log::Warning("AudioManager \"" + gameObject()->name() +
                         "\": audioSourceTemplate is not set; the pool uses plain sources");
  for (int i = 0; i < kPoolSize; ++i) {
    engine::AudioSource* source = nullptr;
    if (audioSourceTemplate) {
      engine::GameObject* copy = engine::Instantiate(audioSourceTemplate->gameObject(), transform());
      copy->SetActive(true);
      source = copy->GetComponent<engine::AudioSource>();
    } else {
      source = engine::GameObject::Create("Source", transform())->AddComponent<engine::AudioSource>();
    }
    source->SetPlayOnAwake(false);
    pool_.push_back(source);
    // Each source goes in two lists: pool_ keeps all of them for good, while this queue holds only
    // those free to play.
    m_PlayersAudioSource.push_back(source);
  }
}

void AudioManager::Enqueue(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play,
                           bool is2D) {
  // A missing clip is refused even with always_play. Otherwise the limit counts waiting sounds
  // only: with 32 queued, the next ordinary sound is dropped and an always_play one becomes the
  // 33rd.
  if (!clip || (!always_play && m_SoundsToPlay.size() >= static_cast<std::size_t>(MAX_SOUNDS))) {
    ++dropped_;
    return;
  }
  m_SoundsToPlay.push_back(SoundsToPlay(std::move(clip), volume_mod, pitch_rand, pos, is2D));
}

void AudioManager::Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play) {
  Enqueue(std::move(clip), pos, volume_mod, pitch_rand, always_play, false);
}

void AudioManager::Play2D(Clip clip, float volume_mod, float pitch_rand, bool always_play) {
  Enqueue(std::move(clip), {0.0f, 0.0f}, volume_mod, pitch_rand, always_play, true);
}

const std::vector<AudioManager::Clip>& AudioManager::SetOf(UnitHitSoundType soundType, bool is_player) const {
  switch (soundType) {
    case UnitHitSoundType::CRIT: return crit_sounds;
    case UnitHitSoundType::HURT: return is_player ? player_hurt_sounds : hurt_sounds;
    case UnitHitSoundType::BURN: return burn_sounds;
    default: return dodge_sounds;
  }
}

// CUSTOM skips the set lookup and plays the clip passed in; for the other kinds that argument is
// overwritten by a random pick.
void AudioManager::PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                                    bool always_play, Clip clip, bool is_player) {
  const bool fromSet = soundType == UnitHitSoundType::CRIT || soundType == UnitHitSoundType::HURT ||
                       soundType == UnitHitSoundType::BURN || soundType == UnitHitSoundType::DODGE;
  if (fromSet) {
    const std::vector<Clip>& set = SetOf(soundType, is_player);
    if (set.empty()) {
      static constexpr const char* kNames[] = {"crit_sounds", "hurt_sounds", "burn_sounds", "dodge_sounds",
                                               "player_hurt_sounds"};
      // Index into kNames and bit number in the log mask. HURT is 1 for an enemy but 4 for the
      // player, so each set gets its own single warning. CUSTOM, also 4, never gets here.
      const int which = soundType == UnitHitSoundType::HURT && is_player ? 4 : static_cast<int>(soundType);
      if (!(loggedEmptySets_ & (1u << which))) {
        loggedEmptySets_ |= 1u << which;
        engine::Log::Warning("AudioManager \"" + gameObject()->name() + "\": " + kNames[which] +
                             " is empty; those hits play no sound");
      }
      ++dropped_;
      return;
    }
    clip = set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
  }
  Play(std::move(clip), pos, volume_mod, pitch_rand, always_play);
}

void AudioManager::PlayBuyOnShot(float volume) { PlayClipOnShot(BuySound, volume); }

void AudioManager::PlayClipOnShot(Clip clip, float volume) {
  BuildPool();
  if (audioSource) audioSource->PlayOneShot(std::move(clip), volume);
}

// Holds are sorted by end time, so the scan stops at the first one still running. A source
// destroyed while held is dropped from the list without going back to the free queue.
void AudioManager::ReturnHeldSources() {
  const double now = engine::Time::timeAsDouble();
  std::size_t ended = 0;
  while (ended < holds_.size() && holds_[ended].until <= now) {
    if (holds_[ended].source) m_PlayersAudioSource.push_back(holds_[ended].source);
    ++ended;
  }
  if (ended > 0) holds_.erase(holds_.begin(), holds_.begin() + static_cast<std::ptrdiff_t>(ended));
}

// Ended holds are returned first so that a source freed this frame can play this frame. When no
// source is free the sound stays queued and is not counted as dropped.
void AudioManager::OnUpdate() {
  ReturnHeldSources();
  // A pooled source destroyed from outside is skipped for good.
  while (!m_PlayersAudioSource.empty() && !m_PlayersAudioSource.front()) m_PlayersAudioSource.pop_front();
  if (m_SoundsToPlay.empty() || m_PlayersAudioSource.empty()) return;
  // Moved out before the pop, which overwrites the slot with an empty value.
  SoundsToPlay sound = std::move(m_SoundsToPlay.front());
  m_SoundsToPlay.pop_front();
  engine::AudioSource* source = m_PlayersAudioSource.front().get();
  m_PlayersAudioSource.pop_front();
  if (sound.Is2DSound) {
    source->SetSpatialBlend(0.0f);
  } else {
    source->SetSpatialBlend(1.0f);
    source->transform()->SetPosition({sound.Pos.x, sound.Pos.y, 0.0f});
  }
  source->SetClip(sound.Clip);
  source->SetVolume(1.0f + sound.VolumeMod);
  // A PitchRand of 0.1 gives a pitch between 0.9 and 1.1.
  const float pitch = 1.0f + engine::Random::Range(-sound.PitchRand, sound.PitchRand);
  source->SetPitch(pitch);
  source->Play();
  lastStarted_ = source;
  ++started_;
  // Held for pitch x length of game time: a raised pitch keeps the source
  // past the sound's end, a lowered one frees it before (the next cuts it).
  const double until = engine::Time::timeAsDouble() + static_cast<double>(pitch * sound.Clip->length());
  // Finds the first hold ending later than the new one, so equal end times keep their starting
  // order. With holds ending at 1, 2 and 4, a new 2 goes in just before the 4.
  const auto at = std::upper_bound(holds_.begin(), holds_.end(), until,
                                   [](double value, const Hold& hold) { return value < hold.until; });
  holds_.insert(at, Hold{until, source});
}

void RegisterAudioManagerTypes() {
  ARENA_REGISTER_TYPE(AudioManager, ARENA_FIELD(crit_sounds), ARENA_FIELD(hurt_sounds), ARENA_FIELD(player_hurt_sounds),
                      ARENA_FIELD(burn_sounds), ARENA_FIELD(dodge_sounds), ARENA_FIELD(BuySound),
                      ARENA_FIELD(audioSourceTemplate), ARENA_FIELD(audioSource));
  SceneCaches::Register("AudioManager", &AudioManager::ClearInstance);
}
