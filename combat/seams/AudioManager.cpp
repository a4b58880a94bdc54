// STAND-IN: deleted by the sound mixer's own work.
#include "combat/seams/AudioManager.h"

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/TypeRegistry.h"

AudioManager* AudioManager::Instance() { return SceneSingleton<AudioManager>::Get(); }
void AudioManager::ClearInstance() { SceneSingleton<AudioManager>::Clear(); }

void AudioManager::Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play) {
  if (PlayedSounds.size() >= 4096) PlayedSounds.erase(PlayedSounds.begin(), PlayedSounds.begin() + 2048);
  PlayedSounds.push_back({std::move(clip), pos, volume_mod, pitch_rand, always_play});
}

void AudioManager::Play2D(Clip clip, float volume_mod, float pitch_rand, bool always_play) {
  if (!clip) return;
  played.push_back({std::move(clip), volume_mod, pitch_rand, always_play});
}

void AudioManager::PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod, float pitch_rand,
                                    bool always_play, Clip clip, bool is_player) {
  PlayedHitSounds.push_back({soundType, pos, volume_mod, pitch_rand, always_play, std::move(clip), is_player});
}

void RegisterAudioManagerTypes() {
  ARENA_REGISTER_TYPE(AudioManager, ARENA_FIELD(crit_sounds), ARENA_FIELD(hurt_sounds), ARENA_FIELD(player_hurt_sounds),
                      ARENA_FIELD(burn_sounds), ARENA_FIELD(dodge_sounds));
  SceneCaches::Register("AudioManager", &AudioManager::ClearInstance);
}
