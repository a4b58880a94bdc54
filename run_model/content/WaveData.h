#pragma once

#include <string>
#include <vector>

#include "run_model/data/DataAsset.h"
#include "run_model/content/WaveGroupData.h"

// The spawn groups of one wave.
class WaveData : public DataAsset {
 public:
  std::string WaveNumber;
  std::vector<WaveGroupData> GroupsData;
};
