#include "run_model/combat_effects/StructureEffect.h"

#include "run_model/effects/EffectLists.h"

std::string StructureEffect::GetID() const { return "structure"; }

void StructureEffect::Apply() { EffectLists::Join<StructureEffect>("structures", this); }

void StructureEffect::UnApply() { EffectLists::Leave<StructureEffect>("structures", this); }

std::vector<std::string> StructureEffect::GetArgs() { return {}; }
