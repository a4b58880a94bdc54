#include "run_model/effects/BurningData.h"

void BurningData::Merge(const BurningData& data) {
  Chance += data.Chance;
  Damage += data.Damage;
  Duration += data.Duration;
  Spread += data.Spread;
}

// No clamping: effects may be taken back in another order than they were added.
void BurningData::Remove(const BurningData& data) {
  Chance -= data.Chance;
  Damage -= data.Damage;
  Duration -= data.Duration;
  Spread -= data.Spread;
}

BurningData BurningData::Clone() const { return *this; }
