#include "run_model/cards/CardBase.h"

#include "run_model/effects/Effect.h"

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

std::string CardBase::GetEffectsText() {
  StringBuilder.clear();
  for (Effect* effect : Effects) {
    if (effect == nullptr) continue;
    std::string line = effect->GetText(true);
    StringBuilder += line;
    if (!line.empty()) StringBuilder += "\r\n";
  }
  return StringBuilder;
}
