/*
 * Adds the three layers of one stat from the view RunView::Current gives, so the total is 0 while
 * none is installed.
 */
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"

float ExtensionsStatic::GetStat(const std::string& stat_name) {
  const RunView& run = RunView::Current();
  return run.RunStat(stat_name) + static_cast<float>(run.TempStat(stat_name)) +
         static_cast<float>(run.LinkedStat(stat_name));
}
