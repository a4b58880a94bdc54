#pragma once

#include <string>
#include <vector>

#include "run_model/base/CardType.h"
#include "run_model/base/ShopItem.h"
#include "run_model/content/ElitesSpawn.h"
#include "run_model/stats/EffectDictionary.h"

class AppearanceData;
class CardBase;
class CharacterCard;
class DifficultyCard;
class Effect;
class WeaponCard;
class WeaponStats;

// The static record of the current run. There is one run at a time and the
// record lives as long as the process; every subsystem reads it directly.
class RunData {
 public:
  // One addition a weapon bonus made to the effect dictionary, kept so that it
  // can be taken back exactly.
  struct EffectsStruct {
    std::string Key;
    int Value = 0;
  };

  // The effect dictionary; a new one at every reset (empty until the first).
  static inline EffectDictionary Effects;
  static inline std::vector<::ElitesSpawn> ElitesSpawn;
  static inline CharacterCard* CurrentCharacter = nullptr;
  static inline WeaponCard* StartingWeapon = nullptr;
  static inline int BonusGold = 0;  // materials banked for the HUD; never below 0
  static inline int Gold = 0;       // materials, the run's currency
  static inline int CurrentLevel = 0;
  static inline int NumberofWaves = 20;
  static inline int GameWave = 0;  // index of the current wave, from 0
  static inline int RebirthNumber = 0;
  static inline int RebirthADCount = 0;
  static inline int ShopBuyAssetCount = 0;
  static inline int ShopBuyAssetADCount = 0;
  static inline float CurrentXp = 0.0f;
  static inline std::vector<WeaponCard*> Weapons;
  static inline std::vector<ShopItem> LockedShopItems;
  static inline std::vector<CardBase*> Items;
  static inline std::vector<::AppearanceData*> AppearanceData;
  static inline std::vector<EffectsStruct> UniqueEffects;
  static inline std::vector<EffectsStruct> AdditionalWeaponEffects;
  static inline DifficultyCard* Difficulty = nullptr;
  static inline std::vector<Effect*> ActiveSetEffects;

  // Starts a run; with `restart` the same character, starting weapon, starting
  // items and difficulty are built again on a fresh dictionary.
  static void Reset(bool restart);

  // Materials.
  static void AddGold(int value);
  static void RemoveGold(int value);
  // The shop's currency: materials, or maximum health under "hp_shop".
  static int GetCurrency();
  static void RemoveCurrency(int value);
  static void SetBonusGold(int value);
  static void AddBonusGold(int value);
  static void RemoveBonusGold(int value);

  // Experience and levels.
  static void AddXP(int value);
  static void LevelUp();
  static int GetXPNeeded(int level);
  static int GetNextLevelXPNeeded();

  // The elite schedule.
  static void InitElitesSpawn();
  static bool IsEliteWave(EliteType type);

  // Small formulas.
  static int GetDmg(float value);
  static float GetEndlessFactor(int _wave);
  static float GetHpRegenerationTime(int hp_regen);
  static float GetArmorCoef(int armor);
  static void ManageLifeSteal(const WeaponStats& weaponStats);

  // The effect dictionary.
  // The 48 stat keys in order; with `all_null_values` every value is 0 except "dodge_cap".
  static std::vector<std::pair<std::string, int>> InitStats(bool all_null_values);
  // Builds the default dictionary (119 keys) and stores it in Effects.
  static void InitEffect();
  static void AddState(const std::string& stat_name, int value);
  // Lowers the stat by value; the stat-updated event carries the change, -value.
  static void RemoveState(const std::string& stat_name, int value);
  // 1 + "gain_" + stat / 100 when the dictionary holds that key, else 1.
  static float GetStatGain(const std::string& stat_name);
  // The run layer of a stat: its integer times its gain.
  static float GetStat(const std::string& stat_name);

  // Cards into and out of the run. Every change of weapons or items
  // recomputes the set, unique and per-weapon bonuses and the linked layer.
  static void AddCharacter(CharacterCard* characterCard);
  static void AddWeapon(WeaponCard* weapon, bool is_starting);
  static void AddItem(CardBase* cardBase);
  static void AddStartingItem();
  static void SetDifficulty(DifficultyCard* card);
  // Takes out the copy of this very card (this tier) gained last; a card not
  // held changes nothing.
  static void RemoveWeapon(WeaponCard* weapon);
  static void RemoveItem(CardBase* cardBase);
  // Equip or discard a card and tell the hub.
  static void ApplyItemEffects(CardBase* CardBase);
  static void UnapplyItemEffects(CardBase* CardBase);
  static void UpdateSets();
  static void UpdateUniquebonuses();
  static void UpdateAdditionalWeapnBonuses();
  // Each body slot shows one piece: the highest priority, the later one on ties.
  static void AddItemDisplayed(const std::vector<::AppearanceData*>& appearanceDatas);
  // Back to no weapons, no items and a default dictionary, for another character.
  static void ApplyWeaponSelectionBack();
  // Room for one more weapon of this kind (ranged for SHOOT, melee otherwise).
  static bool HasWeaponSlotAvailable(::AttackType type);

 private:
  friend struct RunDataReset;
  static inline int nextlevelxp = 0;

  // Every field once; the test reset puts each back to its start value.
  template <class V>
  static void Describe(V& v) {
    v(Effects);
    v(ElitesSpawn);
    v(CurrentCharacter);
    v(StartingWeapon);
    v(BonusGold);
    v(Gold);
    v(CurrentLevel);
    v(NumberofWaves);
    v(GameWave);
    v(RebirthNumber);
    v(RebirthADCount);
    v(ShopBuyAssetCount);
    v(ShopBuyAssetADCount);
    v(CurrentXp);
    v(Weapons);
    v(LockedShopItems);
    v(Items);
    v(AppearanceData);
    v(UniqueEffects);
    v(AdditionalWeaponEffects);
    v(Difficulty);
    v(ActiveSetEffects);
    v(nextlevelxp);
  }
};
