#pragma once

#include "run_model/content/EnemyScaling.h"
#include "run_model/data/SignletonsDataBase.h"

// The enemy scaling the unit model applies to every enemy.
class ProgressData : public SignletonsDataBase<ProgressData> {
 public:
  static constexpr const char* TypeName = "ProgressData";

  ::EnemyScaling EnemyScaling;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("EnemyScaling", &ProgressData::EnemyScaling);
  }
};
