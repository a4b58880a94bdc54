#pragma once

#include <string>

// STAND-IN for the saved progress: the two progress writes of a run's end,
// on the engine's preference store under the game's keys.
class SaveManager {
 public:
  // Stores value under name + "_LOCK".
  static void UpdateLockState(const std::string& name, int value);
  // Stores level under name + "_Level" only when it beats the saved best
  // (-1 when none is saved).
  static void UpdateCharacterMaxLevel(const std::string& name, int level);
};
