#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "run_model/base/CardType.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameDifficultySettings.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/data/SignletonsDataBase.h"
#include "run_model/effects/Effect.h"
#include "run_model/stats/UnitStats.h"

namespace engine {
class Material;
}  // namespace engine

// The main catalogue of the game's data: tier colours, the player's stats,
// every card, monster and wave, and the per-difficulty settings. Loaded once
// from "Singletons/GameData".
class GameData : public SignletonsDataBase<GameData> {
 public:
  static constexpr const char* TypeName = "GameData";

  std::vector<engine::Color> LevelColors;
  std::vector<engine::Color> LevelTextColors;
  // Authored as material paths.
  std::shared_ptr<engine::Material> OutLineMaterial;
  std::shared_ptr<engine::Material> FlashMaterial;
  UnitStats* PlayerStats = nullptr;
  std::string LocalPlayerTemplate;  // resource path of the player template
  std::string BurningParticles;     // resource path of the burning visual
  std::vector<Effect*> CharacterEffects;
  std::vector<Effect*> WeaponEffects;
  std::vector<Effect*> PropEffects;
  std::vector<CharacterCard*> AllCharacter;
  std::vector<WeaponCard*> AllWeapon;
  std::vector<PropCard*> AllProp;
  std::vector<DifficultyCard*> AllDifficulty;  // in order of level
  std::vector<LevelUpCard*> AllLevelUpCards;
  std::vector<MonsterSettings*> AllMonsters;
  std::vector<WaveData*> AllWaveData;  // by wave index
  std::vector<WaveGroupData> GroupsDataInAllWaves;
  std::vector<WaveGroupData> HordeGroups;
  WaveGroupData EliteGroup;
  std::vector<WaveUnitData*> AllWaveUnitData;
  std::vector<GameDifficultySettings> AllGameDifficultySettings;
  std::vector<::AppearanceData*> AppearanceData;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("LevelColors", &GameData::LevelColors);
    v.Field("LevelTextColors", &GameData::LevelTextColors);
    v.Field("OutLineMaterial", &GameData::OutLineMaterial);
    v.Field("FlashMaterial", &GameData::FlashMaterial);
    v.Field("PlayerStats", &GameData::PlayerStats);
    v.Field("LocalPlayerTemplate", &GameData::LocalPlayerTemplate);
    v.Field("BurningParticles", &GameData::BurningParticles);
    v.Field("CharacterEffects", &GameData::CharacterEffects);
    v.Field("WeaponEffects", &GameData::WeaponEffects);
    v.Field("PropEffects", &GameData::PropEffects);
    v.Field("AllCharacter", &GameData::AllCharacter);
    v.Field("AllWeapon", &GameData::AllWeapon);
    v.Field("AllProp", &GameData::AllProp);
    v.Field("AllDifficulty", &GameData::AllDifficulty);
    v.Field("AllLevelUpCards", &GameData::AllLevelUpCards);
    v.Field("AllMonsters", &GameData::AllMonsters);
    v.Field("AllWaveData", &GameData::AllWaveData);
    v.Field("GroupsDataInAllWaves", &GameData::GroupsDataInAllWaves);
    v.Field("HordeGroups", &GameData::HordeGroups);
    v.Field("EliteGroup", &GameData::EliteGroup);
    v.Field("AllWaveUnitData", &GameData::AllWaveUnitData);
    v.Field("AllGameDifficultySettings", &GameData::AllGameDifficultySettings);
    v.Field("AppearanceData", &GameData::AppearanceData);
  }

  // Every value of CardType in declaration order.
  static const std::array<CardType, 20> CardTypeArray;

  // LevelColors[index - 1]; the first colour when that is outside the table.
  engine::Color GetLevelColor(int index) const;
  // The text colour of a tier with the given alpha; the first one when the
  // index is outside the table.
  engine::Color GetLevelTextColor(int index, float alpha) const;
  // The record at `difficulty`, clamped into the table; none when it is empty.
  const GameDifficultySettings* GetGameDifficultySettings(int difficulty) const;
  // The first monster of `AllMonsters` with this name; null when none has it.
  MonsterSettings* FindMonster(const std::string& name) const;
};
