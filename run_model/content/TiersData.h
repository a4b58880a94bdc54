#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "run_model/base/TierData.h"

class CardBase;

// One tier's pools of unlocked cards and its chance by wave.
class TiersData {
 public:
  // Equality and hash of pool kinds: by their integers.
  struct TierDataComparer {
    bool operator()(TierData x, TierData y) const { return static_cast<int>(x) == static_cast<int>(y); }
    std::size_t operator()(TierData x) const { return static_cast<std::size_t>(static_cast<int>(x)); }
  };

  TiersData(float minWave, float baseChance, float waveBonusChance, float maxChance)
      : MinWave(minWave), BaseChance(baseChance), WaveBonusChance(waveBonusChance), MaxChance(maxChance) {}

  // No list for consumables.
  std::unordered_map<TierData, std::vector<CardBase*>, TierDataComparer, TierDataComparer> AllCard{
      {TierData::ALL_ITEMS, {}}, {TierData::ITEMS, {}}, {TierData::WEAPONS, {}}, {TierData::UPGRADES, {}}};
  float MinWave = 0;
  float BaseChance = 0;
  float WaveBonusChance = 0;
  float MaxChance = 0;
};
