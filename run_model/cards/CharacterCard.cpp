/*
 * Reads a character's level and ad count from the player preferences under the item name plus a
 * suffix, so cards sharing an ItemName share both.
 */
#include "run_model/cards/CharacterCard.h"

#include "engine/io/PlayerPrefs.h"
#include "run_model/cards/CardHooks.h"
#include "run_model/cards/CardLocks.h"

// The default of -1 keeps a character without a stored level apart from one stored as 0.
int CharacterCard::Level() const { return engine::PlayerPrefs::GetInt(ItemName + LevelKey, -1); }

bool CharacterCard::IsLock() const { return CardLocks::LockedUnlessSet(ItemName, DefaultLockState); }

void CharacterCard::EquipThis() {
  CardBase::EquipThis();
  CardHooks::AddItemDisplayed(AppearanceDatas);
}

int CharacterCard::GetADPro() const { return engine::PlayerPrefs::GetInt(ItemName + "TodayADPro", 0); }

void CharacterCard::SetADPro(int value) { engine::PlayerPrefs::SetInt(ItemName + "TodayADPro", value); }
