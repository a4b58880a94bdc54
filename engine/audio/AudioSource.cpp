#include "engine/audio/AudioSource.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioSource::Play() {
  playing_ = clip_ != nullptr;
  if (playing_) ++plays_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  (void)volumeScale;
  if (!clip) return;
  lastOneShot_ = std::move(clip);
  ++oneShots_;
}

void AudioSource::OnEnable() {
  SetVolume(volume_);
  SetSpatialBlend(spatialBlend_);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { playing_ = false; }

void RegisterAudioSourceTypes() { ARENA_REGISTER_TYPE(AudioSource, AudioSource::DescribeFields(b)); }

}  // namespace engine
