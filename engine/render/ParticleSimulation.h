#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSettings.h"

namespace engine {

struct Particle {
  Vector3 position;  // in the effect's simulation space
  Vector3 velocity;  // units per second
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color startColor = Color::white();
};

// The particles of one effect, stepped with scaled game time. It has its own
// random sequence (from the settings' seed, restarted at each fresh Play) so
// that visual effects never disturb the game's shared random numbers.
class ParticleSimulation {
 public:
  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  // Copies a shared settings asset in (null: back to the defaults) and keeps
  // it, so copies of one template show they came from the same asset.
  void SetSettings(std::shared_ptr<ParticleSettings> asset);
  const std::shared_ptr<ParticleSettings>& settingsAsset() const { return asset_; }

  // Starts emitting from the start of the effect; a playing effect goes on.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every particle (emission goes on if playing).
  void Clear();
  // Back to a silent stop: no particles, no emission, no report.
  void Reset();

  // Advances `deltaTime` seconds. `origin` and `rotationDegrees` place new
  // particles when the simulation space is World. Returns true once when the
  // effect has come to a full stop (no emission, no particles left) since the
  // last step.
  bool Simulate(float deltaTime, Vector3 origin = {}, float rotationDegrees = 0.0f);

  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return emitting_; }
  // Emitting or with particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  bool isStopped() const { return !isAlive(); }
  // Nothing to emit, age or report: a step would change nothing.
  bool idle() const { return !emitting_ && particles_.empty() && !reportPending_; }
  // Seconds into the current cycle of the effect.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Start colour times the colour over lifetime at the particle's age.
  Color ColorOf(const Particle& particle) const;

 private:
  float Random01();
  float Draw(const ParticleRange& range);
  void Emit(int count, Vector3 origin, float rotationDegrees);
  void EmitSegment(float from, float to, Vector3 origin, float rotationDegrees);

  ParticleSettings settings_;
  std::shared_ptr<ParticleSettings> asset_;
  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool emitting_ = false;
  bool reportPending_ = false;
  std::uint32_t random_ = 1;
};

// The template field of a particle system: the settings asset's path, or null.
bool ReadTemplateField(const nlohmann::json& j, ParticleSimulation& out);

}  // namespace engine
