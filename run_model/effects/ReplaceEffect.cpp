/*
 * Overwrites one integer entry on apply and writes the remembered value back on removal.
 */
#include "run_model/effects/ReplaceEffect.h"

#include "run_model/stats/ExtensionsStatic.h"

std::string ReplaceEffect::GetID() const { return "replace"; }

void ReplaceEffect::ApplyTo(EffectDictionary& effects) {
  // Must be read before the write below.
  BaseValue = ExtensionsStatic::GetEffect<int>(effects, Key);
  effects.SetInt(Key, value);
}

void ReplaceEffect::UnApplyFrom(EffectDictionary& effects) { effects.SetInt(Key, BaseValue); }
