/*
 * Starts a run and keeps its materials, experience, elite schedule and small combat formulas. A
 * reset builds a new effect dictionary first, empties the card lists, then adds the character and
 * other cards again, since equipping them writes to that dictionary. Changes of gold and
 * experience raise events as they happen, and gold also rebuilds the linked stats when some link
 * scales with it. A separate reset returns every listed field to its start-up value.
 */
#include "run_model/run/RunData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/base/RunHooks.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/WeaponStats.h"

// Back to the record as the process starts it: each field `Describe` lists
// gets the value it held before any code ran.
struct RunDataReset {
  // The object is its own visitor: Describe calls it once per field, and each call stores one
  // restore step.
  RunDataReset() { RunData::Describe(*this); }

  template <class T>
  void operator()(T& field) {
    // Holds the field by reference and its start value by copy. The reference stays good because
    // the fields are static.
    restores.push_back([&field, start = field] { field = start; });
  }
  // Copies of a dictionary share one table, so the reset makes a new one.
  void operator()(EffectDictionary& field) {
    restores.push_back([&field] { field = EffectDictionary(); });
  }

  static void Run();

  std::vector<std::function<void()>> restores;
};

namespace {
// Taken during start-up, before anything changes the record.
const RunDataReset startValues;
}  // namespace

void RunDataReset::Run() {
  for (const auto& restore : startValues.restores) restore();
}

void RunData::Reset(bool restart) {
  InitEffect();

  // The set effects are dropped without being taken back: the dictionary they changed is gone.
  Weapons.clear();
  LockedShopItems.clear();
  AppearanceData.clear();
  UniqueEffects.clear();
  AdditionalWeaponEffects.clear();
  ActiveSetEffects.clear();
  Items.clear();

  BonusGold = 0;
  CurrentLevel = 0;
  CurrentXp = 0.0f;
  // Set before any card is added, because each added card rebuilds the linked layer, which may
  // read Gold.
  Gold = 30;
  RebirthADCount = 0;
  ShopBuyAssetADCount = 0;
  RebirthNumber = ClientStaticConfig::Instance.RebirthCount;

  if (restart) {
    AddCharacter(CurrentCharacter);
    // StartingWeapon already holds this card, so the flag that would record it is false.
    if (StartingWeapon != nullptr) AddWeapon(StartingWeapon, false);
    // After the character, so that any "starting_item" entries gained by equipping it are found.
    AddStartingItem();
    SetDifficulty(Difficulty);
  } else {
    StartingWeapon = nullptr;
    CurrentCharacter = nullptr;
  }

  // CurrentLevel is 0 here, so the first threshold is (1 + 3) squared, 16.
  nextlevelxp = GetNextLevelXPNeeded();
  InitElitesSpawn();
  if (ItemService* items = ItemService::Instance()) {
    items->InitUnlockedPool();
  } else {
    engine::Log::Error("RunData::Reset: no item service, the item pools stay empty");
  }
  // Temporary stats are cleared first because the links read them. This last rebuild also picks up
  // what the difficulty card changed, as SetDifficulty does not rebuild the layer itself.
  TempStats::Reset();
  LinkedStats::Reset();
}

void RunData::AddGold(int value) {
  Gold += value;
  EventHelper::DispatchOnGoldChanged(Gold);
  if (LinkedStats::UpdateOnGoldChance) LinkedStats::Reset();
}

void RunData::RemoveGold(int value) {
  // Gold stops at 0: taking 8 from 5 leaves 0, and the event carries that 0.
  Gold = std::max(0, Gold - value);
  EventHelper::DispatchOnGoldChanged(Gold);
  if (LinkedStats::UpdateOnGoldChance) LinkedStats::Reset();
}

int RunData::GetCurrency() {
  if (Effects.Get<int>("hp_shop") >= 1) return static_cast<int>(GetStat("stat_max_hp"));
  return Gold;
}

void RunData::RemoveCurrency(int value) {
  if (Effects.Get<int>("hp_shop") >= 1) {
    RemoveState("stat_max_hp", value);
  } else {
    RemoveGold(value);
  }
}

void RunData::SetBonusGold(int value) {
  BonusGold = std::max(0, value);
  RunHooks::ShowNoPickCoins(BonusGold);
}

void RunData::AddBonusGold(int value) { SetBonusGold(BonusGold + value); }

void RunData::RemoveBonusGold(int value) { SetBonusGold(BonusGold - value); }

// One call can give several levels. With no gain bonus, 45 points at level 0 raise the event with
// (45, 16), then (29, 25), then (4, 36), ending at level 2 with 4 points left. The event thus
// fires once more than the levels gained, and the last one shows the final state.
void RunData::AddXP(int value) {
  float gain = 1.0f + static_cast<float>(Effects.Get<int>("xp_gain")) / 100.0f;
  CurrentXp += gain * static_cast<float>(value);
  while (true) {
    EventHelper::DispatchOnXPAdded(CurrentXp, static_cast<float>(nextlevelxp));
    if (CurrentXp < static_cast<float>(nextlevelxp)) break;
    LevelUp();
    nextlevelxp = GetNextLevelXPNeeded();
  }
}

void RunData::LevelUp() {
  // Spends the old threshold, so nextlevelxp may be recomputed only after this call, as AddXP
  // does.
  CurrentXp -= static_cast<float>(nextlevelxp);
  CurrentLevel += 1;
  EventHelper::DispatchLocalPlayerLevelUp();
}

int RunData::GetXPNeeded(int level) {
  float base = static_cast<float>(level + 3);
  return static_cast<int>(base * base);
}

int RunData::GetNextLevelXPNeeded() { return GetXPNeeded(CurrentLevel + 1); }

void RunData::InitElitesSpawn() {
  ElitesSpawn.clear();
  int difficulty = RunHooks::ReadGameDifficulty();
  std::vector<MonsterSettings*> elites;
  // A copy, so that erasing drawn monsters below leaves the service's own list whole.
  if (ItemService* items = ItemService::Instance()) elites = items->Elites;
  if (difficulty < 2) return;

  // Difficulty 2 or 3 gives one entry, 4 and up gives three; lower ones returned above.
  int entries = difficulty >= 4 ? 3 : 1;
  int firstWave = engine::Random::Range(10, 12);
  for (int i = 0; i < entries; ++i) {
    float r = engine::Random::value();
    int wave = firstWave;
    if (i == 1) wave = engine::Random::Range(13, 15);
    if (i == 2) wave = engine::Random::Range(16, 18);

    // Only the first two entries can become a horde; the third is always an elite. A horde uses up
    // no monster.
    if (i < 2 && r <= 0.4f) {
      ElitesSpawn.emplace_back(wave, EliteType::HORDE, nullptr);
      continue;
    }
    if (elites.empty()) {
      // Each elite is a different monster; with too few the slot stays empty.
      engine::Log::Error("RunData::InitElitesSpawn: no elite monster left for entry " + std::to_string(i) +
                         " of the schedule");
      continue;
    }
    int index = engine::Random::Range(0, static_cast<int>(elites.size()));
    MonsterSettings* monster = elites[static_cast<std::size_t>(index)];
    elites.erase(elites.begin() + index);
    ElitesSpawn.emplace_back(wave, EliteType::ELITE, monster != nullptr ? monster->Settings : nullptr);
  }
}

bool RunData::IsEliteWave(EliteType type) {
  for (const auto& entry : ElitesSpawn) {
    if (entry.Wave == GameWave && (type == EliteType::NONE || entry.Type == type)) return true;
  }
  return false;
}

int RunData::GetDmg(float value) {
  float factor = 1.0f + ExtensionsStatic::GetStat("stat_percent_damage") / 100.0f;
  // At least 1 damage: 10 with a bonus of 50 gives 15, while a bonus of -100 still gives 1.
  return static_cast<int>(std::max(1.0f, factor * value));
}

// -1 stands for the wave after the current index. The factor is 0 up to wave 20. Wave 25 gives
// 0.15 * 2 = 0.3, and past wave 35 the multiplier grows too: wave 40 gives 2.1 * 3 = 6.3.
float RunData::GetEndlessFactor(int _wave) {
  int w = _wave == -1 ? GameWave + 1 : _wave;
  float a = static_cast<float>(std::max(0, w - 20));
  float m = std::max(0.0f, static_cast<float>(w - 35) * 0.2f);
  return std::max(0.0f, a * (a + 1.0f) * 0.5f * 0.01f) * (m + 2.0f);
}

float RunData::GetHpRegenerationTime(int hp_regen) {
  if (hp_regen <= 0) return 99.0f;
  // Seconds shrink as the stat grows: 1 gives 5, 10 gives 5 / (1 + 9 / 2.25) = 1.
  return 5.0f / (1.0f + static_cast<float>(std::abs(hp_regen - 1)) / 2.25f);
}

float RunData::GetArmorCoef(int armor) {
  float x = 10.0f / (10.0f + static_cast<float>(std::abs(armor)) / 1.5f);
  // Mirrored around 1 for negative armor: 15 gives 0.5 and -15 gives 1.5, so the result stays
  // between 0 and 2.
  return armor < 0 ? 2.0f - x : x;
}

void RunData::ManageLifeSteal(const WeaponStats& weaponStats) {
  if (engine::Random::value() < weaponStats.lifeSteal) EventHelper::DispatchOnLifeSteal(1);
}

void RegisterRunDataTypes() { engine::RegisterReset(&RunDataReset::Run); }
