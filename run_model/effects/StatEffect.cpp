#include "run_model/effects/StatEffect.h"

#include "run_model/effects/EffectLists.h"
#include "run_model/run/RunData.h"

std::string StatEffect::GetID() const { return "stat"; }

void StatEffect::Apply() { EffectLists::Join<StatEffect>(EffectKey, this); }

void StatEffect::UnApply() { EffectLists::Leave<StatEffect>(EffectKey, this); }

std::vector<std::string> StatEffect::GetArgs() {
  int n = static_cast<int>(RunData::Weapons.size()) * value;
  std::string total;
  if (EffectKey == "additional_weapon_effects") {
    total = n == 0 ? "-0%" : std::to_string(n);
  } else if (EffectKey == "unique_weapon_effects") {
    n = static_cast<int>(RunData::UniqueEffects.size()) * value;
    total = "+" + std::to_string(n) + "%";
  } else {
    total = std::to_string(n);
  }
  return {std::to_string(value), Key, total};
}
