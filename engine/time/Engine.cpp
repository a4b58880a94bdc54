#include "engine/time/Engine.h"

#include "engine/io/PlayerPrefs.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/DelayedCalls.h"
#include "engine/task/Scheduler.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct LoopState {
  double fixedAccumulator = 0;
  bool quitRequested = false;
  bool hasQuit = false;
};
LoopState& State() {
  static LoopState state;
  return state;
}

// Slack for float frame times that should add up to a whole physics step
// (3 frames of 1/60 s are 0.05 s, which holds two and a half steps).
constexpr double kStepSlack = 1e-6;
}  // namespace

void Engine::Step(float dt) {
  auto& s = State();
  if (s.hasQuit) return;
  Time::BeginFrame(dt);
  const FrameTimes frame{Time::deltaTime(), Time::unscaledDeltaTime()};

  SceneManager::ApplyPending();
  MessageQueue::Deliver();
  RunFrameHooks(FramePhase::Input, frame);

  // Fixed phase: as many 0.02 s steps as the scaled time allows.
  s.fixedAccumulator += frame.deltaTime;
  const double step = Time::fixedDeltaTime();
  const FrameTimes fixed{Time::fixedDeltaTime(), Time::fixedDeltaTime()};
  while (s.fixedAccumulator + kStepSlack >= step) {
    s.fixedAccumulator -= step;
    Time::SetInFixedStep(true);
    World::RunPendingStarts();
    World::RunFixedUpdate();
    RunFrameHooks(FramePhase::PhysicsStep, fixed);
    Time::SetInFixedStep(false);
  }

  World::RunPendingStarts();
  RunFrameHooks(FramePhase::InterfaceEvents, frame);
  World::RunOnGUI();
  World::RunUpdate();
  Scheduler::ResumeFrameWaits();
  DelayedCalls::RunDue();
  RunFrameHooks(FramePhase::Tweens, frame);
  RunFrameHooks(FramePhase::Animation, frame);
  World::RunLateUpdate();
  World::FlushDestroyed();
  RunFrameHooks(FramePhase::Draw, frame);
  Scheduler::ResumeEndOfFrameWaits();
  World::FlushDestroyed();
  // Last, so what the end-of-frame waits changed is saved in this frame.
  RunFrameHooks(FramePhase::EndOfFrame, frame);

  if (s.quitRequested && !s.hasQuit) {
    s.hasQuit = true;
    World::BroadcastApplicationQuit();
    PlayerPrefs::Save();
  }
}

int Engine::Run(FrameClock& clock, int maxFrames) {
  int frames = 0;
  while (!State().hasQuit && (maxFrames < 0 || frames < maxFrames)) {
    Step(clock.NextFrame());
    ++frames;
  }
  return frames;
}

void Engine::Quit() { State().quitRequested = true; }
bool Engine::quitRequested() { return State().quitRequested; }
bool Engine::hasQuit() { return State().hasQuit; }
void Engine::SetPaused(bool paused) { World::BroadcastApplicationPause(paused); }

void RegisterEngineTypes() {
  RegisterReset([] { State() = LoopState{}; });
}

}  // namespace engine
