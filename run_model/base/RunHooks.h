#pragma once

#include <functional>

// Where the run record reaches into layers built above it. The match
// controller installs `GameDifficulty` (its chosen difficulty) and the HUD bank
// installs `UpdateNoPickCoins` (shows the banked materials). Until they do, the
// difficulty reads 0 and the bank shows nothing. Cleared between tests.
class RunHooks {
 public:
  static std::function<int()> GameDifficulty;
  static std::function<void(int)> UpdateNoPickCoins;

  static int ReadGameDifficulty() { return GameDifficulty ? GameDifficulty() : 0; }
  static void ShowNoPickCoins(int value) {
    if (UpdateNoPickCoins) UpdateNoPickCoins(value);
  }
};
