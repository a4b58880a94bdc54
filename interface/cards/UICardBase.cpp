/*
 * Fills a full card's widgets from a run card, prices it for the shop and handles its selection
 * and recycling. InitCardInfor comes first: it stores the card and the callback that Sell and
 * OnClickSelect later use, while SetBuyPrice stores the price that UpdateCardPriceText prints and
 * colours. Widgets are tested before use, so a template may leave some unwired. Currency, wave and
 * effects come from RunData, tier pictures from ItemService.
 */
#include "interface/cards/UICardBase.h"

#include <algorithm>
#include <cmath>

#include "combat/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "interface/cards/UICardShop.h"
#include "interface/text/UIText.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

void UICardBase::Awake() {
  if (SelectBtn) {
    // The listener keeps a Ref instead of a bare this and resolves it on each click, so a click
    // that comes after the card is gone does nothing.
    engine::Ref<UICardBase> self(this);
    SelectBtn->onClick().AddListener([self] {
      if (UICardBase* card = self.get()) card->OnClickSelect();
    });
  }
}

namespace {
std::shared_ptr<engine::Texture> TextureOf(const std::string& spritePath) {
  if (spritePath.empty()) return nullptr;
  const auto sprite = engine::Sprite::Load(spritePath);  // a missing one is logged by the store, once
  return sprite ? sprite->texture() : nullptr;
}

bool HasType(const CardBase& card, CardType type) {
  return std::find(card.CardTypes.begin(), card.CardTypes.end(), type) != card.CardTypes.end();
}
}  // namespace

// A null card still activates the object and replaces the stored card and callback, but leaves the
// texts and pictures as they were.
void UICardBase::InitCardInfor(CardBase* card, SelectCallback select_call, bool changeBack) {
  gameObject()->SetActive(true);
  Card = card;
  m_OnCardSelect = std::move(select_call);
  if (!card) return;
  auto* weapon = dynamic_cast<WeaponCard*>(card);
  const int level = card->Level();
  if (ItemName) {
    std::string name = TranslateForUI(card->ItemName, "UICardBase");
    if (weapon || dynamic_cast<LevelUpCard*>(card)) {
      const auto numeral = GameText::IntToStringLevelText.find(level);
      const std::string tier = numeral == GameText::IntToStringLevelText.end() ? "" : numeral->second;
      name = GameText::SafeFormat("{0} {1}", {name, tier}, "card name");
    }
    ItemName->SetText(name);
    // Levels count from 1 while the colour and sprite look-ups count from 0, so a level 3 card
    // asks for index 2.
    if (const GameData* data = GameData::Instance()) ItemName->SetColor(data->GetLevelTextColor(level - 1, 1.0f));
  }
  if (ItemType) {
    std::string line =
        MapCommaParts(card->ItemType, ",", [](std::string_view part) { return TranslateForUI(part, "UICardBase"); });
    if (HasType(*card, CardType::Astrict)) {
      const auto* prop = dynamic_cast<PropCard*>(card);
      // The translated line is itself the format string and takes the limit as its argument, so
      // translation has to come first. A card of this type that is not a PropCard shows 0.
      line = GameText::SafeFormat(line, {std::to_string(prop ? prop->NumberLimit : 0)}, card->ItemType);
    }
    ItemType->SetText(line);
  }
  if (HeadIcon) HeadIcon->SetTexture(TextureOf(card->Icon));
  if (InforText)
    InforText->SetText(weapon ? weapon->GetWeaponStatsText() + card->GetEffectsText() : card->GetEffectsText());
  if (const ItemService* items = ItemService::Instance()) {
    if (IconBackgroundImage) IconBackgroundImage->SetTexture(TextureOf(items->GetLevelSprite(true, level - 1)));
    if (changeBack && BackgroundImage) {
      const std::string back = items->GetLevelSprite(false, level - 1);
      BackgroundImage->SetSprite(back.empty() ? nullptr : engine::Sprite::Load(back));
    }
  }
}

void UICardBase::SetBuyPrice(int price, int wave_value) {
  WaveValue = wave_value;
  Price = ItemService::GetValue(wave_value, price, true);
  // While this effect is above zero, the wave price just computed is replaced: a base price of 50
  // gives 50 * 0.05 = 2.5, rounded up to 3.
  if (RunData::Effects.Get<int>("hp_shop") > 0) {
    // Paid in health: 5 % of the base price, whatever the wave.
    Price = static_cast<int>(std::ceil(price * 0.05));
    if (CardTipIcon) {
      const ItemService* items = ItemService::Instance();
      CardTipIcon->SetSprite(items ? engine::Sprite::Load(items->StatMaxHpSprite) : nullptr);
    }
  }
  UpdateCardPriceText();
}

void UICardBase::UpdateCardPriceText() {
  if (!CardTipContent) return;
  // Holding exactly the price counts as able to pay. The colour does not follow the currency by
  // itself, so this has to run again after the currency changes.
  CardTipContent->SetColor(RunData::GetCurrency() < Price ? engine::Color::red() : engine::Color::white());
  CardTipContent->SetText(std::to_string(Price));
}

void UICardBase::OnClickSelect() {
  if (m_OnCardSelect) m_OnCardSelect(this);
}

void UICardBase::Sell() {
  if (!Card) return;
  // The very copy shown leaves the run, not any card of the same number.
  if (auto* weapon = dynamic_cast<WeaponCard*>(Card)) RunData::RemoveWeapon(weapon);
  RunData::AddGold(ItemService::GetRecyclingValue(RunData::GameWave + 1, Card->CardPrice()));
  UICardShop* shop = UICardShop::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (shop && shop->RecycleSounds.empty())
    engine::Log::Warning("UIInGameShop: RecycleSounds is empty, the recycle plays no sound");
  if (shop && audio && !shop->RecycleSounds.empty()) {
    // The pick indexes the list directly, so the range's upper bound must be exclusive: three
    // clips give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(shop->RecycleSounds.size()));
    audio->Play2D(shop->RecycleSounds[static_cast<size_t>(pick)], 0.0f, 0.0f, true);
  }
}

void UICardBase::SetCanvasState(bool show) {
  // Alpha alone would leave an invisible card catching clicks, so raycasts and interaction change
  // with it. IsActive changes even without a canvas group, whereas IsShow then answers false.
  if (CardCanvas) {
    CardCanvas->SetAlpha(show ? 1.0f : 0.0f);
    CardCanvas->SetBlocksRaycasts(show);
    CardCanvas->SetInteractable(show);
  }
  IsActive = show;
}

bool UICardBase::IsShow() const { return CardCanvas && CardCanvas->alpha() > 0.0f; }

void RegisterUICardBaseTypes() {
  ARENA_REGISTER_TYPE(UICardBase, ARENA_FIELD(InforText), ARENA_FIELD(BackgroundImage),
                      ARENA_FIELD(IconBackgroundImage), ARENA_FIELD(HeadIcon), ARENA_FIELD(ItemName),
                      ARENA_FIELD(ItemType), ARENA_FIELD(SelectBtn), ARENA_FIELD(CardTip), ARENA_FIELD(CardTipContent),
                      ARENA_FIELD(CardTipIcon), ARENA_FIELD(CardCanvas), ARENA_METHOD(Sell),
                      ARENA_METHOD(OnClickSelect));
}
