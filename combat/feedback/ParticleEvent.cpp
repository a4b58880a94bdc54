/*
 * Ties a copied particle effect to its template and passes the emitter's stop on to the callback
 * given to Init.
 */
#include "combat/feedback/ParticleEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void ParticleEvent::Awake() {
  if (!Particle) Particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void ParticleEvent::Init(ParticleEvent* pb, Stopped callback) {
  m_ParticleTemplate = pb;
  onParticleStoped = std::move(callback);
}

void ParticleEvent::OnParticleSystemStopped() {
  // Without a callback, as before Init, the stop is ignored.
  if (onParticleStoped) onParticleStoped(this);
}

void RegisterParticleEventTypes() {
  ARENA_REGISTER_TYPE(ParticleEvent, ParticleEvent::DescribeFields(b), ARENA_METHOD(OnParticleSystemStopped));
}
