#include "run_model/effects/NullEffect.h"

std::string NullEffect::GetID() const { return "weapon_null"; }

// Read on the weapon or structure that lists it, never through the dictionary.
void NullEffect::ApplyTo(EffectDictionary& /*effects*/) {}
void NullEffect::UnApplyFrom(EffectDictionary& /*effects*/) {}
