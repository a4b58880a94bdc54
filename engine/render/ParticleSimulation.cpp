/*
 * Steps the particles of one effect: ages and moves them, emits new ones from bursts and a steady
 * rate, and reports once when the effect has run out. Simulate cuts each step at the ends of the
 * effect's cycle and gives every piece to EmitSegment, which works out the counts and leaves Emit
 * to make the particles. Stop, Clear and Simulate share reportPending_, which the next Simulate
 * hands out and clears. Random numbers come from the simulation's own generator, so the same seed,
 * settings and steps give the same picture.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"

namespace engine {

// Takes a copy, so changes made through settings() stay out of the shared asset. Living particles
// and the emission state are left as they are.
void ParticleSimulation::SetSettings(std::shared_ptr<ParticleSettings> asset) {
  settings_ = asset ? *asset : ParticleSettings{};
  asset_ = std::move(asset);
}

// False means only that the JSON value has the wrong type; a path that fails to load still returns
// true.
bool ReadTemplateField(const nlohmann::json& j, ParticleSimulation& out) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out.SetSettings(nullptr);
    return true;
  }
  if (!j.is_string()) return false;
  // A path that does not load is logged by Load; the defaults stay.
  if (auto asset = ParticleSettings::Load(j.get<std::string>())) out.SetSettings(std::move(asset));
  return true;
}

void ParticleSimulation::Play() {
  if (emitting_) return;
  // Reseeds only when no particle is left, so playing again over a fading effect continues the
  // sequence. A zero seed is replaced by 1 because xorshift never leaves zero.
  if (particles_.empty()) random_ = settings_.main.randomSeed ? settings_.main.randomSeed : 1u;
  emitting_ = true;
  reportPending_ = false;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSimulation::Stop(ParticleStopBehavior behavior) {
  // Taken before the change, so that stopping an effect that had already stopped raises no second
  // report.
  bool wasAlive = isAlive();
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (wasAlive && isStopped()) reportPending_ = true;
}

void ParticleSimulation::Clear() {
  bool wasAlive = isAlive();
  particles_.clear();
  if (wasAlive && isStopped()) reportPending_ = true;
}

void ParticleSimulation::Reset() {
  particles_.clear();
  emitting_ = false;
  reportPending_ = false;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

float ParticleSimulation::Random01() {
  // xorshift32: small, fast and the same on every platform.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // Uses the top 24 bits, which a float holds exactly. The largest, 16777215, gives 1, so the
  // result includes both 0 and 1.
  return static_cast<float>(random_ >> 8) * (1.0f / 16777215.0f);
}

float ParticleSimulation::Draw(const ParticleRange& range) {
  // A fixed value uses up no random number, so turning a number into a range shifts every later
  // draw.
  if (range.min == range.max) return range.min;
  return range.min + (range.max - range.min) * Random01();
}

// Emits up to `count` particles and stops at maxParticles. The order of the draws (lifetime,
// speed, size, angle) is part of the repeatable sequence; reordering them changes how a given seed
// looks.
void ParticleSimulation::Emit(int count, Vector3 origin, float rotationDegrees) {
  const auto& main = settings_.main;
  const bool world = main.simulationSpace == ParticleSimulationSpace::World;
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    p.lifetime = Draw(main.startLifetime);
    float speed = Draw(main.startSpeed);
    p.size = Draw(main.startSize);
    p.startColor = main.startColor;
    // In World space the emitter's rotation is added here, for good. Local particles stay
    // unrotated, and ParticleSystem::WorldPosition applies the transform later.
    float angle = (settings_.shape.arc * Random01() + (world ? rotationDegrees : 0.0f)) * Mathf::Deg2Rad;
    Vector3 direction{Mathf::Cos(angle), Mathf::Sin(angle), 0.0f};
    p.position = (world ? origin : Vector3{}) + direction * settings_.shape.radius;
    p.velocity = direction * speed;
    if (p.lifetime > 0.0f) particles_.push_back(p);
  }
}

void ParticleSimulation::EmitSegment(float from, float to, Vector3 origin, float rotationDegrees) {
  const auto& emission = settings_.emission;
  if (!emission.enabled) return;
  for (const auto& burst : emission.bursts) {
    int cycles = std::max(1, burst.cycles);
    for (int k = 0; k < cycles; ++k) {
      float at = burst.time + static_cast<float>(k) * burst.interval;
      // The range includes `from` but not `to`, so a burst on the border of two segments fires in
      // just one of them. With a positive duration, a burst time equal to it never fires.
      if (at >= from && at < to) {
        int lo = std::min(burst.minCount, burst.maxCount), hi = std::max(burst.minCount, burst.maxCount);
        // The cap is needed because Random01 can return 1: for 10 to 20, 1 * 11 would add 11 and
        // give 21.
        int count =
            lo == hi ? lo : lo + std::min(hi - lo, static_cast<int>(Random01() * static_cast<float>(hi - lo + 1)));
        Emit(count, origin, rotationDegrees);
      }
    }
  }
  if (emission.rateOverTime > 0.0f) {
    // Carries the fraction over to later steps. At 10 per second and steps of 0.016, each adds
    // 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12.
    rateCarry_ += emission.rateOverTime * (to - from);
    int count = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(count);
    Emit(count, origin, rotationDegrees);
  }
}

bool ParticleSimulation::Simulate(float deltaTime, Vector3 origin, float rotationDegrees) {
  const float step = deltaTime * settings_.main.simulationSpeed;
  if (step > 0.0f) {
    const bool wasAlive = isAlive();
    // Old particles move before new ones are emitted, so a new particle starts at age 0 on its
    // starting point.
    for (auto& p : particles_) {
      p.age += step;
      p.position += p.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
      const float duration = settings_.main.duration;
      // A loop needs a positive length; with 0, `to` would never shrink and the loop below would
      // not end.
      const bool loop = settings_.main.loop && duration > 0.0f;
      float from = time_;
      float to = time_ + step;
      // One pass per cycle touched. With duration 5, time 4.9 and step 0.3, the first pass covers
      // 4.9 to 5, the second 0 to 0.2, and time_ ends at 0.2.
      while (true) {
        float end = duration > 0.0f ? std::min(to, duration) : to;
        EmitSegment(from, end, origin, rotationDegrees);
        if (duration > 0.0f && to < duration) {
          time_ = to;
          break;
        }
        if (!loop) {
          time_ = std::max(0.0f, duration);
          emitting_ = false;
          break;
        }
        to -= duration;  // the next cycle starts over, bursts included
        from = 0.0f;
      }
    }
    if (wasAlive && isStopped()) reportPending_ = true;
  }
  // Outside the step test, so a report left by Stop or Clear is delivered even while time stands
  // still.
  if (!reportPending_) return false;
  reportPending_ = false;
  return true;
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
  if (!settings_.colorOverLifetime.enabled) return particle.startColor;
  float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
  return particle.startColor * settings_.colorOverLifetime.color.Evaluate(t);
}

}  // namespace engine
