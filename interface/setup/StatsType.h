#pragma once

// What the set-up page's description text is about.
enum class StatsType {
  Character = 0,
  Weapon = 1,
  Difficult = 2,
};
