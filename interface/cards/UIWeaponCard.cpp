/*
 * Fills the detail card of a held weapon or item and opens or closes the modal backdrop around it.
 * SynthJudge reads the run's held weapons to decide whether the combine button shows and which set
 * lines are filled, and Synth hands the card's weapon to the shop and hides the card. UICardTip
 * switches the backdrop's tint and raycast blocking together with the card's canvas, and reads its
 * open state back from that raycast flag.
 */
#include "interface/cards/UIWeaponCard.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "interface/cards/RefListField.h"
#include "interface/cards/UICardShop.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

void UIWeaponCard::InitCardInfor(CardBase* card, SelectCallback select_call, bool changeBack) {
  UICardBase::InitCardInfor(card, std::move(select_call), changeBack);
  // For other cards the body is hidden through alpha 0, so a widget that showed a character before
  // does not keep showing its body.
  if (PlayerBodyUI)
    PlayerBodyUI->SetColor(dynamic_cast<CharacterCard*>(card) ? engine::Color::white() : engine::Color{1, 1, 1, 0});
}

void UIWeaponCard::SetRecycleText() {
  if (!CardTipContent || !Card) return;
  const int value = ItemService::GetRecyclingValue(RunData::GameWave + 1, Card->CardPrice());
  CardTipContent->SetText(GameText::SafeFormat(GameText::CardRecycle(), {std::to_string(value)}, "CardRecycle"));
}

void UIWeaponCard::SynthJudge() {
  auto* weapon = dynamic_cast<WeaponCard*>(Card);
  if (!weapon) return;
  if (SynthBtn) {
    // Copies of this very card (this tier), not every tier of the weapon.
    const auto copies = std::count(RunData::Weapons.begin(), RunData::Weapons.end(), weapon);
    const WeaponCard* next = weapon->HigherLevelCard;
    // Without a higher card there is nothing to combine into, so next is tested before its level
    // is read. With max_weapon_tier 3 and a next level of 4 the button stays hidden even for two
    // copies.
    const bool allowed = next && RunData::Effects.Get<int>("max_weapon_tier") >= next->Level();
    SynthBtn->gameObject()->SetActive(allowed && copies >= 2);
  }
  // Held weapons' classes counted, in the order they first appear.
  std::vector<std::pair<CardType, int>> counts;
  for (const WeaponCard* held : RunData::Weapons) {
    if (!held) continue;
    // Each held copy counts, so two copies of one weapon add two to its class.
    for (CardType type : held->CardTypes) {
      auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == type; });
      if (found == counts.end())
        counts.emplace_back(type, 1);
      else
        ++found->second;
    }
  }
  // The loop below touches only the lines it needs, so lines left from an earlier weapon are
  // hidden first.
  for (auto& line : UISynergies)
    if (line) line->gameObject()->SetActive(false);
  size_t next = 0;
  for (const auto& [type, count] : counts) {
    if (next >= UISynergies.size()) break;  // no more lines than the card holds
    if (std::find(weapon->CardTypes.begin(), weapon->CardTypes.end(), type) == weapon->CardTypes.end()) continue;
    UISynergy* line = UISynergies[next].get();
    if (!line) {
      ++next;
      continue;
    }
    if (line->InitSynergy(type, count)) ++next;  // a class without a set leaves the line to the next
  }
}

void UIWeaponCard::Synth() {
  auto* weapon = dynamic_cast<WeaponCard*>(Card);
  if (UICardShop* shop = UICardShop::Instance(); shop && weapon) shop->OnItemCombineButtonPressed(weapon);
  // The card closes even when no shop took the weapon.
  SetCanvasState(false);
}

void UICardTip::ShowTipPage() {
  if (Back) {
    Back->SetRaycastTarget(true);
    Back->SetColor({0, 0, 0, 0.4f});
  }
  if (weaponCard) weaponCard->SetCanvasState(true);
}

void UICardTip::CloseTipPage() {
  if (Back) {
    Back->SetRaycastTarget(false);
    Back->SetColor({0, 0, 0, 0});
  }
  if (weaponCard) weaponCard->SetCanvasState(false);
}

bool UICardTip::IsShow() const { return Back && Back->raycastTarget(); }

void RegisterUIWeaponCardTypes() {
  ARENA_REGISTER_TYPE(UIWeaponCard, ARENA_BASE(UICardBase), ARENA_FIELD(PlayerBodyUI), ARENA_FIELD(SynthBtn),
                      ARENA_METHOD(Synth), ARENA_METHOD(SetRecycleText),
                      RegisterRefList(b, "UISynergies", &Self::UISynergies));
  ARENA_REGISTER_TYPE(UICardTip, ARENA_FIELD(Back), ARENA_FIELD(weaponCard), ARENA_METHOD(CloseTipPage),
                      ARENA_METHOD(ShowTipPage));
}
