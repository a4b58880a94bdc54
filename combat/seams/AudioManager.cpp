// STAND-IN: deleted by the sound mixer's own work.
#include "combat/seams/AudioManager.h"

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

namespace {
// Each record keeps the latest sounds; its room is taken once, so that a
// long run at the cap does not grow it frame after frame.
constexpr std::size_t kKept = 4096;

template <class T>
void Record(std::vector<T>& list, T&& item) {
  if (list.capacity() < kKept) list.reserve(kKept);
  if (list.size() >= kKept) list.erase(list.begin(), list.begin() + kKept / 2);
  list.push_back(std::move(item));
}
}  // namespace

AudioManager* AudioManager::Instance() { return SceneSingleton<AudioManager>::Get(); }
void AudioManager::ClearInstance() { SceneSingleton<AudioManager>::Clear(); }

void AudioManager::Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play) {
  Record(PlayedSounds, Sound{std::move(clip), pos, volume_mod, pitch_rand, always_play});
}

void AudioManager::Play2D(Clip clip, float volume_mod, float pitch_rand, bool always_play) {
  if (!clip) return;
  Record(played, QueuedSound{std::move(clip), volume_mod, pitch_rand, always_play});
}

void AudioManager::PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                                    bool always_play, Clip clip, bool is_player) {
  Record(PlayedHitSounds, HitSound{soundType, pos, volume_mod, pitch_rand, always_play, std::move(clip), is_player});
}

void RegisterAudioManagerTypes() {
  ARENA_REGISTER_TYPE(AudioManager, ARENA_FIELD(crit_sounds), ARENA_FIELD(hurt_sounds), ARENA_FIELD(player_hurt_sounds),
                      ARENA_FIELD(burn_sounds), ARENA_FIELD(dodge_sounds));
  SceneCaches::Register("AudioManager", &AudioManager::ClearInstance);
}

void AudioManager::PlayBuyOnShot(int kind) { buySounds.push_back(kind); }
