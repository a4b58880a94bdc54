/*
 * Keeps the mouse's hover state and splits the wheel in two: posted steps pile up in a pending
 * sum, and the input-phase Poll turns that sum into the frame's value.
 */
#include "engine/input/HoverWheel.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"

namespace engine {
namespace {
struct State {
  bool hovering = false;
  Vector2 position{};
  Vector2 wheel{};
  Vector2 pendingWheel{};
};
State& S() {
  static State state;
  return state;
}
}  // namespace

bool HoverWheel::hovering() { return S().hovering; }
Vector2 HoverWheel::position() { return S().position; }
Vector2 HoverWheel::wheel() { return S().wheel; }

void HoverWheel::PostMove(Vector2 screen) {
  S().hovering = true;
  S().position = screen;
}
void HoverWheel::PostLeave() { S().hovering = false; }
void HoverWheel::PostWheel(Vector2 steps) { S().pendingWheel += steps; }

void HoverWheel::Poll() {
  // Steps posted after this wait for the next Poll, so wheel() holds steady between Polls.
  S().wheel = S().pendingWheel;
  S().pendingWheel = {};
}

void RegisterHoverWheelTypes() {
  RegisterReset([] { S() = State{}; });
  // Registered once for the process, before any frame runs.
  AddFrameHook(FramePhase::Input, [](const FrameTimes&) { HoverWheel::Poll(); });
}

}  // namespace engine
