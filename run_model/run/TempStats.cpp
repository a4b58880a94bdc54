/*
 * Keeps the temporary stat numbers in one static layer, apart from the run's effect dictionary.
 * Writers look the key up through Entry, change the number in place and then raise the event;
 * GetStat applies the run's gain on reading, so the layer itself holds unscaled numbers.
 */
#include "run_model/run/TempStats.h"

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

StatLayer TempStats::Stats;

namespace {

// The layer's entry for `stat_name`; an unknown key is logged (not thrown out of a frame).
int* Entry(const std::string& stat_name) {
  int* entry = TempStats::Stats.Find(stat_name);
  if (entry == nullptr) engine::Log::Error("TempStats: " + stat_name + " is not a temporary stat, ignored");
  return entry;
}

}  // namespace

int TempStats::GetStat(const std::string& state_name) {
  // Looks the key up directly, not through Entry, so reading an unknown key logs nothing.
  const int* entry = Stats.Find(state_name);
  if (entry == nullptr) return 0;
  // A stored 5 with a gain of 50 is 7.5 and returns 7; -5 returns -7.
  return static_cast<int>(static_cast<float>(*entry) * RunData::GetStatGain(state_name));
}

void TempStats::Reset() { InitStats(); }

void TempStats::InitStats() { Stats.ZeroAll(); }

void TempStats::SetStat(const std::string& stat_name, int value) {
  int* entry = Entry(stat_name);
  if (entry == nullptr) return;
  *entry = value;
  EventHelper::DispatchOnTempStatUpdated(stat_name, value);
}

void TempStats::AddStat(const std::string& stat_name, int value) {
  int* entry = Entry(stat_name);
  if (entry == nullptr) return;
  *entry += value;
  EventHelper::DispatchOnTempStatUpdated(stat_name, value);
}

void TempStats::RemoveStat(const std::string& stat_name, int value) {
  int* entry = Entry(stat_name);
  if (entry == nullptr) return;
  *entry -= value;
  EventHelper::DispatchOnTempStatUpdated(stat_name, value);
}

void RegisterTempStatsTypes() {
  // Zeroes the numbers without raising an event.
  engine::RegisterReset([] { TempStats::Stats.ZeroAll(); });
}
