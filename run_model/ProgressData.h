#pragma once

#include "run_model/EnemyScaling.h"
#include "run_model/SignletonsDataBase.h"

// The enemy scaling the unit model applies to every enemy.
class ProgressData : public SignletonsDataBase<ProgressData> {
 public:
  static constexpr const char* TypeName = "ProgressData";

  ::EnemyScaling EnemyScaling;
};
