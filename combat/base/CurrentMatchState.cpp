/*
 * Keeps the match state in one process-wide variable; setting it raises no event, and the test
 * reset restores Wait.
 */
#include "combat/base/CurrentMatchState.h"

#include "engine/core/TestReset.h"

namespace {
MatchState _MatchState = MatchState::Wait;
}  // namespace

MatchState CurrentMatchState::Get() { return _MatchState; }

void CurrentMatchState::Set(MatchState state) { _MatchState = state; }

void RegisterCurrentMatchStateTypes() {
  engine::RegisterReset([] { _MatchState = MatchState::Wait; });
}
