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

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("spawn_chance", &WaveGroupData::spawn_chance);
    v.Field("spawn_timing", &WaveGroupData::spawn_timing);
    v.Field("repeating", &WaveGroupData::repeating);
    v.Field("repeating_interval", &WaveGroupData::repeating_interval);
    v.Field("reduce_repeating_interval", &WaveGroupData::reduce_repeating_interval);
    v.Field("min_repeating_interval", &WaveGroupData::min_repeating_interval);
    v.Field("area", &WaveGroupData::area);
    v.Field("spawn_dist_away_from_edges", &WaveGroupData::spawn_dist_away_from_edges);
    v.Field("spawn_edge_of_map", &WaveGroupData::spawn_edge_of_map);
    v.Field("WaveUnitsContents", &WaveGroupData::WaveUnitsContents);
    v.Field("wave_units_data", &WaveGroupData::wave_units_data);
    v.Field("is_neutral", &WaveGroupData::is_neutral);
    v.Field("is_boss", &WaveGroupData::is_boss);
    v.Field("is_horde", &WaveGroupData::is_horde);
    v.Field("min_difficulty", &WaveGroupData::min_difficulty);
    v.Field("min_wave", &WaveGroupData::min_wave);
    v.Field("max_wave", &WaveGroupData::max_wave);
  }

  // Numbers the spawn timer cannot use, set to the nearest usable ones.
  template <class V>
  static void Limits(V& v) {
    v.AtLeast("spawn_timing", &WaveGroupData::spawn_timing, 0);
    v.AtLeast("repeating", &WaveGroupData::repeating, 0);
    v.AtLeast("repeating_interval", &WaveGroupData::repeating_interval, 1);
    v.AtLeast("reduce_repeating_interval", &WaveGroupData::reduce_repeating_interval, 0);
    v.AtLeast("min_repeating_interval", &WaveGroupData::min_repeating_interval, 1);
  }

  // A field-by-field copy with its own unit list; the unit entries are shared.
  WaveGroupData Clone() const { return *this; }
};
