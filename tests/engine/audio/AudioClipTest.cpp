/*
 * Loads wave files and JSON synth descriptors as clips and checks the header values, the samples
 * and the log lines for bad input. Loading reads the description, and the samples are decoded or
 * generated when samples() is first called. Synth output is checked by measurement: zero crossings
 * give the pitch, and the size of single samples gives the envelope. Clips are cached by path, so
 * a test that wants a second object clears the cache first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
  // Counts the samples of both channels: the stereo case has 0.25 s * 16000 frames * 2 channels =
  // 8000.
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
    // Has to come before the call to samples(), which is what loads them.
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
  // The expected value is cut towards zero and not rounded: 8000 * sin(3.0) is about 1128.96 and
  // gives 1128.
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
  // At 22050 samples a second, a 1000 Hz period takes 22.05 samples and half of it about 11, so
  // sample 15 lies in the low half. lround takes 16383.5 away from zero, to 16384.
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

// `loads` tells the two outcomes apart: false means that the input gives no clip, true that the
// clip loads with a default in place of the bad field.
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
    // Checks that the line is there and not how many there are: LoudHum also logs its volume.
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
  // Exactly two lines, so the frequency and the length raised no complaint.
  EXPECT_EQ(log.Lines().size(), 2u);  // waveform and volume
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/LoudHum.json: synth.volume"));
}

// Sign changes in samples [from, to): twice the cycles played there.
int Crossings(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  // Zero counts as positive, so going from 0 up to a positive sample is no crossing. The loop
  // starts one past `from` because it looks back one sample, and a range of fewer than two samples
  // gives 0.
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

TEST_F(AudioClipTest, APitchSweepRisesFromItsFrequencyToItsEnd) {
  auto clip = AudioClip::Load("sounds/Glide");
  ASSERT_TRUE(clip);
  const auto& s = clip->samples();
  ASSERT_EQ(s.size(), 11025u);
  // 11025 samples at 22050 a second last 0.5 s, so a tenth is 1102 samples or about 0.05 s.
  const std::size_t tenth = s.size() / 10;
  // The pitch climbs 3600 Hz a second: 14.5 cycles in the first 0.05 s, 95.5 in the last.
  EXPECT_NEAR(Crossings(s, 0, tenth), 29, 2);
  // Two crossings a cycle turn 14.5 cycles into 29 and 95.5 into 191. The averages, 290 Hz and
  // 1910 Hz, fit a pitch that climbs from 200 to 2000 Hz.
  EXPECT_NEAR(Crossings(s, s.size() - tenth, s.size()), 191, 3);
}

TEST_F(AudioClipTest, TheEnvelopeRisesFallsHoldsAndFades) {
  auto clip = AudioClip::Load("sounds/Pluck");
  ASSERT_TRUE(clip);
  const auto& s = clip->samples();
  ASSERT_EQ(s.size(), 8820u);
  const double full = 32767.0 * 0.8;
  // Gives the size of the sample at a time in seconds, whichever half of the wave it falls in. The
  // index is cut to a whole number: 0.05 s is 1102.5 and reads sample 1102.
  const auto level = [&](double seconds) { return std::abs(s[static_cast<std::size_t>(seconds * 22050)]); };
  EXPECT_EQ(s[0], 0);                       // silent at the start of the rise
  EXPECT_NEAR(level(0.05), full / 2, 300);  // half way up
  EXPECT_NEAR(level(0.1), full, 300);       // the peak
  // The points fit straight lines: up to full at 0.1 s, down to half at 0.2 s, held until 0.3 s
  // and down to zero at 0.4 s, where the 8820 samples end. So 0.15 s reads 0.75 and 0.35 s reads
  // 0.25.
  EXPECT_NEAR(level(0.15), full * 0.75, 300);
  EXPECT_NEAR(level(0.25), full * 0.5, 300);  // held
  EXPECT_NEAR(level(0.35), full * 0.25, 300);
  EXPECT_LT(std::abs(s.back()), 50);  // faded out
}

TEST_F(AudioClipTest, ATuneLeavesOutBadNotesAndPlaysTheRestInOrder) {
  LogCapture log;
  auto clip = AudioClip::Load("sounds/Tune");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/Tune.json: synth.notes[3]"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/Tune.json: synth.notes[4]"));
  // The two refused notes take no time: 0.1 s of tone, 0.05 s of rest and 0.1 s of tone make up
  // the whole 0.25 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  const auto& s = clip->samples();
  // 0.25 s * 22050 is 5512.5 and rounds up to 5513. The rest ends at 0.15 s, or 3307.5, and the
  // next note starts at 3308 in the same way.
  ASSERT_EQ(s.size(), 5513u);
  EXPECT_NEAR(Crossings(s, 0, 2205), 88, 1);                          // 441 Hz for 0.1 s
  for (std::size_t i = 2205; i < 3308; ++i) ASSERT_EQ(s[i], 0) << i;  // the rest
  EXPECT_NEAR(Crossings(s, 3308, s.size()), 176, 2);                  // an octave up
}

TEST_F(AudioClipTest, TheSameDescriptorAlwaysMakesTheSameSamples) {
  for (const char* path : {"sounds/Glide", "sounds/Pluck", "sounds/Tune"}) {
    SCOPED_TRACE(path);
    auto first = AudioClip::Load(path);
    ASSERT_TRUE(first);
    // A copy and not a reference, so the comparison does not lean on the first clip.
    const std::vector<int16_t> samples = first->samples();
    // Without this the second load would return the same object, and equal samples would prove
    // nothing.
    Resources::ClearCache();
    auto again = AudioClip::Load(path);
    ASSERT_TRUE(again);
    // `first` still holds the old clip, so its address cannot have been reused: different pointers
    // mean that the samples were made anew.
    EXPECT_NE(first.get(), again.get());
    EXPECT_EQ(again->samples(), samples);
  }
}

}  // namespace
