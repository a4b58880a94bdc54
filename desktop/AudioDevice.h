#pragma once

#include <SDL.h>

#include "engine/audio/Mixer.h"

namespace desktop {

// The sound card, pulling 48 kHz stereo from a mixer on SDL's audio thread.
// The callback only mixes: it reaches no engine object. Without a device
// the game runs silent after one log line.
class AudioDevice {
 public:
  explicit AudioDevice(engine::Mixer& mixer = engine::Mixer::Shared());
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the default output and starts it; false (logged) when there is none.
  bool Open();
  // Stops the callback, then lets the mixer go quiet.
  void Close();
  bool isOpen() const { return device_ != 0; }
  // Silence while the window is in the background; voices keep their place.
  void SetFocus(bool focused);
  // What the driver granted (SDL converts to it from the mixer's format).
  int rate() const { return rate_; }

 private:
  static void SDLCALL Pull(void* self, Uint8* stream, int bytes);

  engine::Mixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool ownsSubsystem_ = false;
  int rate_ = 0;
};

}  // namespace desktop
