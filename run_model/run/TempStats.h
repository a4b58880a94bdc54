#pragma once

#include <string>

#include "run_model/stats/StatLayer.h"

// The temporary stat layer: bonuses that last part of a wave. Zeroed when a
// wave starts, when its clock runs out and when a run is reset.
class TempStats {
 public:
  static StatLayer Stats;

  // The layer's number times the stat's gain, truncated toward zero; 0 for a
  // key the layer does not hold.
  static int GetStat(const std::string& state_name);
  static void Reset();
  static void InitStats();
  // Each raises the temporary-stat event with the given value (not the new
  // total). A key the layer does not hold is logged and ignored.
  static void SetStat(const std::string& stat_name, int value);
  static void AddStat(const std::string& stat_name, int value);
  static void RemoveStat(const std::string& stat_name, int value);
};
