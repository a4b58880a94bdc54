#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"

namespace engine {

// How one voice sounds. Volume scales the clip, pitch is a playback-rate
// factor (2 plays an octave up in half the time), spatial blend 1 places the
// voice at `position`: panned by its side of the listener and quieter with
// distance; 0 plays it centred at full volume.
struct VoiceParams {
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  float spatialBlend = 0.0f;
  Vector2 position{};
};

// Mixes playing clips into 48 kHz stereo. Two sides: the engine's thread
// posts commands (play, change, pause, stop) which wait in a queue under the
// mixer's lock; the audio thread calls Mix, which takes the queued commands,
// applies them to its own voices and renders. The audio side never reaches an
// engine object: a voice holds only the clip's sample array and copied
// numbers.
class Mixer {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;
  // Pitch is kept within these, so a voice always ends and never stalls.
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 8.0f;
  // World units; the arena is a few tens of units across.
  static constexpr float kDefaultMinDistance = 1.0f;
  static constexpr float kDefaultMaxDistance = 20.0f;

  using VoiceId = std::uint32_t;  // 0 is no voice

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The mixer the engine's audio sources play through. Inactive until a
  // sound device attaches, so headless runs decode and queue nothing.
  static Mixer& Shared();
  bool active() const { return active_.load(std::memory_order_acquire); }
  void SetActive(bool active);

  // Engine side.
  VoiceId NewVoice() { return nextVoice_.fetch_add(1, std::memory_order_relaxed); }
  // Starts `clip` on the voice from its beginning (cutting what it played).
  // The clip's samples are loaded here, on the caller's thread.
  void Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params);
  void Update(VoiceId voice, const VoiceParams& params);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void Stop(VoiceId voice);
  // A voice of its own that plays once and ends.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params);
  void StopAll();
  // Drops every queued command and, at the next Mix, every voice; the
  // listener, roll-off and pause go back to their defaults.
  void Reset();
  // Where spatial voices are heard from.
  void SetListener(Vector2 position);
  // Full volume up to `minDistance` from the listener, silent from
  // `maxDistance`, linear between; a voice at `maxDistance` to one side is
  // panned fully to that side.
  void SetRolloff(float minDistance, float maxDistance);
  // Silence while paused (focus loss); every voice keeps its place.
  void SetPaused(bool paused);
  // Voices (not one-shots) that reached their clip's end since the last call.
  // A voice id is worth starting once: play again on a fresh id, so a late
  // report of the old one cannot stop the new sound.
  std::vector<VoiceId> TakeFinished();

  // Audio side: fills `frames` interleaved stereo frames.
  void Mix(float* out, int frames);
  void Mix(std::int16_t* out, int frames);
  // Voices sounding or paused after the last Mix.
  int voiceCount() const { return voiceCount_.load(std::memory_order_relaxed); }

 private:
  struct Command {
    enum class Kind { Play, Update, Pause, Resume, Stop, OneShot, StopAll, Listener, Rolloff, PauseAll };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::shared_ptr<const std::vector<std::int16_t>> samples{};
    int channels = 1;
    int rate = kRate;
    VoiceParams params{};
    bool flag = false;
  };
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const std::vector<std::int16_t>> samples;
    int channels = 1;
    double step = 1.0;  // clip frames per output frame at pitch 1
    double position = 0.0;
    VoiceParams params;
    bool paused = false;
    bool oneShot = false;
    bool done = false;
    bool reachedEnd = false;
  };

  static Command PlayCommand(Command::Kind kind, VoiceId voice, const std::shared_ptr<AudioClip>& clip,
                             const VoiceParams& params);
  void Post(Command command);
  void Apply(Command& command);
  Voice* Find(VoiceId voice);
  void Render(Voice& voice, float* out, int frames);
  void Gains(const VoiceParams& params, float& left, float& right) const;

  std::atomic<bool> active_{false};
  std::atomic<VoiceId> nextVoice_{1};
  std::atomic<int> voiceCount_{0};

  // Crosses threads: guarded by lock_.
  std::mutex lock_;
  std::vector<Command> pending_;
  std::vector<VoiceId> finished_;
  // Samples of ended voices, released on the engine's side.
  std::vector<std::shared_ptr<const std::vector<std::int16_t>>> released_;

  // The audio side's own state.
  std::vector<Command> applying_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  Vector2 listener_{};
  float minDistance_ = kDefaultMinDistance;
  float maxDistance_ = kDefaultMaxDistance;
  bool paused_ = false;
};

}  // namespace engine
