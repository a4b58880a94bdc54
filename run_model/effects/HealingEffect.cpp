#include "run_model/effects/HealingEffect.h"

#include <algorithm>

#include "run_model/events/EventHelper.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"

std::string HealingEffect::GetID() const { return "healing"; }

// The shared effect keeps the last heal amount it used; a heal is never below 1.
void HealingEffect::Apply() {
  value = ExtensionsStatic::GetEffect<int>(RunData::Effects, "consumable_heal");
  EventHelper::DispatchOnHealingEffect(std::max(1, value));
}

void HealingEffect::UnApply() {}

std::vector<std::string> HealingEffect::GetArgs() { return {std::to_string(value)}; }
