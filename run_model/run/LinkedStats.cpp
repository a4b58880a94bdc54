/*
 * Computes a stat layer out of other stats. A rebuild zeroes the entries, walks the "stat_links"
 * list of the run's effect dictionary and adds each link's share of its source stat. Sources are
 * the materials held, or the run and temporary layers, so those must be current before a rebuild.
 */
#include "run_model/run/LinkedStats.h"

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"

bool LinkedStats::UpdateOnGoldChance = false;
StatLayer LinkedStats::Stats;

namespace {

// Null for a key the layer lacks, so the three writers below log it and change nothing.
int* Entry(const std::string& stat_name) {
  int* entry = LinkedStats::Stats.Find(stat_name);
  if (entry == nullptr) engine::Log::Error("LinkedStats: " + stat_name + " is not a linked stat, ignored");
  return entry;
}

}  // namespace

int LinkedStats::GetStat(const std::string& state_name) {
  const int* entry = Stats.Find(state_name);
  if (entry == nullptr) return 0;
  // The gain applies on reading, not to the stored entry: 7 with a gain of 1.25 reads 8, cut from
  // 8.75.
  return static_cast<int>(static_cast<float>(*entry) * RunData::GetStatGain(state_name));
}

void LinkedStats::Reset() {
  InitStats();
  // Cleared before the walk, so that losing the last materials link also stops the rebuilds on
  // gold changes.
  UpdateOnGoldChance = false;
  auto links = RunData::Effects.Get<EffectList<GainStatForEveryStatEffect>>("stat_links");
  if (!links) return;
  for (const GainStatForEveryStatEffect* link : *links) {
    if (link == nullptr) continue;
    float source = 0.0f;
    if (link->StatScaled == "materials") {
      source = static_cast<float>(RunData::Gold);
      UpdateOnGoldChance = true;
    } else {
      source = RunData::GetStat(link->StatScaled) + static_cast<float>(TempStats::GetStat(link->StatScaled));
    }
    if (link->NumberStatScaled == 0) {
      engine::Log::Error("LinkedStats: the stat link " + link->name + " on " + link->Key +
                         " scales by 0, it adds nothing");
      continue;
    }
    // The division is in float, so part steps count: a source of 25, a step of 10 and a value of 3
    // give 7.5, added as 7. Each link is truncated on its own before the sum.
    float bonus = source / static_cast<float>(link->NumberStatScaled) * static_cast<float>(link->value);
    AddStat(link->Key, static_cast<int>(bonus));
  }
}

void LinkedStats::InitStats() { Stats.ZeroAll(); }

void LinkedStats::AddStat(const std::string& stat_name, int value) {
  if (int* entry = Entry(stat_name)) *entry += value;
}

void LinkedStats::SetStat(const std::string& stat_name, int value) {
  if (int* entry = Entry(stat_name)) *entry = value;
}

void LinkedStats::RemoveStat(const std::string& stat_name, int value) {
  if (int* entry = Entry(stat_name)) *entry -= value;
}

void RegisterLinkedStatsTypes() {
  engine::RegisterReset([] {
    LinkedStats::Stats.ZeroAll();
    LinkedStats::UpdateOnGoldChance = false;
  });
}
