#pragma once

#include <string>

#include "run_model/data/DataAsset.h"
#include "run_model/stats/UnitStats.h"

// One enemy kind.
class MonsterSettings : public DataAsset {
 public:
  int ID = 0;  // its index in the catalogue's monster list
  int Nubmer = 0;
  std::string Name;
  UnitStats* Settings = nullptr;
};
