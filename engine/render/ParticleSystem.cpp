#include "engine/render/ParticleSystem.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
LiveComponents<ParticleSystem>& Live() {
  static LiveComponents<ParticleSystem> live;
  return live;
}
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  auto all = gameObject()->GetComponentsInChildren<ParticleSystem>();
  if (all.empty() || all.front() != this) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) p->simulation_.Play();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* p : Targets(withChildren)) p->simulation_.Stop(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) p->simulation_.Clear();
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  if (settings().main.simulationSpace == ParticleSimulationSpace::World || !transform()) return particle.position;
  return transform()->TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
  Live().Add(this, slot_);
  if (settings().main.playOnAwake) simulation_.Play();
}

void ParticleSystem::OnDisable() {
  Live().Remove(this, slot_);
  simulation_.Reset();
}

void ParticleSystem::Step(float deltaTime) {
  if (simulation_.idle()) return;  // most effects of a crowd sit stopped; skip their pose
  Transform* t = transform();
  Vector3 origin = t ? t->position() : Vector3{};
  float rotation = t ? t->rotation() : 0.0f;
  if (!simulation_.Simulate(deltaTime, origin, rotation)) return;
  if (settings().main.stopAction == ParticleStopAction::Callback && gameObject())
    gameObject()->SendMessage(kStoppedMessage);
}

void ParticleSystem::StepAll(float deltaTime) {
  Live().ForEach([deltaTime](ParticleSystem& p) {
    if (!p.destroyed() && p.isActiveAndEnabled()) p.Step(deltaTime);
  });
}

void RegisterParticleSystemTypes() {
  RegisterReset([] { Live().Clear(); });
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::Animation, [](const FrameTimes& t) { ParticleSystem::StepAll(t.deltaTime); });
  ARENA_REGISTER_TYPE(ParticleSystem, ParticleSystem::DescribeFields(b));
}

}  // namespace engine
