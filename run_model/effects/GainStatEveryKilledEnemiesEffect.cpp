/*
 * Supplies the id and text arguments; the kill count, value, comes last, after Stat.
 */
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"

std::string GainStatEveryKilledEnemiesEffect::GetID() const { return "weapon_gain_stat_every_killed_enemies"; }

std::vector<std::string> GainStatEveryKilledEnemiesEffect::GetArgs() {
  return {std::to_string(StatNumber), Stat, std::to_string(value)};
}
