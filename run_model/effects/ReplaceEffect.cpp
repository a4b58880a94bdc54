#include "run_model/effects/ReplaceEffect.h"

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"

std::string ReplaceEffect::GetID() const { return "replace"; }

void ReplaceEffect::Apply() {
  BaseValue = ExtensionsStatic::GetEffect<int>(RunData::Effects, Key);
  RunData::Effects.SetInt(Key, value);
}

void ReplaceEffect::UnApply() { RunData::Effects.SetInt(Key, BaseValue); }
