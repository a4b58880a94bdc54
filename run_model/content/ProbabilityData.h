#pragma once

#include <vector>

#include "run_model/data/DataAsset.h"

// One row of the probability table.
struct LevelProbability {
  int Level = 0;
  std::vector<float> Probability;
};

// A probability table authored with the game data; no rule reads it.
class ProbabilityData : public DataAsset {
 public:
  std::vector<LevelProbability> LevelProbabilities;

  // The row at `index`; null (and logged) outside the table.
  const LevelProbability* GetLevelProbability(int index) const;
};
