#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {

class Sprite;

// A value drawn uniformly from [min, max] for each particle.
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  ParticleRange() = default;
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSimulationSpace { Local, World };
// What the engine does once an effect has fully stopped: nothing, or report
// it ("OnParticleSystemStopped" is called by name on the effect's object).
enum class ParticleStopAction { None, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainSettings {
  float duration = 5.0f;
  bool loop = true;
  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f};
  ParticleRange startSize{1.0f};
  Color startColor = Color::white();
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;
  unsigned randomSeed = 0x9E3779B9u;
};

// `count` particles at `time` seconds into each cycle of the effect, repeated
// `cycles` times `interval` apart.
struct ParticleBurst {
  float time = 0.0f;
  int minCount = 30;
  int maxCount = 30;
  int cycles = 1;
  float interval = 0.01f;
};

struct ParticleEmissionSettings {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  int burstCount() const { return static_cast<int>(bursts.size()); }
  // Sets both ends of a burst's count; an index out of range is logged.
  void SetBurstCount(int index, int count);
};

// Particles start on a circle of `radius` (0: at the emitter) and fly
// outwards, within `arc` degrees from the local +x axis.
struct ParticleShapeSettings {
  float radius = 0.0f;
  float arc = 360.0f;
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Gradient color;
};

struct ParticleSettings {
  ParticleMainSettings main;
  ParticleEmissionSettings emission;
  ParticleShapeSettings shape;
  ParticleColorOverLifetime colorOverLifetime;
  // The picture each particle shows; null draws a plain square.
  std::shared_ptr<Sprite> sprite;

  // The settings document "<path>.json", shared by every caller (a particle
  // system copies it before changing anything); null after one log line for a
  // missing or broken file. A field of the wrong type or out of range is
  // logged naming file and field and keeps its default.
  static std::shared_ptr<ParticleSettings> Load(std::string_view path);
};

}  // namespace engine
