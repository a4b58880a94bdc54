/*
 * Opens an SDL output that pulls float samples from the mixer on SDL's audio thread, and keeps the
 * mixer's active flag in step with the device. Open and Close may each be called again without
 * harm: a nonzero device_ means open, and ownsSubsystem_ records whether the audio subsystem was
 * started here and so must be quit here.
 */
#include "desktop/AudioDevice.h"

#include <string>

#include "engine/io/Log.h"

namespace desktop {

AudioDevice::AudioDevice(engine::Mixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open() {
  if (device_ != 0) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine::Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game plays silent");
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = engine::Mixer::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = engine::Mixer::kChannels;
  // At 48 kHz, 1024 frames are about 21 ms of sound for each callback.
  want.samples = 1024;
  want.callback = &AudioDevice::Pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts whatever the card takes from our format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    engine::Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game plays silent");
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  rate_ = have.freq;
  mixer_.SetActive(true);
  // SDL opens a device paused, so the callback first runs after this, with the mixer already
  // active.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_ != 0) {
    // Returns once the callback has finished; nothing mixes after this.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.SetActive(false);
    mixer_.StopAll();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

void AudioDevice::SetFocus(bool focused) { mixer_.SetPaused(!focused); }

void SDLCALL AudioDevice::Pull(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * engine::Mixer::kChannels);
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace desktop
