// STAND-IN: equipping and discarding cards, and their texts, come with the
// card definitions' own work, which deletes this file.
#include "run_model/CardBase.h"
#include "run_model/Effect.h"

void CardBase::EquipThis() {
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
std::string CardBase::GetEffectsText() { return {}; }
