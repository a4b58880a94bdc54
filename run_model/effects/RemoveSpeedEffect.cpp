#include "run_model/effects/RemoveSpeedEffect.h"

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"

std::string RemoveSpeedEffect::GetID() const { return "remove_speed"; }

void RemoveSpeedEffect::Apply() {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed")) {
    (*pair)[0] += value;
    (*pair)[1] = MaxRemoved;
  }
}

// One maximum is kept: taking any of these effects off clears it.
void RemoveSpeedEffect::UnApply() {
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed")) {
    (*pair)[0] -= value;
    (*pair)[1] = 0;
  }
}

std::vector<std::string> RemoveSpeedEffect::GetArgs() { return {std::to_string(value), std::to_string(MaxRemoved)}; }
