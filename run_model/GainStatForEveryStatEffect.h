#pragma once

#include <string>

#include "run_model/Effect.h"

// A stat link: `value` of the stat `Key` for every `NumberStatScaled` of `StatScaled`
// ("materials" scales with the materials held).
class GainStatForEveryStatEffect : public Effect {
 public:
  int NumberStatScaled = 0;
  std::string StatScaled;
};
