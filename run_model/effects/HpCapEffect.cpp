/*
 * Keeps one integer under "hp_cap", so each cap applied replaces the one before.
 */
#include "run_model/effects/HpCapEffect.h"

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"

namespace {
constexpr int kNoCap = 999999;
}

std::string HpCapEffect::GetID() const { return "hp_cap"; }

void HpCapEffect::ApplyTo(EffectDictionary& effects) {
  // The maximum health is read once, at applying; later changes to it leave the cap alone.
  int cap = SetCapToCurrentMaxHp ? static_cast<int>(ExtensionsStatic::GetStat("stat_max_hp")) : value;
  effects.SetInt("hp_cap", cap);
}

// Nothing is remembered: taking any cap off lifts the cap altogether.
void HpCapEffect::UnApplyFrom(EffectDictionary& effects) { effects.SetInt("hp_cap", kNoCap); }

std::vector<std::string> HpCapEffect::GetArgs() {
  int cap = ExtensionsStatic::GetEffect<int>(RunView::Current().Effects(), "hp_cap");
  // Above 9998, as with kNoCap, the text shows the current maximum health instead.
  if (cap > 9998) cap = static_cast<int>(ExtensionsStatic::GetStat("stat_max_hp"));
  return {std::to_string(cap)};
}
