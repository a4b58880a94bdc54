/*
 * Plays small made-up clips through the mixer and reads position, loudness and end of a voice from
 * the mixed numbers. The first tests use a Mixer of their own and call Mix by hand, which is what
 * moves time forward for the voices. The fixture tests go through AudioSource and the one shared
 * mixer, where Engine::Step carries changes between the source and its voice. Output is
 * interleaved stereo, so frame i has its left sample at 2 * i and its right one after it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/time/Engine.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

constexpr int kRate = Mixer::kRate;

// `frames` frames of one constant level: the output shows exactly when it sounds.
std::shared_ptr<AudioClip> Level(int frames, int16_t value = 16384, int rate = kRate) {
  // The default 16384 is half of 32768, so a mono voice at full volume is heard as 0.5 on both
  // sides. The expected levels in the tests below start from that 0.5.
  return AudioClip::FromSamples("level", rate, 1, std::vector<int16_t>(static_cast<size_t>(frames), value));
}

// Samples 0, 1, 2, ... : the output tells where in the clip a voice is.
std::shared_ptr<AudioClip> Ramp(int frames) {
  std::vector<int16_t> s(static_cast<size_t>(frames));
  // Sample i holds i, so an output value times 32768 is the place in the clip. `frames` has to
  // stay within the 16-bit range for that to hold.
  for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  return AudioClip::FromSamples("ramp", kRate, 1, std::move(s));
}

std::vector<float> MixFrames(Mixer& m, int frames) {
  // The filler -9 lies outside the normal output range, so samples that Mix failed to write would
  // stand out.
  std::vector<float> out(static_cast<size_t>(frames) * 2, -9.0f);
  m.Mix(out.data(), frames);
  return out;
}

// Output frames that sound before the mixer falls silent.
int SoundingFrames(Mixer& m, int limit) {
  // Counts frames by their left sample, in blocks of 1000. The voice count is looked at after a
  // block has been counted, so the last, partly silent block is included. `limit` ends the loop
  // for a voice that never finishes.
  int sounding = 0;
  for (int done = 0; done < limit; done += 1000) {
    auto out = MixFrames(m, 1000);
    for (int i = 0; i < 1000; ++i)
      if (out[2 * static_cast<size_t>(i)] != 0.0f) ++sounding;
    if (m.voiceCount() == 0) break;
  }
  return sounding;
}

TEST(Mixer, PitchResamplesAndSetsTheLength) {
  struct Case {
    float pitch;
    int clipRate;
    int expectedFrames;
  };
  // The clip has as many frames as its rate, so it lasts one second at pitch 1. The output frames
  // are 48000 / pitch whatever the clip's rate: rate 24000 at pitch 2 gives 24000.
  const Case cases[] = {
      {1.0f, kRate, 48000}, {2.0f, kRate, 24000},  // a 1-s clip at pitch 2 lasts 0.5 s
      {0.5f, kRate, 96000}, {1.0f, 24000, 48000},  // a clip of another rate keeps its length
      {2.0f, 24000, 24000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", rate " << c.clipRate);
    Mixer m;
    m.Play(m.NewVoice(), Level(c.clipRate, 16384, c.clipRate), {.pitch = c.pitch});
    EXPECT_NEAR(SoundingFrames(m, 200000), c.expectedFrames, 1);
  }
}

TEST(Mixer, ResamplingReadsBetweenFrames) {
  struct Case {
    float pitch;
    float frame1, frame3;  // the ramp's value heard at output frames 1 and 3
  };
  const Case cases[] = {{2.0f, 2.0f, 6.0f}, {0.5f, 0.5f, 1.5f}, {1.5f, 1.5f, 4.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    Mixer m;
    m.Play(m.NewVoice(), Ramp(100), {.pitch = c.pitch});
    auto out = MixFrames(m, 4);
    // out[2] is the left sample of frame 1 and out[6] that of frame 3. Frame n reads the clip at n
    // * pitch: at pitch 1.5, frame 1 falls between samples 1 and 2 and gives 1.5, and frame 3
    // gives 4.5.
    EXPECT_NEAR(out[2] * 32768.0f, c.frame1, 1e-3f);
    EXPECT_NEAR(out[6] * 32768.0f, c.frame3, 1e-3f);
  }
}

TEST(Mixer, VolumePanAndDistance) {
  struct Case {
    const char* what;
    VoiceParams params;
    float left, right;
  };
  const float kMax = Mixer::kDefaultMaxDistance;
  // Positional sound is full up to distance 1 and fades in a straight line to nothing at kMax. At
  // (1 + kMax) / 2 half is left, so the near side hears 0.5 * 0.5 = 0.25. The far side is further
  // cut by the sideways offset as a share of kMax. A blend of 0.5 mixes the flat 0.5 with the
  // positional 0 out of reach and gives 0.25.
  const Case cases[] = {
      {"flat at half volume", {.volume = 0.5f}, 0.25f, 0.25f},
      {"flat ignores its place", {.spatialBlend = 0.0f, .position = {kMax, 0}}, 0.5f, 0.5f},
      {"positional at the listener", {.spatialBlend = 1.0f}, 0.5f, 0.5f},
      {"positional halfway to the right",
       {.spatialBlend = 1.0f, .position = {(1.0f + kMax) / 2.0f, 0}},
       0.5f * 0.5f * (1.0f - (1.0f + kMax) / 2.0f / kMax),
       0.25f},
      {"positional halfway to the left",
       {.spatialBlend = 1.0f, .position = {-(1.0f + kMax) / 2.0f, 0}},
       0.25f,
       0.5f * 0.5f * (1.0f - (1.0f + kMax) / 2.0f / kMax)},
      {"positional out of reach", {.spatialBlend = 1.0f, .position = {0, kMax + 1.0f}}, 0.0f, 0.0f},
      {"half positional out of reach", {.spatialBlend = 0.5f, .position = {0, kMax + 1.0f}}, 0.25f, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer m;
    m.Play(m.NewVoice(), Level(100), c.params);
    auto out = MixFrames(m, 1);
    EXPECT_NEAR(out[0], c.left, 1e-5f);
    EXPECT_NEAR(out[1], c.right, 1e-5f);
  }
}

TEST(Mixer, TheListenerMovesTheSoundsAndStereoClipsKeepTheirSides) {
  Mixer m;
  // Distance is measured from the listener and not from the origin: here both stand at x 100, so
  // the sound is at full level.
  m.SetListener({100, 0});
  m.Play(m.NewVoice(), Level(100), {.spatialBlend = 1.0f, .position = {100, 0}});
  auto out = MixFrames(m, 1);
  EXPECT_NEAR(out[0], 0.5f, 1e-5f);

  Mixer s;
  // Four samples are two stereo frames, left 8192 and right -8192. Opposite signs would reveal
  // swapped or blended sides.
  auto stereo = AudioClip::FromSamples("lr", kRate, 2, {8192, -8192, 8192, -8192});
  s.Play(s.NewVoice(), stereo, {});
  auto lr = MixFrames(s, 1);
  EXPECT_FLOAT_EQ(lr[0], 0.25f);
  EXPECT_FLOAT_EQ(lr[1], -0.25f);
}

TEST(Mixer, LoopingGoesRoundAndOnlyNaturalEndsAreReported) {
  Mixer m;
  // The three ids and the one-shot below cover the ways a voice can go: looping on, ending by
  // itself, being stopped, and ending without an id that the caller knows.
  const auto looped = m.NewVoice(), once = m.NewVoice(), stopped = m.NewVoice();
  m.Play(looped, Ramp(10), {.loop = true});
  m.Play(once, Level(5), {});
  m.Play(stopped, Level(1000), {});
  m.PlayOneShot(Level(5), {});
  m.Stop(stopped);
  auto out = MixFrames(m, 25);
  // Frame 23 is frame 3 of the looped ramp; the others ended by then.
  EXPECT_FLOAT_EQ(out[46] * 32768.0f, 3.0f);
  EXPECT_EQ(m.voiceCount(), 1);
  // The stopped voice and the one-shot are gone as well but are not reported. Taking the list
  // empties it, so the next call finds nothing.
  EXPECT_EQ(m.TakeFinished(), std::vector<Mixer::VoiceId>{once});
  EXPECT_TRUE(m.TakeFinished().empty());
  // After 25 frames the ten-frame loop is at frame 5. With looping off it plays the last five
  // frames and ends well within the next 20.
  m.Update(looped, {.loop = false});
  MixFrames(m, 20);
  EXPECT_EQ(m.TakeFinished(), std::vector<Mixer::VoiceId>{looped});
}

TEST(Mixer, PausedVoicesHoldTheirPlace) {
  Mixer m;
  const auto voice = m.NewVoice();
  m.Play(voice, Ramp(1000), {});
  MixFrames(m, 10);
  m.Pause(voice);
  auto paused = MixFrames(m, 10);
  EXPECT_EQ(paused[0], 0.0f);
  m.Resume(voice);
  // The ten frames mixed during the pause did not move the voice: it goes on at sample 10, the one
  // after the last it played.
  EXPECT_FLOAT_EQ(MixFrames(m, 1)[0] * 32768.0f, 10.0f);

  m.SetPaused(true);  // the whole device, as on focus loss
  EXPECT_EQ(MixFrames(m, 10)[0], 0.0f);
  // Pausing the device keeps the voice, so silence alone does not mean that the voice has ended.
  EXPECT_EQ(m.voiceCount(), 1);
  m.SetPaused(false);
  EXPECT_FLOAT_EQ(MixFrames(m, 1)[0] * 32768.0f, 11.0f);
}

TEST(Mixer, SixteenBitOutputScalesAndClips) {
  Mixer m;
  m.Play(m.NewVoice(), Level(3000, 16384), {.volume = 1.0f});
  // Filled with 7 so that a sample left unwritten cannot pass for 16384.
  std::vector<int16_t> out(3000 * 2, 7);
  m.Mix(out.data(), 3000);  // longer than one internal chunk
  EXPECT_EQ(out[0], 16384);
  // The right sample of the last frame shows that the later chunks were written too.
  EXPECT_EQ(out[2 * 2999 + 1], 16384);
  // The first voice used up its 3000 frames, so only these two add up: 30000 + 30000 = 60000,
  // which must be held at 32767 and not wrap to a negative number.
  m.Play(m.NewVoice(), Level(10, 30000), {});
  m.Play(m.NewVoice(), Level(10, 30000), {});
  m.Mix(out.data(), 1);
  EXPECT_EQ(out[0], 32767);
}

// The engine's thread posts while another thread mixes, as a device does.
TEST(Mixer, CommandsCrossFromAnotherThread) {
  Mixer m;
  std::atomic<bool> stop{false};
  std::atomic<long> heard{0};
  std::thread device([&] {
    // 512 floats hold the 256 stereo frames asked for below.
    std::vector<float> out(512);
    while (!stop.load()) {
      m.Mix(out.data(), 256);
      if (out[0] != 0.0f) heard.fetch_add(1);
    }
  });
  auto clip = Level(200);
  std::vector<Mixer::VoiceId> started;
  for (int i = 0; i < 2000; ++i) {
    auto id = m.NewVoice();
    // The voices loop, so none of them ends by itself and the count can reach zero only through
    // the stops.
    m.Play(id, clip, {.loop = true, .spatialBlend = (i % 2) ? 1.0f : 0.0f});
    m.Update(id, {.volume = 0.5f, .loop = true});
    started.push_back(id);
    // i / 2 is never above i, so it always picks a voice that has been started already, including
    // the newest one when i is 0.
    if (i % 3 == 0) m.Stop(started[static_cast<size_t>(i / 2)]);
    m.TakeFinished();
  }
  while (heard.load() == 0) std::this_thread::yield();
  // Comes after the wait for a heard block, so the device thread has really mixed sounding voices
  // before they are stopped.
  m.StopAll();
  std::vector<float> probe(2);
  // Wait for the device to have applied the stop.
  while (m.voiceCount() != 0) std::this_thread::yield();
  stop = true;
  device.join();
  // The device thread has been joined, so this call is the only one mixing. Silence here shows
  // that no late command brought a voice back.
  m.Mix(probe.data(), 1);
  EXPECT_EQ(probe[0], 0.0f);
}

class MixerSourceTest : public ::testing::Test {
 protected:
  // Sources hand their sound to the shared mixer only while it is active; the test without a
  // device switches it off again.
  void SetUp() override { Mixer::Shared().SetActive(true); }
  Mixer& mixer = Mixer::Shared();
};

TEST_F(MixerSourceTest, ASourcePlaysThroughTheSharedMixerUntilItsClipEnds) {
  GameObject* go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(Level(1000));
  source->SetVolume(0.5f);
  source->Play();
  // The clip's 0.5 times the source's volume of 0.5.
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.25f, 1e-6f);
  source->Pause();
  EXPECT_EQ(MixFrames(mixer, 1)[0], 0.0f);
  source->UnPause();
  source->SetPitch(100.0f);  // kept to the mixer's highest pitch
  // About 999 clip frames are left for 200 output frames, so the highest pitch has to be about 5
  // or more for the clip to end here.
  MixFrames(mixer, 200);
  // The source learns in the step that its voice has ended, so isPlaying is asked after it.
  Engine::Step(1.0f / 60.0f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(MixFrames(mixer, 1)[0], 0.0f);

  source->PlayOneShot(Level(10), 0.5f);
  // Three factors: the clip's 0.5, the source's volume 0.5, which still applies, and the
  // one-shot's own 0.5 give 0.125.
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.125f, 1e-6f);
}

TEST_F(MixerSourceTest, APositionalSourceFollowsItsObject) {
  GameObject* go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(Level(100000));
  source->SetSpatialBlend(1.0f);
  source->SetLoop(true);
  source->Play();
  auto centred = MixFrames(mixer, 1);
  EXPECT_FLOAT_EQ(centred[0], centred[1]);
  go->transform()->SetPosition({Mixer::kDefaultMaxDistance / 2.0f, 0.0f, 0.0f});
  // The new position reaches the voice during the step. Mixing straight after SetPosition could
  // still use the old place.
  Engine::Step(1.0f / 60.0f);
  auto right = MixFrames(mixer, 1);
  EXPECT_LT(right[0], right[1]);
  EXPECT_GT(right[1], 0.0f);
  go->SetActive(false);  // a disabled source falls silent
  EXPECT_EQ(MixFrames(mixer, 1)[1], 0.0f);
}

TEST_F(MixerSourceTest, WithoutADeviceNothingIsDecoded) {
  // Undoes what SetUp did, so the source runs as it would without a sound device.
  mixer.SetActive(false);
  Resources::SetRoot(TestFixtureDir() + "/assets");
  auto beep = AudioClip::Load("sounds/Beep");
  ASSERT_TRUE(beep);
  GameObject* go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(beep);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The source counts as playing, yet the samples were left alone: the state does not depend on
  // decoding.
  EXPECT_FALSE(beep->samplesLoaded());
  mixer.SetActive(true);
  source->Play();
  EXPECT_TRUE(beep->samplesLoaded());
}

TEST_F(MixerSourceTest, AWaveThatIsNotSixteenBitPcmIsSilenceNamedInTheLog) {
  Resources::SetRoot(TestFixtureDir() + "/assets");
  // Starts before the clip is loaded, so an error is caught whether loading or playing reports it.
  LogCapture log;
  GameObject* go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Load("sounds/Crunchy"));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  auto out = MixFrames(mixer, 1);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/Crunchy.wav"));
}

}  // namespace

namespace {
TEST_F(MixerSourceTest, APausedSourceGoesOnFromWhereItStoppedAndPlayStartsAgain) {
  GameObject* go = GameObject::Create("Music");
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(Ramp(1000));
  source->Play();
  MixFrames(mixer, 10);
  source->Pause();
  EXPECT_TRUE(source->isPaused());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(MixFrames(mixer, 5)[0], 0.0f);
  Engine::Step(1.0f / 60.0f);  // a held voice is not a finished one
  EXPECT_TRUE(source->isPaused());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // Ten frames were played before the pause and five silent ones mixed during it, so the voice
  // goes on at sample 10.
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0] * 32768.0f, 10.0f);
  // Going on after a pause is not a new start, so the count stays at 1.
  EXPECT_EQ(source->playCount(), 1);
  source->Pause();
  source->Play();  // from the start
  EXPECT_FALSE(source->isPaused());
  // Sample 0 and not 11: Play on a paused source drops the held place, where UnPause would have
  // kept it.
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0] * 32768.0f, 0.0f);
}

// Without a sound device only the state is kept, the same way.
TEST(AudioSourceState, PauseAndUnPauseWithoutADevice) {
  // No fixture here switches the shared mixer on, so this checks the state that the source keeps
  // by itself.
  GameObject* go = GameObject::Create("Music");
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->UnPause();  // never paused: nothing
  EXPECT_FALSE(source->isPlaying());
  source->Pause();  // not playing: nothing to hold
  EXPECT_FALSE(source->isPaused());
  source->SetClip(AudioClip::Create("track", 3.0f));
  source->Play();
  source->Pause();
  EXPECT_TRUE(source->isPaused());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1);
  source->Pause();
  // Stop also ends the pause, so the UnPause after it has nothing to take up and the source stays
  // silent.
  source->Stop();
  EXPECT_FALSE(source->isPaused());
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
}
}  // namespace
