/*
 * Enters this object in the "structures" list of an effect dictionary and takes it out again; both
 * calls must keep the same key.
 */
#include "run_model/combat_effects/StructureEffect.h"

#include "run_model/effects/EffectLists.h"

std::string StructureEffect::GetID() const { return "structure"; }

void StructureEffect::ApplyTo(EffectDictionary& effects) {
  EffectLists::Join<StructureEffect>(effects, "structures", this);
}

void StructureEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<StructureEffect>(effects, "structures", this);
}

std::vector<std::string> StructureEffect::GetArgs() { return {}; }
