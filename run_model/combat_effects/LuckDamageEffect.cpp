/*
 * Adds chance and value to one summed pair, which derived classes choose through PairKey. Undo
 * adds the negated numbers: chances of 3 and 5 sum to 8, and removing the second leaves 3.
 */
#include "run_model/combat_effects/LuckDamageEffect.h"

#include <algorithm>

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"
#include "run_model/weapons/WeaponService.h"

void LuckDamageEffect::ApplyTo(EffectDictionary& effects) { AddToPair(effects, Chance, value); }

void LuckDamageEffect::UnApplyFrom(EffectDictionary& effects) { AddToPair(effects, -Chance, -value); }

void LuckDamageEffect::AddToPair(EffectDictionary& effects, int chance, int amount) const {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(effects, PairKey())) {
    (*pair)[0] += chance;
    (*pair)[1] += amount;
  }
}

std::vector<std::string> LuckDamageEffect::GetArgs() {
  const float scaling = static_cast<float>(value) / 100.0f;
  const float damage = ExtensionsStatic::GetStat(Stat) * static_cast<float>(RunView::Current().GetDmg(scaling));
  // The cast drops the fraction before the minimum applies, so 2.9 shows as 2 and 0.6 as 1.
  return {std::to_string(Chance), std::to_string(std::max(1, static_cast<int>(damage))),
          WeaponService::GetScalingStatsText(Stat, scaling)};
}
