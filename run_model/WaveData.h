#pragma once

#include <string>
#include <vector>

#include "run_model/DataAsset.h"
#include "run_model/WaveGroupData.h"

// The spawn groups of one wave.
class WaveData : public DataAsset {
 public:
  std::string WaveNumber;
  std::vector<WaveGroupData> GroupsData;
};
