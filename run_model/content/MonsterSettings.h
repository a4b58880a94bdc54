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

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("ID", &MonsterSettings::ID);
    v.Field("Nubmer", &MonsterSettings::Nubmer);
    v.Field("Name", &MonsterSettings::Name);
    v.Field("Settings", &MonsterSettings::Settings);
  }
};
