#pragma once

#include <string>
#include <vector>

#include "run_model/content/WaveGroupData.h"
#include "run_model/data/DataAsset.h"

// The spawn groups of one wave.
class WaveData : public DataAsset {
 public:
  std::string WaveNumber;
  std::vector<WaveGroupData> GroupsData;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("WaveNumber", &WaveData::WaveNumber);
    v.Field("GroupsData", &WaveData::GroupsData);
  }
};
