/*
 * Checks the particle component inside the running engine: starting, stopping, reaching child
 * effects and telling its object that it has stopped. Each test builds its effect with Sparks,
 * then advances whole engine frames, so the component is stepped by the engine and not by hand.
 * The listener on the same object counts the stop callbacks, which tells a single report from a
 * missing or repeated one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the effect pool's per-effect relay.
class StopListener : public Component {
 public:
  void OnParticleSystemStopped() { ++stops; }
  int stops = 0;
};
// The callback is found by its name, so the method has to be registered along with the type;
// otherwise the count would stay at 0.
ARENA_REGISTER_TYPE(StopListener, ARENA_METHOD(OnParticleSystemStopped));

struct Rig {
  GameObject* go;
  ParticleSystem* ps;
  StopListener* listener;
};

Rig Sparks(bool playOnAwake = false) {
  GameObject* go = GameObject::Create("HitSparks");
  go->SetActive(false);  // authored while inactive, as a pooled template would be
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().duration = 0.2f;
  ps->main().loop = false;
  ps->main().startLifetime = 0.3f;
  ps->main().playOnAwake = playOnAwake;
  ps->main().stopAction = ParticleStopAction::Callback;
  ps->emission().rateOverTime = 0.0f;
  ps->emission().bursts.push_back({0.0f, 12, 12, 1, 0.01f});
  auto* listener = go->AddComponent<StopListener>();
  // Activation comes last because it is what starts an effect set to play on awake; by then its
  // settings and the listener must be in place.
  go->SetActive(true);
  return {go, ps, listener};
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kFrame);
}

TEST(ParticleSystem, PlayedEffectReportsItsStopByNameOnce) {
  Rig r = Sparks();
  r.go->transform()->SetPosition({50, 60, 0});
  // Without a call to Play the active object emits nothing, so the single stop counted later
  // belongs to the run started below.
  Frames(5);
  EXPECT_TRUE(r.ps->isStopped());
  r.ps->emission().SetBurstCount(0, 20);
  r.ps->Play();
  Engine::Step(kFrame);
  EXPECT_EQ(r.ps->particleCount(), 20);
  // Local space: particles start at the object.
  EXPECT_EQ(r.ps->WorldPosition(r.ps->particles()[0]), (Vector3{50, 60, 0}));
  Frames(30);  // 0.5 s: emission over at 0.2 s, particles gone at 0.3 s
  EXPECT_EQ(r.listener->stops, 1);
  Frames(30);
  EXPECT_EQ(r.listener->stops, 1);
}

TEST(ParticleSystem, PlayOnAwakeStartsWhenEnabledAndDisablingClearsSilently) {
  Rig r = Sparks(true);
  EXPECT_TRUE(r.ps->isPlaying());
  Engine::Step(kFrame);
  EXPECT_EQ(r.ps->particleCount(), 12);
  r.go->SetActive(false);
  // Disabling removes the particles at once, before another frame runs, and the frames after it
  // must bring no stop callback.
  EXPECT_EQ(r.ps->particleCount(), 0);
  Frames(60);
  EXPECT_EQ(r.listener->stops, 0);
}

TEST(ParticleSystem, PlayAndStopReachChildEffects) {
  Rig r = Sparks();
  GameObject* child = GameObject::Create("Smoke", r.go->transform());
  auto* smoke = child->AddComponent<ParticleSystem>();
  // Turned off so that the child can only be playing because its parent passed the call on.
  smoke->main().playOnAwake = false;
  r.ps->Play();
  EXPECT_TRUE(smoke->isPlaying());
  r.ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(smoke->isStopped());
  // With false the call stays with this system and its children are left alone.
  r.ps->Play(false);
  EXPECT_FALSE(smoke->isPlaying());
}

TEST(ParticleSystem, StandsStillAtTimeScaleZero) {
  Rig r = Sparks();
  r.ps->Play();
  Engine::Step(kFrame);
  float age = r.ps->particles()[0].age;
  // The engine still runs 60 frames, a second at normal scale and well past the 0.3 s lifetime,
  // but each passes no scaled time. The particles therefore neither age nor die, and no stop is
  // reported.
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_EQ(r.ps->particles()[0].age, age);
  EXPECT_EQ(r.listener->stops, 0);
}

}  // namespace
