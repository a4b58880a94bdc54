/*
 * Keeps a pair under remove_speed: the first number sums the values of the applied effects, the
 * second holds a maximum.
 */
#include "run_model/effects/RemoveSpeedEffect.h"

#include "run_model/stats/ExtensionsStatic.h"

std::string RemoveSpeedEffect::GetID() const { return "remove_speed"; }

void RemoveSpeedEffect::ApplyTo(EffectDictionary& effects) {
  // The percentages add up but the maximum is overwritten, so the effect applied last decides it.
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(effects, "remove_speed")) {
    (*pair)[0] += value;
    (*pair)[1] = MaxRemoved;
  }
}

// One maximum is kept: taking any of these effects off clears it.
void RemoveSpeedEffect::UnApplyFrom(EffectDictionary& effects) {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(effects, "remove_speed")) {
    (*pair)[0] -= value;
    (*pair)[1] = 0;
  }
}

std::vector<std::string> RemoveSpeedEffect::GetArgs() { return {std::to_string(value), std::to_string(MaxRemoved)}; }
