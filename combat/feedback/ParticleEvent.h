#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// On every particle-effect template and its copies: says which template a
// copy came from (its pool) and reports when its effect has stopped.
class ParticleEvent : public engine::Component {
 public:
  using Stopped = std::function<void(ParticleEvent*)>;

  engine::Ref<engine::ParticleSystem> Particle;  // found on the object or below when not set
  Stopped onParticleStoped;

  const engine::Ref<ParticleEvent>& ParticleTemplate() const { return m_ParticleTemplate; }

  void Awake() override;
  void Init(ParticleEvent* pb, Stopped callback);
  // Called by name by the emitter whose stop action reports.
  void OnParticleSystemStopped();

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("Particle", &ParticleEvent::Particle);
  }

 private:
  engine::Ref<ParticleEvent> m_ParticleTemplate;
};
