#pragma once

#include <string>
#include <vector>

// Settings of one difficulty level.
struct GameDifficultySettings {
  std::string DifficultyName;
  // Length of each wave in seconds, by wave index; its length is the number of waves.
  std::vector<int> LevelTime;
  int MaxEnemies = 100;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("DifficultyName", &GameDifficultySettings::DifficultyName);
    v.Field("LevelTime", &GameDifficultySettings::LevelTime);
    v.Field("MaxEnemies", &GameDifficultySettings::MaxEnemies);
  }

  // A wave lasts at least a second: the timer counts whole seconds.
  template <class V>
  static void Limits(V& v) {
    v.EachAtLeast("LevelTime", &GameDifficultySettings::LevelTime, 1);
  }
};
