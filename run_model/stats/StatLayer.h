#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A stat layer over the run's stats: a fixed, ordered set of keys, each with a
// whole number. The keys are set when the layer is made and never change.
class StatLayer {
 public:
  // The 16 player stats, then "explosion_size" and "explosion_damage".
  static constexpr std::array<std::string_view, 18> kLayerKeys = {"stat_max_hp",          "stat_armor",
                                                                  "stat_crit_chance",     "stat_luck",
                                                                  "stat_attack_speed",    "stat_elemental_damage",
                                                                  "stat_hp_regeneration", "stat_lifesteal",
                                                                  "stat_melee_damage",    "stat_percent_damage",
                                                                  "stat_dodge",           "stat_engineering",
                                                                  "stat_range",           "stat_ranged_damage",
                                                                  "stat_speed",           "stat_harvesting",
                                                                  "explosion_size",       "explosion_damage"};

  // A layer holding every key of kLayerKeys at 0.
  StatLayer();

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  int* Find(std::string_view key);
  const int* Find(std::string_view key) const;
  // The number under `key`; 0 when the layer has no such key.
  int Get(std::string_view key) const;
  void ZeroAll();
  const std::vector<std::pair<std::string, int>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, int>> entries_;
};
