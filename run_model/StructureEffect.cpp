/*
 * Enters the effect itself in the "structures" list and takes it out again; both calls must name
 * the same list.
 */
#include "run_model/StructureEffect.h"

#include "run_model/EffectLists.h"

std::string StructureEffect::GetID() const { return "structure"; }

void StructureEffect::Apply() { EffectLists::Join<StructureEffect>("structures", this); }

void StructureEffect::UnApply() { EffectLists::Leave<StructureEffect>("structures", this); }

std::vector<std::string> StructureEffect::GetArgs() { return {}; }
