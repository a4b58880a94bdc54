#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/Fixtures.h"

namespace {
using engine::AudioClip;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(TestFixtureDir() + "/assets"); }
};

struct WaveCase {
  const char* path;
  AudioClip::Source source;
  int channels;
  int rate;
  float length;
  std::size_t samples;
};

TEST_F(AudioClipTest, ReadsTheHeaderAndLoadsSamplesOnDemand) {
  const WaveCase cases[] = {
      {"sounds/Beep", AudioClip::Source::Wave, 1, 8000, 0.5f, 4000},  // an odd chunk before the data
      {"sounds/Stereo", AudioClip::Source::Wave, 2, 16000, 0.25f, 8000},
      {"sounds/Extensible", AudioClip::Source::Wave, 1, 11025, 1103.0f / 11025.0f, 1103},
      {"sounds/Zap", AudioClip::Source::Synth, 1, AudioClip::kSynthRate, 0.1f, 2205},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = AudioClip::Load(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->source(), c.source);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_FLOAT_EQ(clip->length(), c.length);
    EXPECT_FALSE(clip->samplesLoaded());
    EXPECT_EQ(clip->samples().size(), c.samples);
    EXPECT_TRUE(clip->samplesLoaded());
  }
}

TEST_F(AudioClipTest, WaveSamplesAreTheFileContents) {
  auto clip = AudioClip::Load("sounds/Beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Beep");
  const auto& samples = clip->samples();
  ASSERT_GT(samples.size(), 10u);
  EXPECT_EQ(samples[0], 0);
  EXPECT_EQ(samples[10], static_cast<int16_t>(8000 * std::sin(10 * 0.3)));
}

TEST_F(AudioClipTest, SynthDescriptorMakesItsWaveform) {
  auto clip = AudioClip::Load("sounds/Zap");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "zap");
  EXPECT_EQ(clip->synth().waveform, "square");
  EXPECT_FLOAT_EQ(clip->synth().frequency, 1000.0f);
  const auto& s = clip->samples();
  // A square wave at half volume: the first half period high, the next low.
  EXPECT_EQ(s[0], static_cast<int16_t>(std::lround(32767 * 0.5)));
  EXPECT_EQ(s[15], static_cast<int16_t>(-std::lround(32767 * 0.5)));
}

TEST_F(AudioClipTest, ASecondLoadIsTheSameObjectAndAFailureIsLoggedOnce) {
  auto first = AudioClip::Load("sounds/Beep");
  EXPECT_EQ(AudioClip::Load("sounds/Beep").get(), first.get());
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load("sounds/Nothing"));
  EXPECT_FALSE(AudioClip::Load("sounds/Nothing"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/Nothing"));
}

struct BadCase {
  const char* path;
  bool loads;
  const char* logged;  // the file and the field
};

TEST_F(AudioClipTest, BadInputIsOneLineNamingFileAndField) {
  const BadCase cases[] = {
      {"sounds/Crunchy", false, "sounds/Crunchy.wav: fmt.bitsPerSample"},
      {"sounds/NotRiff", false, "sounds/NotRiff.wav: (header)"},
      {"sounds/Broken", false, "Broken.json"},
      {"sounds/Silent", false, "sounds/Silent.json: synth"},
      {"sounds/LoudHum", true, "sounds/LoudHum.json: synth.waveform"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    auto clip = AudioClip::Load(c.path);
    EXPECT_EQ(clip != nullptr, c.loads);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
  }
}

TEST_F(AudioClipTest, OutOfRangeSynthFieldsKeepTheirDefaults) {
  LogCapture log;
  auto clip = AudioClip::Load("sounds/LoudHum");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->synth().waveform, "sine");
  EXPECT_FLOAT_EQ(clip->synth().volume, 1.0f);
  EXPECT_FLOAT_EQ(clip->synth().frequency, 220.0f);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(log.Lines().size(), 2u);  // waveform and volume
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/LoudHum.json: synth.volume"));
}

}  // namespace
