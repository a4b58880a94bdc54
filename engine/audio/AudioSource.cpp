/*
 * Keeps each source's play state and mirrors it to the shared mixer while that is active. A source
 * holds the id of its current voice, with 0 meaning none, and its setters send the new numbers to
 * that voice. Once a frame SyncAll carries news both ways: positions go to the mixer, and voices
 * that ran out come back to end their sources.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// NaN fails the first comparison and becomes 0.
float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

LiveComponents<AudioSource>& Live() {
  static LiveComponents<AudioSource> live;
  return live;
}
}  // namespace

VoiceParams AudioSource::voiceParams(float volumeScale) const {
  VoiceParams p;
  // The scale has no upper limit: volume 0.5 with scale 3 gives 1.5.
  p.volume = volume_ * std::max(0.0f, volumeScale);
  p.pitch = pitch_;
  p.loop = loop_;
  p.spatialBlend = spatialBlend_;
  if (Transform* t = transform()) {
    Vector3 at = t->position();
    p.position = {at.x, at.y};
  }
  return p;
}

void AudioSource::SendParams() {
  if (voice_.id != 0 && Mixer::Shared().active()) Mixer::Shared().Update(voice_.id, voiceParams());
}

void AudioSource::SetVolume(float volume) {
  volume_ = Unit(volume);
  SendParams();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  SendParams();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  SendParams();
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = Unit(blend);
  SendParams();
}

void AudioSource::Play() {
  playing_ = clip_ != nullptr;
  paused_ = false;
  if (!playing_) return;
  ++plays_;
  Mixer& mixer = Mixer::Shared();
  if (!mixer.active()) return;
  if (voice_.id != 0) mixer.Stop(voice_.id);
  // A new id for each start: an end already reported for the old voice cannot match it in SyncAll
  // and stop the new sound.
  voice_.id = mixer.NewVoice();
  mixer.Play(voice_.id, clip_, voiceParams());
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  if (voice_.id != 0 && Mixer::Shared().active()) Mixer::Shared().Stop(voice_.id);
  // With the id at 0, later setters send nothing and SyncAll passes over this source.
  voice_.id = 0;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (voice_.id != 0 && Mixer::Shared().active()) Mixer::Shared().Pause(voice_.id);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  if (voice_.id != 0 && Mixer::Shared().active()) Mixer::Shared().Resume(voice_.id);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (Mixer::Shared().active()) Mixer::Shared().PlayOneShot(clip, voiceParams(volumeScale));
  lastOneShot_ = std::move(clip);
  ++oneShots_;
}

void AudioSource::OnEnable() {
  Live().Add(this, slot_);
  // Template fields are written without the setters, so their values are clamped here, before Play
  // sends them.
  SetVolume(volume_);
  SetSpatialBlend(spatialBlend_);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Live().Remove(this, slot_);
  Stop();
}

void AudioSource::SyncAll() {
  Mixer& mixer = Mixer::Shared();
  if (!mixer.active()) return;
  if (Camera* camera = Camera::main())
    if (Transform* t = camera->transform()) {
      Vector3 at = t->position();
      mixer.SetListener({at.x, at.y});
    }
  // Taken once for all sources, since taking empties the mixer's list.
  const std::vector<Mixer::VoiceId> finished = mixer.TakeFinished();
  Live().ForEach([&](AudioSource& s) {
    if (s.voice_.id == 0) return;
    if (std::find(finished.begin(), finished.end(), s.voice_.id) != finished.end()) {
      s.voice_.id = 0;
      s.playing_ = false;
      s.paused_ = false;
    } else if (s.playing_ && s.spatialBlend_ > 0.0f) {
      // Only playing positional sources are sent again, as a moving object changes nothing else. A
      // paused one catches up in the first pass after UnPause.
      mixer.Update(s.voice_.id, s.voiceParams());
    }
  });
}

void RegisterAudioSourceTypes() {
  RegisterReset([] { Live().Clear(); });
  // Registered once for the process, before any frame runs.
  AddFrameHook(FramePhase::EndOfFrame, [](const FrameTimes&) { AudioSource::SyncAll(); });
  ARENA_REGISTER_TYPE(AudioSource, AudioSource::DescribeFields(b));
}

}  // namespace engine
