#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class CardBase;

// A full card: name, type line, icon and tier backdrops, stats and effects,
// its price tag or recycle button, its select button and the
// canvas group that shows it.
class UICardBase : public engine::Component {
 public:
  using SelectCallback = std::function<void(UICardBase*)>;

  engine::Ref<engine::Text> InforText;
  engine::Ref<engine::Image> BackgroundImage;
  engine::Ref<engine::RawImage> IconBackgroundImage;
  engine::Ref<engine::RawImage> HeadIcon;
  engine::Ref<engine::Text> ItemName;
  engine::Ref<engine::Text> ItemType;
  engine::Ref<engine::Button> SelectBtn;     // optional
  engine::Ref<engine::Button> CardTip;       // optional: price tag or recycle button
  engine::Ref<engine::Text> CardTipContent;  // optional: the price or the recycle text
  engine::Ref<engine::Image> CardTipIcon;    // the currency icon of the price
  engine::Ref<engine::CanvasGroup> CardCanvas;

  CardBase* Card = nullptr;
  int Price = 0;
  int WaveValue = 0;
  bool IsActive = false;
  SelectCallback m_OnCardSelect;

  void Awake() override;

  // Shows `card`: name with tier numeral in the tier's colour, the type
  // line, icon, stats and effects; `changeBack` also sets the tier backdrop.
  virtual void InitCardInfor(CardBase* card, SelectCallback select_call, bool changeBack);

  // Prices the card for the shop from its base price.
  void SetBuyPrice(int price, int wave_value);
  // Red while the player cannot pay the price, else white.
  void UpdateCardPriceText();
  void OnClickSelect();
  // Recycles the card: a held weapon leaves the run, its value is paid and a
  // recycle clip plays.
  virtual void Sell();
  void SetCanvasState(bool show);
  bool IsShow() const;
};
