/*
 * Adds one value to the gain entries of a list of stats and subtracts it again on removal.
 */
#include "run_model/effects/StatGainsModificationEffect.h"

#include <cstdlib>

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/text/GameText.h"

std::string StatGainsModificationEffect::GetID() const { return "stat_gains_modifications"; }

// A stat listed twice is changed twice, here and in UnApplyFrom, so the two still cancel out.
void StatGainsModificationEffect::ApplyTo(EffectDictionary& effects) {
  for (const auto& stat : StatsModified) {
    const std::string key = "gain_" + stat;
    effects.SetInt(key, ExtensionsStatic::GetEffect<int>(effects, key) + value);
  }
}

void StatGainsModificationEffect::UnApplyFrom(EffectDictionary& effects) {
  for (const auto& stat : StatsModified) {
    const std::string key = "gain_" + stat;
    effects.SetInt(key, ExtensionsStatic::GetEffect<int>(effects, key) - value);
  }
}

std::vector<std::string> StatGainsModificationEffect::GetArgs() {
  // Only the size is passed on: -25 becomes 25.
  return {GameText::TranslateEffectName(StatDisplayed), std::to_string(std::abs(value))};
}
