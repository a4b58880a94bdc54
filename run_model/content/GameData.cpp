/*
 * Looks up colours, difficulty records and monsters in the loaded tables, falling back when an
 * entry is missing. An empty colour or difficulty table is logged; an unknown monster name is not.
 */
#include "run_model/content/GameData.h"

#include "engine/io/Log.h"

const std::array<CardType, 20> GameData::CardTypeArray = [] {
  std::array<CardType, 20> all{};
  // Covers the enum only while its values run from 0 to 19 without a gap.
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<CardType>(i);
  return all;
}();

engine::Color GameData::GetLevelColor(int index) const {
  if (LevelColors.empty()) {
    engine::Log::Error("GameData: no tier colours");
    return engine::Color::white();
  }
  // Index 2 reads entry 1; index 0 gives -1 and falls back to entry 0.
  int at = index - 1;
  if (at < 0 || at >= static_cast<int>(LevelColors.size())) at = 0;
  return LevelColors[static_cast<std::size_t>(at)];
}

engine::Color GameData::GetLevelTextColor(int index, float alpha) const {
  if (LevelTextColors.empty()) {
    engine::Log::Error("GameData: no tier text colours");
    return engine::Color::white().WithAlpha(alpha);
  }
  int at = index;
  if (at < 0 || at >= static_cast<int>(LevelTextColors.size())) at = 0;
  return LevelTextColors[static_cast<std::size_t>(at)].WithAlpha(alpha);
}

const GameDifficultySettings* GameData::GetGameDifficultySettings(int difficulty) const {
  if (AllGameDifficultySettings.empty()) {
    engine::Log::Error("GameData: no difficulty settings");
    return nullptr;
  }
  int last = static_cast<int>(AllGameDifficultySettings.size()) - 1;
  // With five records, 7 becomes 4 and -1 becomes 0.
  int at = difficulty < 0 ? 0 : (difficulty > last ? last : difficulty);
  return &AllGameDifficultySettings[static_cast<std::size_t>(at)];
}

MonsterSettings* GameData::FindMonster(const std::string& name) const {
  // Null entries in the list are passed over.
  for (MonsterSettings* monster : AllMonsters)
    if (monster && monster->Name == name) return monster;
  return nullptr;
}
