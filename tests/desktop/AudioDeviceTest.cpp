/*
 * Runs the desktop audio output against SDL's dummy driver and against a driver name that does not
 * exist. The mixer is built first and handed to the device, which makes it active on a successful
 * open and leaves it inactive after a close or a failed open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "desktop/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Log.h"

namespace {
using namespace engine;

TEST(AudioDevice, ThePulledMixerPlaysASoundToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer;
  desktop::AudioDevice device(mixer);
  ASSERT_TRUE(device.Open()) << SDL_GetError();
  EXPECT_TRUE(mixer.active());
  EXPECT_GT(device.rate(), 0);
  const auto voice = mixer.NewVoice();
  mixer.Play(voice, AudioClip::FromSamples("tick", Mixer::kRate, 1, std::vector<int16_t>(2400, 1000)), {});
  // Only the device's thread mixes here: the end is reported once it has pulled.
  std::vector<Mixer::VoiceId> finished;
  // Waits at most 500 x 10 ms, five seconds, so a device that never pulls fails the comparison
  // below instead of hanging.
  for (int i = 0; i < 500 && finished.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    finished = mixer.TakeFinished();
  }
  EXPECT_EQ(finished, std::vector<Mixer::VoiceId>{voice});
  device.Close();
  EXPECT_FALSE(device.isOpen());
  EXPECT_FALSE(mixer.active());
}

TEST(AudioDevice, NoDeviceIsSilenceAndOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  Mixer mixer;
  desktop::AudioDevice device(mixer);
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.isOpen());
  EXPECT_FALSE(mixer.active());
  EXPECT_TRUE(log.Contains("No audio device"));
  // The variable belongs to the whole process, so the bad name would otherwise reach later tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
