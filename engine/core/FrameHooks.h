#pragma once

#include <functional>

namespace engine {

// The places in one frame where engine modules (physics, tweens, animation,
// drawing...) plug their stepping in, so the frame loop needs no knowledge of
// them. The frame loop calls each phase's hooks in registration order.
enum class FramePhase {
  Input,            // after the message queue; poll input or the scripted source
  PhysicsStep,      // inside each fixed step, after FixedUpdate (dt = 0.02)
  InterfaceEvents,  // after pending Starts, before Update
  Tweens,           // after sequences and delayed calls
  Animation,        // after tweens
  Draw,             // after deferred destruction
  EndOfFrame,       // last: after drawing and the end-of-frame waits
};

struct FrameTimes {
  float deltaTime;          // scaled; the fixed step inside PhysicsStep
  float unscaledDeltaTime;  // real frame time
};

using FrameHook = std::function<void(const FrameTimes&)>;

// Hooks live for the process; a module registers once (for example from a
// function-local static on first use). Returns a token for RemoveFrameHook.
int AddFrameHook(FramePhase phase, FrameHook hook);
void RemoveFrameHook(int token);
void RunFrameHooks(FramePhase phase, const FrameTimes& times);

}  // namespace engine
