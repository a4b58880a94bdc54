/*
 * Applying lists the effect under its authored EffectKey, not under Key, and converts nothing
 * here; EffectKey must stay the same until the effect is taken back, or Leave searches another
 * list.
 */
#include "run_model/effects/ConvertStatEffect.h"

#include <cstdlib>

#include "engine/io/Format.h"
#include "run_model/effects/EffectLists.h"

std::string ConvertStatEffect::GetID() const { return "convert_stat"; }

void ConvertStatEffect::ApplyTo(EffectDictionary& effects) {
  EffectLists::Join<ConvertStatEffect>(effects, EffectKey, this);
}

void ConvertStatEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<ConvertStatEffect>(effects, EffectKey, this);
}

std::vector<std::string> ConvertStatEffect::GetArgs() {
  return {engine::FormatFloat(PctConverted), Key, ToStat, std::to_string(std::abs(value)),
          std::to_string(std::abs(ToValue))};
}
