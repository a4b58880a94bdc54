#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/render/LiveComponents.h"

namespace engine {

// Plays a clip at a volume and pitch, once or looping; positional when its
// spatial blend is 1. While a sound device feeds on the shared mixer, each
// source plays through a voice of it and stops playing when a non-looping
// clip ends; without one only the state is kept: a source plays from Play
// until Stop.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  // 0: heard everywhere alike; 1: placed at the object.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);

  // Plays the clip from its start (cutting what this source played).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Holds the sound where it is; UnPause goes on from there. Paused is not
  // playing.
  void Pause();
  void UnPause();
  bool isPaused() const { return paused_; }
  // Plays a clip once over whatever the source plays; counted for the mixer
  // and tests.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  int oneShotCount() const { return oneShots_; }
  const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }
  // Times Play started the clip.
  int playCount() const { return plays_; }

  void OnEnable() override;
  void OnDisable() override;

  // What the mixer is told: this source's numbers at its object's place.
  VoiceParams voiceParams(float volumeScale = 1.0f) const;
  // The shared mixer's per-frame pass: moves positional voices with their
  // objects, hears them from the main camera and ends sources whose clip ran out.
  static void SyncAll();

  // Template fields: "clip" is a sound's path. Volume and spatial blend out
  // of 0 ... 1 are clamped when the source is enabled.
  template <class T>
  static void DescribeFields(T& b) {
    b.Field("clip", &AudioSource::clip_);
    b.Field("volume", &AudioSource::volume_);
    b.Field("pitch", &AudioSource::pitch_);
    b.Field("loop", &AudioSource::loop_);
    b.Field("playOnAwake", &AudioSource::playOnAwake_);
    b.Field("spatialBlend", &AudioSource::spatialBlend_);
  }

 private:
  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioClip> lastOneShot_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  // A copy starts without the original's voice.
  struct Voice {
    Mixer::VoiceId id = 0;
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) { return *this; }
  } voice_;
  LiveSlot slot_;
  void SendParams();
  int plays_ = 0;
  int oneShots_ = 0;
};

}  // namespace engine
