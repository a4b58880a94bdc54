#pragma once

#include <vector>

#include "run_model/data/DataAsset.h"

// One row of the probability table.
struct LevelProbability {
  int Level = 0;
  std::vector<float> Probability;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Level", &LevelProbability::Level);
    v.Field("Probability", &LevelProbability::Probability);
  }
};

// A probability table authored with the game data; no rule reads it.
class ProbabilityData : public DataAsset {
 public:
  std::vector<LevelProbability> LevelProbabilities;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("LevelProbabilities", &ProbabilityData::LevelProbabilities);
  }

  // The row at `index`; null (and logged) outside the table.
  const LevelProbability* GetLevelProbability(int index) const;
};
