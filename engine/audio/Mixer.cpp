/*
 * Mixes voices into stereo output, with the engine side and the audio side meeting only at short
 * locks. Engine calls become commands in a pending queue; Mix swaps that queue out, applies it in
 * order and renders without holding the lock. Voices and listener settings are therefore touched
 * by the mixing side alone. Ended voices and used samples travel back through two lists that
 * TakeFinished empties, so it has to be called regularly while sound is playing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
// The most frames mixed in one go for 16-bit output; scratch_ is sized to match.
constexpr int kChunkFrames = 1024;
// Room kept so the audio thread seldom grows a vector while it mixes.
constexpr std::size_t kReserve = 256;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

Mixer::Mixer() {
  pending_.reserve(kReserve);
  applying_.reserve(kReserve);
  finished_.reserve(kReserve);
  released_.reserve(kReserve);
  voices_.reserve(kReserve);
  scratch_.resize(static_cast<std::size_t>(kChunkFrames) * kChannels);
}

Mixer::~Mixer() = default;

Mixer& Mixer::Shared() {
  static Mixer mixer;
  return mixer;
}

void Mixer::SetActive(bool active) { active_.store(active, std::memory_order_release); }

// Queues whether or not the mixer is active. Without Mix calls the queue only grows, so callers
// such as AudioSource ask active() first.
void Mixer::Post(Command command) {
  std::lock_guard guard(lock_);
  pending_.push_back(std::move(command));
}

void Mixer::Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) {
  if (!clip || voice == 0) return;
  Post(PlayCommand(Command::Kind::Play, voice, clip, params));
}

void Mixer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) {
  if (!clip) return;
  // The voice's id is not handed back, so the caller cannot pause or update this sound on its own.
  Post(PlayCommand(Command::Kind::OneShot, NewVoice(), clip, params));
}

// The first samples() call for a clip may read a file or synthesise. It happens here, on the
// caller's side and before Post takes the lock, so mixing does not wait for it.
Mixer::Command Mixer::PlayCommand(Command::Kind kind, VoiceId voice, const std::shared_ptr<AudioClip>& clip,
                                  const VoiceParams& params) {
  Command c;
  c.kind = kind;
  c.voice = voice;
  // Shares the clip's ownership but hands the audio side only the samples,
  // which stay unchanged once loaded.
  c.samples = std::shared_ptr<const std::vector<std::int16_t>>(clip, &clip->samples());
  c.channels = std::max(1, clip->channels());
  // A clip without a rate is taken to be at the output rate, one clip frame per output frame.
  c.rate = clip->sampleRate() > 0 ? clip->sampleRate() : kRate;
  c.params = params;
  return c;
}

void Mixer::Update(VoiceId voice, const VoiceParams& params) {
  Command c;
  c.kind = Command::Kind::Update;
  c.voice = voice;
  c.params = params;
  Post(std::move(c));
}

void Mixer::Pause(VoiceId voice) { Post({.kind = Command::Kind::Pause, .voice = voice}); }
void Mixer::Resume(VoiceId voice) { Post({.kind = Command::Kind::Resume, .voice = voice}); }
void Mixer::Stop(VoiceId voice) { Post({.kind = Command::Kind::Stop, .voice = voice}); }
void Mixer::StopAll() { Post({.kind = Command::Kind::StopAll}); }
void Mixer::SetPaused(bool paused) { Post({.kind = Command::Kind::PauseAll, .flag = paused}); }

// Pushes straight into the queue because Post would take the same lock again. Holding it
// throughout means Mix sees the old queue or the complete reset, never half of one. The default
// Listener command puts the listener back to its initial position.
void Mixer::Reset() {
  std::lock_guard guard(lock_);
  pending_.clear();
  finished_.clear();
  released_.clear();
  pending_.push_back({.kind = Command::Kind::StopAll});
  pending_.push_back({.kind = Command::Kind::PauseAll, .flag = false});
  Command listener;
  listener.kind = Command::Kind::Listener;
  pending_.push_back(listener);
  Command rolloff;
  rolloff.kind = Command::Kind::Rolloff;
  rolloff.params.volume = kDefaultMinDistance;
  rolloff.params.pitch = kDefaultMaxDistance;
  pending_.push_back(rolloff);
}

void Mixer::SetListener(Vector2 position) {
  Command c;
  c.kind = Command::Kind::Listener;
  c.params.position = position;
  Post(std::move(c));
}

void Mixer::SetRolloff(float minDistance, float maxDistance) {
  Command c;
  c.kind = Command::Kind::Rolloff;
  // The two distances travel in the volume and pitch fields, and Apply reads them back from there.
  // A minimum of 5 with a maximum of 3 becomes 5 and 5.001, which leaves Gains a width to divide
  // by.
  c.params.volume = std::max(0.0f, minDistance);
  c.params.pitch = std::max(c.params.volume + 0.001f, maxDistance);
  Post(std::move(c));
}

std::vector<Mixer::VoiceId> Mixer::TakeFinished() {
  std::vector<VoiceId> out;
  std::vector<std::shared_ptr<const std::vector<std::int16_t>>> released;
  {
    std::lock_guard guard(lock_);
    // Swapping keeps the locked part short. The fresh vectors get their room here, so the audio
    // side seldom has to allocate.
    out.swap(finished_);
    released.swap(released_);
    finished_.reserve(kReserve);
    released_.reserve(kReserve);
  }
  return out;  // the released samples are freed here, on this side
}

// Voices marked done are skipped, so a Play that follows a Stop of the same id in one batch gets a
// new entry. Commands for a voice that has ended find nothing and have no effect.
Mixer::Voice* Mixer::Find(VoiceId voice) {
  for (auto& v : voices_)
    if (v.id == voice && !v.done) return &v;
  return nullptr;
}

void Mixer::Apply(Command& c) {
  switch (c.kind) {
    case Command::Kind::Play:
    case Command::Kind::OneShot: {
      Voice* v = Find(c.voice);
      if (!v) {
        voices_.emplace_back();
        v = &voices_.back();
      }
      v->id = c.voice;
      v->samples.swap(c.samples);  // the old samples leave with the command
      v->channels = c.channels;
      // Clip frames per output frame: a clip at half the output rate advances by 0.5.
      v->step = static_cast<double>(c.rate) / kRate;
      v->position = 0.0;
      v->params = c.params;
      v->paused = false;
      v->oneShot = c.kind == Command::Kind::OneShot;
      v->done = false;
      v->reachedEnd = false;
      break;
    }
    case Command::Kind::Update:
      if (Voice* v = Find(c.voice)) v->params = c.params;
      break;
    case Command::Kind::Pause:
      if (Voice* v = Find(c.voice)) v->paused = true;
      break;
    case Command::Kind::Resume:
      if (Voice* v = Find(c.voice)) v->paused = false;
      break;
    case Command::Kind::Stop:
      if (Voice* v = Find(c.voice)) v->done = true;
      break;
    case Command::Kind::StopAll:
      for (auto& v : voices_) v.done = true;
      break;
    case Command::Kind::Listener: listener_ = c.params.position; break;
    case Command::Kind::Rolloff:
      minDistance_ = c.params.volume;
      maxDistance_ = c.params.pitch;
      break;
    case Command::Kind::PauseAll: paused_ = c.flag; break;
  }
}

// A blend of 0 ignores the position, 1 follows it fully, and values between mix the two. With
// distances 1 and 11, a voice 6 away has a distance gain of 1 - 5 / 10 = 0.5.
void Mixer::Gains(const VoiceParams& p, float& left, float& right) const {
  const float blend = Clamp(p.spatialBlend, 0.0f, 1.0f);
  const float volume = std::max(0.0f, p.volume);
  float distanceGain = 1.0f, pan = 0.0f;
  if (blend > 0.0f) {
    const Vector2 offset{p.position.x - listener_.x, p.position.y - listener_.y};
    const float d = offset.magnitude();
    distanceGain =
        d <= minDistance_ ? 1.0f : Clamp(1.0f - (d - minDistance_) / (maxDistance_ - minDistance_), 0.0f, 1.0f);
    pan = Clamp(offset.x / maxDistance_, -1.0f, 1.0f);
  }
  const float gain = volume * ((1.0f - blend) + blend * distanceGain);
  // Pan is scaled by the blend too. An offset of 4 to the right with a maximum of 10 pans 0.4; at
  // full blend the left side drops to 0.6 of the gain and the right keeps all of it.
  pan *= blend;
  // The far side fades as the voice moves over; the centre keeps both at 1.
  left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
  right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
}

// Adds the voice onto what is already in out, so Mix must have cleared the buffer first. Mono goes
// to both sides; channels after the second are not heard.
void Mixer::Render(Voice& v, float* out, int frames) {
  const std::vector<std::int16_t>& s = *v.samples;
  const auto clipFrames = static_cast<std::int64_t>(s.size() / static_cast<std::size_t>(v.channels));
  if (clipFrames == 0) {
    v.done = true;
    return;
  }
  float left = 0.0f, right = 0.0f;
  Gains(v.params, left, right);
  // Pitch is limited before it scales the step, so a voice's speed stays within the mixer's range.
  const double step = v.step * Clamp(v.params.pitch, kMinPitch, kMaxPitch);
  const bool stereo = v.channels >= 2;
  constexpr float kScale = 1.0f / 32768.0f;
  auto at = [&](std::int64_t frame, int channel) {
    return static_cast<float>(s[static_cast<std::size_t>(frame * v.channels + channel)]) * kScale;
  };
  for (int i = 0; i < frames; ++i) {
    if (v.position >= static_cast<double>(clipFrames)) {
      if (!v.params.loop) {
        // The rest of the block keeps what the other voices put there, and reachedEnd tells Mix
        // that this was a natural end.
        v.done = v.reachedEnd = true;
        return;
      }
      // Keeps the fraction when wrapping: position 100.5 in a clip of 100 frames becomes 0.5, so
      // loops stay in time.
      v.position = std::fmod(v.position, static_cast<double>(clipFrames));
    }
    const auto f0 = static_cast<std::int64_t>(v.position);
    // Position 2.25 gives a quarter of the way from frame 2 to frame 3.
    const float t = static_cast<float>(v.position - static_cast<double>(f0));
    // The frame after the last is the first again when looping, else silence.
    std::int64_t f1 = f0 + 1;
    bool haveNext = true;
    if (f1 >= clipFrames) {
      f1 = 0;
      haveNext = v.params.loop;
    }
    const float l0 = at(f0, 0), l1 = haveNext ? at(f1, 0) : 0.0f;
    const float r0 = stereo ? at(f0, 1) : l0, r1 = stereo ? (haveNext ? at(f1, 1) : 0.0f) : l1;
    out[2 * i] += left * (l0 + (l1 - l0) * t);
    out[2 * i + 1] += right * (r0 + (r1 - r0) * t);
    v.position += step;
  }
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
  {
    std::lock_guard guard(lock_);
    // applying_ was emptied at the end of the last call, so the swap leaves an empty queue and
    // reuses both vectors' memory.
    applying_.swap(pending_);
  }
  for (auto& c : applying_) Apply(c);
  // While everything is paused, commands are still applied and stopped voices still removed, but
  // positions stand still.
  if (!paused_)
    for (auto& v : voices_)
      if (!v.done && !v.paused) Render(v, out, frames);

  {
    std::lock_guard guard(lock_);
    // Commands hold samples of clips a voice let go: freed on the engine side.
    for (auto& c : applying_)
      if (c.samples) released_.push_back(std::move(c.samples));
    for (auto& v : voices_) {
      if (!v.done) continue;
      // Only natural ends are reported. Stopped voices were ended by the engine side itself, and
      // no source holds a one-shot's id.
      if (v.reachedEnd && !v.oneShot) finished_.push_back(v.id);
      released_.push_back(std::move(v.samples));
    }
  }
  applying_.clear();
  // Runs after the samples were moved out above, so erasing a voice does not free a clip on the
  // audio side.
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
  voiceCount_.store(static_cast<int>(voices_.size()), std::memory_order_relaxed);
}

void Mixer::Mix(std::int16_t* out, int frames) {
  // A request for 2500 frames runs as 1024, 1024 and 452. Each part is a full Mix, so new commands
  // can take effect between them.
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    Mix(scratch_.data(), n);
    // Voices are summed without a limit, so the sum is clamped before conversion: 1.7 becomes
    // 32767 instead of wrapping round.
    for (int i = 0; i < n * kChannels; ++i)
      out[i] =
          static_cast<std::int16_t>(std::lround(Clamp(scratch_[static_cast<std::size_t>(i)], -1.0f, 1.0f) * 32767.0f));
    out += n * kChannels;
    frames -= n;
  }
}

void RegisterMixerTypes() {
  RegisterReset([] {
    // Switched off first, so sources stop sending; the queued reset takes effect at the next Mix.
    Mixer::Shared().SetActive(false);
    Mixer::Shared().Reset();
  });
}

}  // namespace engine
