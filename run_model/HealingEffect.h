#pragma once

#include "run_model/Effect.h"

// Heals the player when applied.
class HealingEffect : public Effect {};
