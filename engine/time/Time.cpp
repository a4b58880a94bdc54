/*
 * Keeps the frame clocks in one shared state that BeginFrame advances and the getters read. While
 * inFixedStep is set, both delta getters return the fixed step; the stored frame deltas stay
 * untouched and show again once it is cleared.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
struct Clocks {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  // The running totals are doubles because a float sum would lose small frame times as it grows.
  double time = 0;
  double realtime = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};
Clocks& State() {
  static Clocks clocks;
  return clocks;
}
}  // namespace

float Time::deltaTime() { return State().inFixedStep ? fixedDeltaTime() : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().inFixedStep ? fixedDeltaTime() : State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::realtimeAsDouble() { return State().realtime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0 ? scale : 0.0f; }
uint64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

void Time::BeginFrame(float unscaledDt) {
  auto& s = State();
  if (!(unscaledDt > 0)) unscaledDt = 0;  // also catches NaN
  ++s.frameCount;
  s.unscaledDeltaTime = unscaledDt;
  // The clamp comes before the scale: a 1 s stall at scale 2 advances time by 2/3 s, while
  // realtime takes the full second.
  s.deltaTime = std::min(unscaledDt, maximumDeltaTime()) * s.timeScale;
  s.time += s.deltaTime;
  s.realtime += unscaledDt;
}

void Time::SetInFixedStep(bool inside) { State().inFixedStep = inside; }

void RegisterTimeTypes() {
  RegisterReset([] { State() = Clocks{}; });
}

}  // namespace engine
