/*
 * Gives the effect its id and its `value` as the one text argument.
 */
#include "run_model/combat_effects/SlowInZoneEffect.h"

std::string SlowInZoneEffect::GetID() const { return "weapon_slow_in_zone"; }

std::vector<std::string> SlowInZoneEffect::GetArgs() { return {std::to_string(value)}; }
