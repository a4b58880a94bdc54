#pragma once

#include <string>
#include <vector>

#include "run_model/content/WaveUnitData.h"

// A spawn group of a wave: when it comes, how often it repeats and what it brings.
class WaveGroupData {
 public:
  float spawn_chance = 1.0f;
  int spawn_timing = 1;
  int repeating = 999;
  int repeating_interval = 3;
  int reduce_repeating_interval = 0;
  int min_repeating_interval = 1;
  int area = -1;
  int spawn_dist_away_from_edges = 0;
  bool spawn_edge_of_map = false;
  std::string WaveUnitsContents;
  std::vector<WaveUnitData*> wave_units_data;
  bool is_neutral = false;
  bool is_boss = false;
  bool is_horde = false;
  int min_difficulty = 0;
  int min_wave = 0;
  int max_wave = 99;

  // A field-by-field copy with its own unit list; the unit entries are shared.
  WaveGroupData Clone() const { return *this; }
};
