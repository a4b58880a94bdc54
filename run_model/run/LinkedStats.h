#pragma once

#include <string>

#include "run_model/stats/StatLayer.h"

// The linked stat layer: stats computed from other stats by the "stat_links"
// effects, rebuilt after every change of weapons or items.
class LinkedStats {
 public:
  // True when some stat link scales with the materials held, so that a change
  // of materials rebuilds the layer.
  static bool UpdateOnGoldChance;
  static StatLayer Stats;

  static int GetStat(const std::string& state_name);
  // Rebuilds the layer from the "stat_links" list of the effect dictionary.
  static void Reset();
  static void InitStats();
  // Change an entry without raising any event; a key the layer does not hold
  // is logged and ignored.
  static void AddStat(const std::string& stat_name, int value);
  static void SetStat(const std::string& stat_name, int value);
  static void RemoveStat(const std::string& stat_name, int value);
};
