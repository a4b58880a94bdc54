/*
 * Checks a row index before handing out a pointer into the table; the pointer holds only while the
 * vector is not resized or replaced.
 */
#include "run_model/content/ProbabilityData.h"

#include <string>

#include "engine/io/Log.h"

const LevelProbability* ProbabilityData::GetLevelProbability(int index) const {
  if (index < 0 || index >= static_cast<int>(LevelProbabilities.size())) {
    engine::Log::Error("ProbabilityData " + name + ": no row " + std::to_string(index) + " in a table of " +
                       std::to_string(LevelProbabilities.size()));
    return nullptr;
  }
  return &LevelProbabilities[static_cast<std::size_t>(index)];
}
