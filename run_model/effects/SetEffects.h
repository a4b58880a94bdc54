#pragma once

#include <vector>

class Effect;

// The effects of one set-bonus tier.
struct SetEffects {
  std::vector<Effect*> Effects;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Effects", &SetEffects::Effects);
  }
};
