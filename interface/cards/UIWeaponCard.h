#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/cards/UICardBase.h"
#include "interface/cards/UISynergy.h"

// The detail card of a held weapon or item: recycle button with its value,
// combine button, and one line per weapon set the card belongs to.
class UIWeaponCard : public UICardBase {
 public:
  engine::Ref<engine::Image> PlayerBodyUI;  // the character's body behind a character card's icon
  engine::Ref<engine::Button> SynthBtn;
  std::vector<engine::Ref<UISynergy>> UISynergies;  // as many as a card can show

  void InitCardInfor(CardBase* card, SelectCallback select_call, bool changeBack) override;
  void SetRecycleText();
  // The combine button and the set lines for the held weapons.
  void SynthJudge();
  void Synth();
};

// The modal backdrop that holds the detail card open.
class UICardTip : public engine::Component {
 public:
  engine::Ref<engine::RawImage> Back;
  engine::Ref<UIWeaponCard> weaponCard;

  void ShowTipPage();
  void CloseTipPage();
  bool IsShow() const;
};
