#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"

float ExtensionsStatic::GetStat(const std::string& stat_name) {
  return RunData::GetStat(stat_name) + static_cast<float>(TempStats::GetStat(stat_name)) +
         static_cast<float>(LinkedStats::GetStat(stat_name));
}
