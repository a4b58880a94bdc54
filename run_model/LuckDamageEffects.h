#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "run_model/ExtensionsStatic.h"
#include "run_model/RunData.h"
#include "run_model/WeaponService.h"

// Shared by the two effects that deal damage to a random enemy scaled by a
// stat: their summed pair in the dictionary and their description.
namespace LuckDamageEffects {

// Element 0 the summed chance in percent, element 1 the summed value.
inline void AddToPair(const std::string& key, int chance, int value) {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, key)) {
    (*pair)[0] += chance;
    (*pair)[1] += value;
  }
}

// [chance, damage (never below 1), the scaling as text and icon].
inline std::vector<std::string> Args(int chance, int value, const std::string& stat) {
  const float scaling = static_cast<float>(value) / 100.0f;
  const float damage = ExtensionsStatic::GetStat(stat) * static_cast<float>(RunData::GetDmg(scaling));
  return {std::to_string(chance), std::to_string(std::max(1, static_cast<int>(damage))),
          WeaponService::GetScalingStatsText(stat, scaling)};
}

}  // namespace LuckDamageEffects
