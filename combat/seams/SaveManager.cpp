// STAND-IN: deleted by the saved progress's own work.
#include "combat/seams/SaveManager.h"

#include "engine/io/PlayerPrefs.h"

void SaveManager::UpdateLockState(const std::string& name, int value) {
  engine::PlayerPrefs::SetInt(name + "_LOCK", value);
}

void SaveManager::UpdateCharacterMaxLevel(const std::string& name, int level) {
  // With 5 saved, levels 3 and 5 write nothing and 6 replaces it; with none saved, level 0 already
  // beats -1.
  if (level > engine::PlayerPrefs::GetInt(name + "_Level", -1)) engine::PlayerPrefs::SetInt(name + "_Level", level);
}
