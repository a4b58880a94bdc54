#include "combat/seams/BurningParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

void BurningParticles::Awake() {
  if (!Particle) Particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  if (!SpreadCollider) SpreadCollider = gameObject()->GetComponent<engine::Collider2D>();
}

void BurningParticles::OnEnable() {
  // A unit placed (new or from its pool) does not burn: the emitter, which
  // starts by itself when enabled, stays off until a burn starts.
  if (Particle) Particle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void BurningParticles::InitData() {
  if (ExtensionsStatic::GetEffect<int>(RunData::Effects, "burning_spread") <= 0) DeactivateSpread();
}

void BurningParticles::ActivateSpread() {
  if (SpreadCollider) SpreadCollider->SetEnabled(true);
}

void BurningParticles::DeactivateSpread() {
  if (SpreadCollider) SpreadCollider->SetEnabled(false);
}

void BurningParticles::StartEmitting() {
  if (Particle) Particle->Play();
}

void BurningParticles::StopEmitting() {
  if (Particle) Particle->Stop();
}

bool BurningParticles::SpreadActive() const { return SpreadCollider && SpreadCollider->enabled(); }

void RegisterBurningParticlesTypes() { ARENA_REGISTER_TYPE(BurningParticles); }
