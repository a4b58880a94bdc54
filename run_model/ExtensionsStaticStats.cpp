/*
 * Reads a stat as the sum of the run record, the temporary stats and the linked stats.
 */
#include "run_model/ExtensionsStatic.h"
#include "run_model/LinkedStats.h"
#include "run_model/RunData.h"
#include "run_model/TempStats.h"

float ExtensionsStatic::GetStat(const std::string& stat_name) {
  return RunData::GetStat(stat_name) + static_cast<float>(TempStats::GetStat(stat_name)) +
         static_cast<float>(LinkedStats::GetStat(stat_name));
}
