#pragma once

#include <string>

// A player stat whose final value, times `StatScale`, adds to a weapon's damage.
struct ScalingStat {
  ScalingStat() = default;
  ScalingStat(std::string statName, float statScale) : StatName(std::move(statName)), StatScale(statScale) {}

  std::string StatName;
  float StatScale = 0.0f;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("StatName", &ScalingStat::StatName);
    v.Field("StatScale", &ScalingStat::StatScale);
  }
};
