#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The loudness shape of one synthesised note, in seconds and a share of the
// volume: a rise, a fall to the sustained level, and a fade over the note's
// last `release` seconds. The defaults are a flat note.
struct SynthEnvelope {
  float attack = 0.0f;
  float decay = 0.0f;
  float sustain = 1.0f;  // 0 ... 1
  float release = 0.0f;
};

// One note of a tune: its pitch (0 is a rest) and its length.
struct SynthNote {
  float frequency = 0.0f;  // Hz
  float duration = 0.0f;   // seconds
};

// How a synthesised clip makes its samples: one tone whose pitch slides from
// `frequency` to `sweepTo` over the duration, or, when `notes` is given, that
// tune played note after note (the duration is then the notes' total). Every
// note takes the envelope. The same descriptor always makes the same samples.
struct SynthDescriptor {
  std::string waveform = "sine";  // sine, square, triangle, saw or noise
  float frequency = 440.0f;       // Hz
  float sweepTo = 0.0f;           // Hz at the end; 0 keeps the pitch
  float duration = 0.2f;          // seconds
  float volume = 1.0f;            // 0 ... 1
  SynthEnvelope envelope;
  std::vector<SynthNote> notes;
};

// A sound asset: its name and length in seconds, and where its samples come
// from (a 16-bit PCM .wav file or a synthesiser descriptor). The samples are
// read or made only when first asked for, so loading a catalogue of sounds
// costs a header read each.
class AudioClip {
 public:
  enum class Source { None, Wave, Synth };

  AudioClip(std::string name, float length);
  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }

  // A clip over samples made in code (interleaved, `channels` per frame).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                std::vector<int16_t> samples);

  // The clip at "<path>.wav", else the descriptor "<path>.json", shared by
  // every caller; null after one log line naming the file and the field.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  Source source() const { return source_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  const SynthDescriptor& synth() const { return synth_; }

  // Interleaved 16-bit samples, loaded on the first call (empty for a clip
  // made in code or a file that has gone).
  const std::vector<int16_t>& samples();
  bool samplesLoaded() const { return samplesLoaded_; }

  // Synthesised clips share one rate.
  static constexpr int kSynthRate = 22050;

 private:
  static std::shared_ptr<AudioClip> ReadWave(std::string_view path, const std::string& file);
  static std::shared_ptr<AudioClip> ReadSynth(std::string_view path);
  void ReadWaveSamples();
  void MakeSynthSamples();

  std::string name_;
  float length_;
  Source source_ = Source::None;
  int channels_ = 1;
  int sampleRate_ = 0;
  SynthDescriptor synth_;
  // The wave file and where its sample bytes sit.
  std::string file_;
  std::uint64_t dataOffset_ = 0;
  std::uint32_t dataBytes_ = 0;
  std::vector<int16_t> samples_;
  bool samplesLoaded_ = false;
};

}  // namespace engine
