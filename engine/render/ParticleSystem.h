#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

// A particle effect on an object, simulated with scaled game time in the
// frame's animation phase. New particles start at the object's position;
// in Local space they move with the object, in World space they stay where
// they were emitted. With the stop action Callback, the end of the effect
// calls "OnParticleSystemStopped" on the components of its object.
class ParticleSystem : public Component {
 public:
  static constexpr const char* kStoppedMessage = "OnParticleSystemStopped";

  ParticleSettings& settings() { return simulation_.settings(); }
  const ParticleSettings& settings() const { return simulation_.settings(); }
  ParticleMainSettings& main() { return simulation_.settings().main; }
  ParticleEmissionSettings& emission() { return simulation_.settings().emission; }
  ParticleShapeSettings& shape() { return simulation_.settings().shape; }
  ParticleColorOverLifetime& colorOverLifetime() { return simulation_.settings().colorOverLifetime; }
  // The shared settings asset this effect was set from (its own copy is
  // settings()); null when set in code.
  const std::shared_ptr<ParticleSettings>& settingsAsset() const { return simulation_.settingsAsset(); }
  void SetSettingsAsset(std::shared_ptr<ParticleSettings> asset) { simulation_.SetSettings(std::move(asset)); }

  // Where the particles sit in the drawing order, as a renderer's.
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  std::uint64_t enableOrder() const { return enableOrder_; }
  // The enabled particle systems, in the order they were enabled.
  static LiveComponents<ParticleSystem>& Enabled();

  // Template fields: "settings" names a particle settings asset by path;
  // "sortingLayerName", "sortingOrder".
  template <class T>
  static void DescribeFields(T& b) {
    b.Field("settings", &ParticleSystem::simulation_);
    b.Field("sortingLayerName", &ParticleSystem::sortingLayerName_);
    b.Field("sortingOrder", &ParticleSystem::sortingOrder_);
  }

  // With children, every particle system below this object (active ones) too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return simulation_.isPlaying(); }
  bool isEmitting() const { return simulation_.isEmitting(); }
  bool isStopped() const { return simulation_.isStopped(); }
  bool IsAlive() const { return simulation_.isAlive(); }
  int particleCount() const { return simulation_.particleCount(); }
  float time() const { return simulation_.time(); }
  const std::vector<Particle>& particles() const { return simulation_.particles(); }
  Vector3 WorldPosition(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const { return simulation_.ColorOf(particle); }

  // Playing on enable when the main settings ask for it; disabling clears
  // the effect silently.
  void OnEnable() override;
  void OnDisable() override;

  // Advances this effect alone (the frame loop uses StepAll).
  void Step(float deltaTime);
  static void StepAll(float deltaTime);

 private:
  // This effect, then (with children) every one below it in pre-order, as
  // GetComponentsInChildren lists them; walks in place, allocating nothing.
  template <class F>
  void ForEachTarget(bool withChildren, F apply);

  ParticleSimulation simulation_;
  LiveSlot slot_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
