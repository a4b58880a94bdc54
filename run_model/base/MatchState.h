#pragma once

// The state of the match in the game scene. The match controller owns the
// current value through its static property, spelled
// `GameManager::matchState()` (read) and `GameManager::SetMatchState(state)`
// (write, which raises `EventHelper::onMatchStateChange` first).
enum class MatchState : int {
  Wait = 0,
  Playing = 1,
  Pause = 2,
  Shoping = 3,
  Finish = 4,
};
