#include "run_model/combat_effects/LuckDamageEffect.h"

#include <algorithm>

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"
#include "run_model/weapons/WeaponService.h"

void LuckDamageEffect::Apply() { AddToPair(Chance, value); }

void LuckDamageEffect::UnApply() { AddToPair(-Chance, -value); }

void LuckDamageEffect::AddToPair(int chance, int amount) const {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, PairKey())) {
    (*pair)[0] += chance;
    (*pair)[1] += amount;
  }
}

std::vector<std::string> LuckDamageEffect::GetArgs() {
  const float scaling = static_cast<float>(value) / 100.0f;
  const float damage = ExtensionsStatic::GetStat(Stat) * static_cast<float>(RunData::GetDmg(scaling));
  return {std::to_string(Chance), std::to_string(std::max(1, static_cast<int>(damage))),
          WeaponService::GetScalingStatsText(Stat, scaling)};
}
