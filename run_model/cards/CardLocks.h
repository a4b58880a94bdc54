#pragma once

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "run_model/cards/CardBase.h"

// The unlock rule shared by characters, weapons and items: open by default, or
// once the card's lock preference holds anything but 0.
namespace CardLocks {

inline bool LockedUnlessSet(const std::string& itemName, bool defaultUnlocked) {
  if (defaultUnlocked) return false;
  return engine::PlayerPrefs::GetInt(itemName + CardBase::LockKey, 0) == 0;
}

}  // namespace CardLocks
