/*
 * Gives the effect's id and its chance as a whole percent, rounded down.
 */
#include "run_model/weapons/ExplodingEffect.h"

#include <cmath>

std::string ExplodingEffect::GetID() const { return "weapon_exploding"; }

std::vector<std::string> ExplodingEffect::GetArgs() {
  return {std::to_string(static_cast<int>(std::floor(Chance * 100.0f)))};
}
