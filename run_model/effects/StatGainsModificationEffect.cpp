#include "run_model/effects/StatGainsModificationEffect.h"

#include <cstdlib>

#include "run_model/text/GameText.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"

std::string StatGainsModificationEffect::GetID() const { return "stat_gains_modifications"; }

void StatGainsModificationEffect::Apply() {
  for (const auto& stat : StatsModified) {
    const std::string key = "gain_" + stat;
    RunData::Effects.SetInt(key, ExtensionsStatic::GetEffect<int>(RunData::Effects, key) + value);
  }
}

void StatGainsModificationEffect::UnApply() {
  for (const auto& stat : StatsModified) {
    const std::string key = "gain_" + stat;
    RunData::Effects.SetInt(key, ExtensionsStatic::GetEffect<int>(RunData::Effects, key) - value);
  }
}

std::vector<std::string> StatGainsModificationEffect::GetArgs() {
  return {GameText::TranslateEffectName(StatDisplayed), std::to_string(std::abs(value))};
}
