// STAND-IN: putting cards into the run (effects, set and weapon bonuses, the
// player's look) comes with the run record's card operations, which delete
// this file. Until then a card is only recorded and equipped.
#include "run_model/CardBase.h"
#include "run_model/CharacterCard.h"
#include "run_model/DifficultyCard.h"
#include "run_model/RunData.h"
#include "run_model/WeaponCard.h"

void RunData::AddCharacter(CharacterCard* characterCard) {
  CurrentCharacter = characterCard;
  if (characterCard == nullptr) return;
  Items.push_back(characterCard);
  characterCard->EquipThis();
}

void RunData::AddWeapon(WeaponCard* weapon, bool is_starting) {
  if (is_starting) StartingWeapon = weapon;
  if (weapon == nullptr) return;
  Weapons.push_back(weapon);
  weapon->EquipThis();
}

void RunData::AddStartingItem() {}

void RunData::SetDifficulty(DifficultyCard* card) {
  Difficulty = card;
  if (card != nullptr) card->EquipThis();
}
