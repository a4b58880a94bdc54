#include "combat/seams/AudioManager.h"

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

ARENA_REGISTER_TYPE(AudioManager);

namespace {
engine::Ref<AudioManager> s_instance;
engine::ResetRegistrar resetAudioManager([] { s_instance = nullptr; });
}  // namespace

AudioManager* AudioManager::Instance() {
  if (!s_instance) s_instance = engine::FindObjectOfType<AudioManager>();
  return s_instance.get();
}

void AudioManager::PlayUnitHitSound(UnitHitSoundType soundType, engine::Vector2 pos, float volume_mod,
                                    float pitch_rand, bool always_play, Clip clip, bool is_player) {
  PlayedHitSounds.push_back({soundType, pos, volume_mod, pitch_rand, always_play, std::move(clip), is_player});
}

void AudioManager::Play(Clip clip, engine::Vector2 pos, float volume_mod, float pitch_rand, bool always_play) {
  if (PlayedSounds.size() >= 4096) PlayedSounds.erase(PlayedSounds.begin(), PlayedSounds.begin() + 2048);
  PlayedSounds.push_back({std::move(clip), pos, volume_mod, pitch_rand, always_play});
}
