/*
 * Connects particle simulations to the game's objects and frame loop. Enabled effects enter one
 * live list, which an Animation frame hook walks through StepAll; each step passes the object's
 * pose to the simulation and may send a message when the effect ends. Play, Stop and Clear use
 * ForEachTarget to reach the effects further down the hierarchy as well.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Made on first use, so the list exists whichever code asks for it first.
LiveComponents<ParticleSystem>& Live() {
  static LiveComponents<ParticleSystem> live;
  return live;
}
}  // namespace

namespace {
template <class F>
void WalkEffects(const GameObject* go, bool& skipFirstIfSelf, const ParticleSystem* self, F& apply) {
  // An inactive object ends the walk for its whole subtree. Templates are let through even when
  // inactive.
  if (!go->activeInHierarchy() && !go->isTemplate()) return;
  for (const auto& c : go->components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get()); p && !c->destroyed()) {
      const bool skip = skipFirstIfSelf && p == self;
      skipFirstIfSelf = false;
      if (!skip) apply(p);
    }
  Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) WalkEffects(t->GetChild(i)->gameObject(), skipFirstIfSelf, self, apply);
}
}  // namespace

template <class F>
void ParticleSystem::ForEachTarget(bool withChildren, F apply) {
  // The calling effect is always handled, even if its object is inactive and the walk below finds
  // nothing.
  apply(this);
  if (!withChildren || !gameObject()) return;
  bool skipFirstIfSelf = true;  // this effect went first already
  WalkEffects(gameObject(), skipFirstIfSelf, this, apply);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachTarget(withChildren, [](ParticleSystem* p) { p->simulation_.Play(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachTarget(withChildren, [behavior](ParticleSystem* p) { p->simulation_.Stop(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachTarget(withChildren, [](ParticleSystem* p) { p->simulation_.Clear(); });
}

// Local particles follow the object as it moves and turns; World particles keep the place where
// they were emitted.
Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  if (settings().main.simulationSpace == ParticleSimulationSpace::World || !transform()) return particle.position;
  return transform()->TransformPoint(particle.position);
}

LiveComponents<ParticleSystem>& ParticleSystem::Enabled() { return Live(); }

void ParticleSystem::OnEnable() {
  enableOrder_ = NextEnableOrder();
  Live().Add(this, slot_);
  // Runs at every enabling, not just the first, and starts afresh because OnDisable has reset the
  // simulation.
  if (settings().main.playOnAwake) simulation_.Play();
}

void ParticleSystem::OnDisable() {
  Live().Remove(this, slot_);
  // Reset also drops a waiting report, so disabling an effect sends no stopped message.
  simulation_.Reset();
}

void ParticleSystem::Step(float deltaTime) {
  if (simulation_.idle()) return;  // most effects of a crowd sit stopped; skip their pose
  Transform* t = transform();
  Vector3 origin = t ? t->position() : Vector3{};
  float rotation = t ? t->rotation() : 0.0f;
  // True comes once per full stop, so the message below is sent once as well.
  if (!simulation_.Simulate(deltaTime, origin, rotation)) return;
  if (settings().main.stopAction == ParticleStopAction::Callback && gameObject())
    gameObject()->SendMessage(kStoppedMessage);
}

void ParticleSystem::StepAll(float deltaTime) {
  Live().ForEach([deltaTime](ParticleSystem& p) {
    // Checked at each effect's turn, because a stopped message from an earlier one may have
    // disabled or destroyed it.
    if (!p.destroyed() && p.isActiveAndEnabled()) p.Step(deltaTime);
  });
}

void RegisterParticleSystemTypes() {
  // Empties the live list on a reset; the frame hook stays registered and simply finds nothing to
  // step.
  RegisterReset([] { Live().Clear(); });
  // Registered once for the process, before any frame runs (a hook added
  // while the frame loop walks its hooks would be unsafe).
  AddFrameHook(FramePhase::Animation, [](const FrameTimes& t) { ParticleSystem::StepAll(t.deltaTime); });
  ARENA_REGISTER_TYPE(ParticleSystem, ParticleSystem::DescribeFields(b));
}

}  // namespace engine
