#pragma once

#include "run_model/effects/Effect.h"

// Adds its value to an integer entry of the effect dictionary.
class WeaponBonusEffect : public Effect {};
