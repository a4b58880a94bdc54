/*
 * Builds clips from 16-bit PCM wave files, from JSON synthesiser descriptors or from samples
 * handed in. Loading a wave file or a descriptor checks it and stores only what is needed later: a
 * file name with a byte range, or the descriptor itself. The first request for samples then reads
 * or computes them, so those fields must be filled in before it. An unusable file gives null,
 * while a bad single field of a descriptor is logged and passed over.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/io/AssetFields.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Wave files store the low byte first; building the number by shifts gives the same result on
// every host. Bytes 44 AC 00 00 (hexadecimal) become 0xAC44, which is 44100. The casts come before
// the shifts so that the top byte is moved as an unsigned value.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// "sounds/hit" gives "hit"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads `key` into `out` when `ok` takes it; otherwise logs `expected` and
// leaves `out` as it was.
template <class Ok>
void NumberIn(const AssetFields& fields, const char* key, float& out, Ok ok, const std::string& expected) {
  float value = 0.0f;
  if (!fields.Number(key, value)) return;
  if (ok(value))
    out = value;
  else
    fields.Error(key, expected);
}

constexpr std::array<std::string_view, 5> kWaveforms = {"sine", "square", "triangle", "saw", "noise"};

}  // namespace

AudioClip::AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {
  // Written as a negated comparison so that NaN is caught along with negative lengths.
  if (!(length_ >= 0.0f)) {
    Log::Warning("Audio clip \"" + name_ + "\" has no valid length; taken as 0");
    length_ = 0.0f;
  }
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<int16_t> samples) {
  // Both values are divisors below, so zero or negative input is raised to 1.
  channels = std::max(1, channels);
  sampleRate = std::max(1, sampleRate);
  // Cuts an incomplete last frame: 7 samples in stereo become 6. Readers can then count on whole
  // frames.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  // 44100 samples in 2 channels at 22050 frames a second last 1 second.
  const float length = static_cast<float>(static_cast<double>(samples.size()) / channels / sampleRate);
  auto clip = std::make_shared<AudioClip>(std::move(name), length);
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  clip->samples_ = std::move(samples);
  // Marks the samples as present, so samples() returns them as they are; the source stays None.
  clip->samplesLoaded_ = true;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  return Resources::LoadAsset<AudioClip>(path, [](std::string_view p) -> std::shared_ptr<AudioClip> {
    std::error_code ec;
    std::filesystem::path wave = Resources::FileFor(p, ".wav");
    // The wave file is looked for first, so it hides a descriptor of the same path. With the error
    // code passed in, a failed check counts as "not there" instead of throwing.
    if (std::filesystem::is_regular_file(wave, ec)) return ReadWave(p, wave.string());
    if (!std::filesystem::is_regular_file(Resources::FileFor(p, ".json"), ec)) {
      Log::Error(std::string(p) + ": (file): no sound " + std::string(p) + ".wav or " + AssetFileName(p));
      return nullptr;
    }
    return ReadSynth(p);
  });
}

// Walks the chunks from byte 12 until the data chunk and notes where the sample bytes lie without
// reading them. The loop ends by returning: with a clip at "data", or with null when a check fails
// or no further chunk header can be read.
std::shared_ptr<AudioClip> AudioClip::ReadWave(std::string_view path, const std::string& file) {
  const std::string where = std::string(path) + ".wav";
  auto fail = [&](std::string_view field, std::string_view what) -> std::shared_ptr<AudioClip> {
    Log::Error(where + ": " + std::string(field) + ": " + std::string(what));
    return nullptr;
  };
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
    return fail("(header)", "not a RIFF WAVE file");
  std::error_code ec;
  const std::uint64_t fileBytes = std::filesystem::file_size(file, ec);
  if (ec) return fail("(file)", "cannot read its size");

  bool haveFormat = false;
  int channels = 0, rate = 0;
  std::uint64_t offset = 12;
  while (true) {
    unsigned char chunk[8];
    // Seeks to an absolute position each time, so it does not matter how much of the previous
    // chunk was read.
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return fail("data", "no data chunk");
    std::string_view id(reinterpret_cast<char*>(chunk), 4);
    std::uint32_t size = U32(chunk + 4);
    // From here offset points at the chunk's contents, which is what the data branch stores.
    offset += 8;
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return fail("fmt", "chunk too short");
      int format = U16(fmt);
      // The extensible header (written by many editors) names PCM in the
      // first two bytes of its sub-format.
      unsigned char ext[24];
      // The extension fills bytes 16 to 39 of the chunk, hence the size check of 40, and its
      // sub-format starts at ext + 8. If the extension cannot be read, format stays 0xFFFE and the
      // next test refuses the file.
      if (format == 0xFFFE && size >= 40 && in.read(reinterpret_cast<char*>(ext), 24)) format = U16(ext + 8);
      if (format != 1) return fail("fmt.format", "expected 1 (PCM), found " + std::to_string(format));
      channels = U16(fmt + 2);
      rate = static_cast<int>(U32(fmt + 4));
      int bits = U16(fmt + 14);
      if (bits != 16) return fail("fmt.bitsPerSample", "expected 16, found " + std::to_string(bits));
      if (channels < 1) return fail("fmt.channels", "expected 1 or more");
      if (rate < 1) return fail("fmt.sampleRate", "expected a positive rate");
      haveFormat = true;
    } else if (id == "data") {
      // Frame size and length below depend on channels and rate, so the format chunk has to come
      // first.
      if (!haveFormat) return fail("fmt", "missing before the data chunk");
      // A header claiming more than the file holds (an interrupted write)
      // keeps what is there.
      std::uint64_t bytes = std::min<std::uint64_t>(size, fileBytes - std::min(fileBytes, offset));
      auto clip = std::make_shared<AudioClip>(LastSegment(path), 0.0f);
      clip->source_ = Source::Wave;
      clip->channels_ = channels;
      clip->sampleRate_ = rate;
      clip->file_ = file;
      clip->dataOffset_ = offset;
      // Rounded down to whole frames of 2 bytes per channel: 1003 bytes in stereo become 1000.
      clip->dataBytes_ = static_cast<std::uint32_t>(bytes - bytes % (2u * static_cast<unsigned>(channels)));
      // 176400 bytes in stereo at 44100 frames a second give 176400 / (2 * 2 * 44100) = 1 second.
      clip->length_ = static_cast<float>(static_cast<double>(clip->dataBytes_) / (2.0 * channels * rate));
      return clip;
    }
    offset += size + (size & 1u);  // chunks are padded to even sizes
  }
}

// Null comes back only when the document cannot be used or has no "synth" object. Other bad values
// are logged and leave the descriptor's default in place, so one wrong field does not silence the
// sound.
std::shared_ptr<AudioClip> AudioClip::ReadSynth(std::string_view path) {
  auto doc = Resources::LoadJson(path);
  const nlohmann::json* root = AssetFields::Document(doc, path);
  if (!root) return nullptr;
  AssetFields fields(*root, AssetFileName(path));
  const nlohmann::json* synth = fields.Get("synth");
  if (!synth || !synth->is_object()) {
    fields.Error("synth", synth ? "expected an object" : "missing (a sound is a .wav or a synthesiser descriptor)");
    return nullptr;
  }
  SynthDescriptor d;
  AssetFields s(*synth, fields.file(), "synth");
  // Read into a copy, so that an unknown name leaves the default waveform in the descriptor.
  // MakeSynthSamples relies on this, because it treats every name it does not test for as noise.
  std::string waveform = d.waveform;
  if (s.String("waveform", waveform)) {
    if (std::find(kWaveforms.begin(), kWaveforms.end(), waveform) == kWaveforms.end())
      s.Error("waveform", "unknown waveform \"" + waveform + "\"");
    else
      d.waveform = waveform;
  }
  // The upper limit is half the sample rate, 11025 Hz, the highest pitch that samples at 22050 a
  // second can carry.
  const std::string audibleText = "expected a value in (0, " + std::to_string(kSynthRate / 2) + "] Hz";
  const auto audible = [](float v) { return v > 0.0f && v <= kSynthRate / 2.0f; };
  const auto seconds = [](float v) { return v >= 0.0f && v <= 600.0f; };
  const auto share = [](float v) { return v >= 0.0f && v <= 1.0f; };
  NumberIn(s, "frequency", d.frequency, audible, audibleText);
  NumberIn(s, "sweepTo", d.sweepTo, audible, audibleText);
  NumberIn(s, "duration", d.duration, seconds, "expected 0 ... 600 seconds");
  if (const nlohmann::json* envelope = s.Get("envelope")) {
    if (!envelope->is_object()) {
      s.Error("envelope", "expected an object");
    } else {
      // The third argument extends the field path, so errors inside are reported under
      // "synth.envelope".
      AssetFields e(*envelope, fields.file(), "synth.envelope");
      NumberIn(e, "attack", d.envelope.attack, seconds, "expected 0 ... 600 seconds");
      NumberIn(e, "decay", d.envelope.decay, seconds, "expected 0 ... 600 seconds");
      NumberIn(e, "release", d.envelope.release, seconds, "expected 0 ... 600 seconds");
      NumberIn(e, "sustain", d.envelope.sustain, share, "expected 0 ... 1");
    }
  }
  if (const nlohmann::json* notes = s.Get("notes")) {
    // Each note is [frequency, seconds]; a frequency of 0 is a rest.
    double total = 0.0;
    if (!notes->is_array()) {
      s.Error("notes", "expected a list of [frequency, seconds]");
    } else {
      for (std::size_t i = 0; i < notes->size(); ++i) {
        const nlohmann::json& n = (*notes)[i];
        // A wrongly shaped entry becomes -1 in both values, so the range test below refuses it
        // together with numbers out of range.
        const bool shaped = n.is_array() && n.size() == 2 && n[0].is_number() && n[1].is_number();
        const float f = shaped ? n[0].get<float>() : -1.0f;
        const float t = shaped ? n[1].get<float>() : -1.0f;
        // The limit of 600 seconds holds for the tune so far. With notes of 400, 300 and 100
        // seconds the second is left out, the third still fits, and the total is 500.
        if (f < 0.0f || f > kSynthRate / 2.0f || t < 0.0f || total + t > 600.0) {
          s.Error("notes[" + std::to_string(i) + "]",
                  "expected [frequency 0 ... " + std::to_string(kSynthRate / 2) + " Hz, seconds 0 or more]; left out");
          continue;
        }
        d.notes.push_back({f, t});
        total += t;
      }
      // The notes' total replaces a "duration" given beside them, and is 0 for an empty list.
      d.duration = static_cast<float>(total);
    }
  }
  NumberIn(s, "volume", d.volume, share, "expected 0 ... 1");
  std::string name = LastSegment(path);
  fields.String("name", name);
  // The reported length follows the duration unless the document's own "length" overrides it. That
  // changes only what length() says; the number of samples still comes from the descriptor.
  float length = d.duration;
  NumberIn(
      fields, "length", length, [](float v) { return v >= 0.0f; }, "expected 0 or more seconds");
  auto clip = std::make_shared<AudioClip>(std::move(name), length);
  clip->source_ = Source::Synth;
  clip->sampleRate_ = kSynthRate;
  clip->synth_ = std::move(d);
  return clip;
}

const std::vector<int16_t>& AudioClip::samples() {
  if (!samplesLoaded_) {
    // Set before the work, so a failed read is logged once and not tried again at each call.
    samplesLoaded_ = true;
    if (source_ == Source::Wave) ReadWaveSamples();
    if (source_ == Source::Synth) MakeSynthSamples();
  }
  return samples_;
}

void AudioClip::ReadWaveSamples() {
  std::ifstream in(file_, std::ios::binary);
  std::vector<unsigned char> bytes(dataBytes_);
  in.seekg(static_cast<std::streamoff>(dataOffset_));
  // The whole range must be readable. If the file has shrunk since it was loaded, samples_ stays
  // empty instead of holding part of the sound.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    Log::Error(file_ + ": data: cannot read the samples");
    return;
  }
  samples_.resize(bytes.size() / 2);
  // The 16 bits are reinterpreted as a signed number: bytes FF FF give 65535, which becomes -1.
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = static_cast<int16_t>(U16(bytes.data() + 2 * i));
}

namespace {

// The envelope's gain at `t` seconds into a note of `length` seconds.
double EnvelopeGain(const SynthEnvelope& e, double t, double length) {
  // With attack 0.1, decay 0.2 and sustain 0.5, the gain at 0.2 seconds is 1 - 0.5 * 0.1 / 0.2 =
  // 0.75. A zero attack or decay makes its branch unreachable, so neither is ever divided by.
  double gain = 1.0;
  if (t < e.attack) {
    gain = t / e.attack;
  } else if (t < e.attack + e.decay) {
    gain = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  } else {
    gain = e.sustain;
  }
  // The release is multiplied onto whichever stage is running, so a note too short to reach its
  // sustain level still fades to its end. With a release of 0.2 and 0.05 seconds left the factor
  // is 0.25.
  if (e.release > 0.0f && length - t < e.release) gain *= std::max(0.0, length - t) / e.release;
  return gain;
}

}  // namespace

void AudioClip::MakeSynthSamples() {
  const double amplitude = 32767.0 * synth_.volume;
  // With these values the gain is 1 throughout, so the envelope is skipped for every sample.
  const bool flat = synth_.envelope.attack == 0.0f && synth_.envelope.decay == 0.0f &&
                    synth_.envelope.sustain == 1.0f && synth_.envelope.release == 0.0f;
  // Noise has its own fixed sequence: a sound is no gameplay draw and must
  // not move the game's random numbers.
  std::uint32_t noise = 0x12345678u;
  // One tone from `start` for `count` samples, its pitch gliding from f0 to f1.
  const auto tone = [&](std::size_t start, std::size_t count, double f0, double f1) {
    const double length = static_cast<double>(count) / kSynthRate;
    for (std::size_t i = 0; i < count; ++i) {
      // Whole cycles so far under a linear glide: the phase never jumps.
      const double cycles =
          static_cast<double>(i) * (f0 + (f1 - f0) * static_cast<double>(i) / (2.0 * count)) / kSynthRate;
      // Only the position within the current cycle matters to the shapes below. For a glide from
      // 100 to 300 Hz over 22050 samples, sample 11025 gives 11025 * (100 + 50) / 22050 = 75
      // cycles: half a second at an average of 150 Hz.
      const double phase = std::fmod(cycles, 1.0);
      double v = 0.0;
      // A rest writes silence and leaves the noise sequence where it was.
      if (f0 <= 0.0) {
        v = 0.0;
      } else if (synth_.waveform == "sine") {
        v = std::sin(2.0 * std::numbers::pi * phase);
      } else if (synth_.waveform == "square") {
        v = phase < 0.5 ? 1.0 : -1.0;
      } else if (synth_.waveform == "triangle") {
        // Rises from -1 to 1 over the first half of the cycle and falls back over the second; both
        // halves give 1 at phase 0.5.
        v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
      } else if (synth_.waveform == "saw") {
        v = 2.0 * phase - 1.0;
      } else {
        // The state lives outside the lambda, so noise runs on from note to note instead of
        // repeating.
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 lie in 0 up to just under 2; taking 1 away centres
        // them on zero.
        v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
      }
      if (!flat) v *= EnvelopeGain(synth_.envelope, static_cast<double>(i) / kSynthRate, length);
      // Shape, gain and volume are each at most 1 in size, so the result stays within 32767 either
      // way and fits 16 bits.
      samples_[start + i] = static_cast<int16_t>(std::lround(v * amplitude));
    }
  };
  if (synth_.notes.empty()) {
    const auto count = static_cast<std::size_t>(std::lround(synth_.duration * kSynthRate));
    samples_.assign(count, 0);
    // Without a sweep target both ends are the same pitch and the glide term vanishes.
    const double f1 = synth_.sweepTo > 0.0f ? synth_.sweepTo : synth_.frequency;
    tone(0, count, synth_.frequency, f1);
    return;
  }
  // Notes start on whole samples counted from the tune's start, so long tunes do not drift.
  std::vector<std::size_t> starts;
  double at = 0.0;
  for (const SynthNote& note : synth_.notes) {
    // Rounds the running time, not each note. Four notes of 0.25 seconds (5512.5 samples) start at
    // 0, 5513, 11025 and 16538 and end at 22050; rounding each length would end at 22052.
    starts.push_back(static_cast<std::size_t>(std::lround(at * kSynthRate)));
    at += note.duration;
  }
  // Sized before any note is made, because tone writes by index and does not grow the vector.
  samples_.assign(static_cast<std::size_t>(std::lround(at * kSynthRate)), 0);
  for (std::size_t n = 0; n < synth_.notes.size(); ++n) {
    // A note fills the gap up to the next start, so neighbours neither overlap nor leave a hole.
    const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : samples_.size();
    tone(starts[n], end - starts[n], synth_.notes[n].frequency, synth_.notes[n].frequency);
  }
}

}  // namespace engine
