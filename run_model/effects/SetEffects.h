#pragma once

#include <vector>

class Effect;

// The effects of one set-bonus tier.
struct SetEffects {
  std::vector<Effect*> Effects;
};
