/*
 * Defines the two hooks, empty at start, and registers a reset that empties them again.
 */
#include "run_model/base/RunHooks.h"

#include "engine/core/TestReset.h"

std::function<int()> RunHooks::GameDifficulty;
std::function<void(int)> RunHooks::UpdateNoPickCoins;

void RegisterRunHooksTypes() {
  engine::RegisterReset([] {
    RunHooks::GameDifficulty = nullptr;
    RunHooks::UpdateNoPickCoins = nullptr;
  });
}
