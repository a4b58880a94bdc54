/*
 * Applies and undoes a card's effects in list order, joins their texts, and lets an effect enter
 * itself in a card's list. Null entries are skipped throughout.
 */
#include "run_model/cards/CardBase.h"

#include <algorithm>

#include "run_model/effects/Effect.h"

void CardBase::EquipThis() {
  // Set before the loop, so an effect that reads the state while applying already sees Equip.
  CartState = ::CartState::Equip;
  for (Effect* effect : Effects) {
    if (effect != nullptr) effect->Apply();
  }
}

void CardBase::DiscardThis() {
  CartState = ::CartState::Discard;
  for (Effect* effect : Effects) {
    if (effect != nullptr) effect->UnApply();
  }
}

int CardBase::GetCategory() const { return -1; }

std::string CardBase::GetEffectsText() {
  // The buffer is a member and keeps the last text, so it is emptied first.
  StringBuilder.clear();
  for (Effect* effect : Effects) {
    if (effect == nullptr) continue;
    std::string line = effect->GetText(true);
    StringBuilder += line;
    if (!line.empty()) StringBuilder += "\r\n";
  }
  return StringBuilder;
}

// An effect's own operation, kept here because effects/ sits below the cards
// whose list it edits.
void Effect::SetOwner(CardBase* card) {
  if (card == nullptr) return;
  // This edits the vector that EquipThis and DiscardThis loop over, so a call from within Apply or
  // UnApply could invalidate their iterators.
  auto& effects = card->Effects;
  effects.erase(std::remove(effects.begin(), effects.end(), nullptr), effects.end());
  // An effect already listed is not added twice, which would apply it twice.
  if (std::find(effects.begin(), effects.end(), this) == effects.end()) effects.push_back(this);
}
