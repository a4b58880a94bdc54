/*
 * Puts the effect into the list named by EffectKey and takes it out again, and works out its
 * description arguments from the current run.
 */
#include "run_model/effects/StatEffect.h"

#include "run_model/effects/EffectLists.h"
#include "run_model/stats/RunView.h"

std::string StatEffect::GetID() const { return "stat"; }

void StatEffect::ApplyTo(EffectDictionary& effects) { EffectLists::Join<StatEffect>(effects, EffectKey, this); }

void StatEffect::UnApplyFrom(EffectDictionary& effects) { EffectLists::Leave<StatEffect>(effects, EffectKey, this); }

std::vector<std::string> StatEffect::GetArgs() {
  const RunView& run = RunView::Current();
  // With value 3, four weapons give 12; for unique_weapon_effects the count of unique effects
  // replaces the weapon count.
  int n = run.WeaponCount() * value;
  std::string total;
  if (EffectKey == "additional_weapon_effects") {
    total = n == 0 ? "-0%" : std::to_string(n);
  } else if (EffectKey == "unique_weapon_effects") {
    n = run.UniqueEffectCount() * value;
    total = "+" + std::to_string(n) + "%";
  } else {
    total = std::to_string(n);
  }
  return {std::to_string(value), Key, total};
}
