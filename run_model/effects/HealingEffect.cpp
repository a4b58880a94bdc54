#include "run_model/effects/HealingEffect.h"

#include <algorithm>

#include "run_model/events/EventHelper.h"
#include "run_model/stats/ExtensionsStatic.h"

std::string HealingEffect::GetID() const { return "healing"; }

// The shared effect keeps the last heal amount it used; a heal is never below 1.
void HealingEffect::ApplyTo(EffectDictionary& effects) {
  value = ExtensionsStatic::GetEffect<int>(effects, "consumable_heal");
  EventHelper::DispatchOnHealingEffect(std::max(1, value));
}

void HealingEffect::UnApplyFrom(EffectDictionary& /*effects*/) {}

std::vector<std::string> HealingEffect::GetArgs() { return {std::to_string(value)}; }
