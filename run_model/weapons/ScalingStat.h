#pragma once

#include <string>

// A player stat whose final value, times `StatScale`, adds to a weapon's damage.
struct ScalingStat {
  ScalingStat() = default;
  ScalingStat(std::string statName, float statScale) : StatName(std::move(statName)), StatScale(statScale) {}

  std::string StatName;
  float StatScale = 0.0f;
};
