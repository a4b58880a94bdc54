#pragma once

#include "run_model/base/MatchState.h"

// Where the match's state is kept, below the match controller so that the
// spawner can read it. Read it as `GameManager::matchState()`; write it only
// through `GameManager::SetMatchState`, which raises the hub's event first.
class CurrentMatchState {
 public:
  static MatchState Get();
  static void Set(MatchState state);
};
