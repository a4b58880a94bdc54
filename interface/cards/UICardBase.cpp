#include "interface/cards/UICardBase.h"

#include <cmath>

#include "combat/seams/AudioManager.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "interface/seams/UIInGameShop.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"

void UICardBase::Awake() {
  if (SelectBtn) {
    engine::Ref<UICardBase> self(this);
    SelectBtn->onClick().AddListener([self] {
      if (UICardBase* card = self.get()) card->OnClickSelect();
    });
  }
}

void UICardBase::SetBuyPrice(int price, int wave_value) {
  WaveValue = wave_value;
  Price = ItemService::GetValue(wave_value, price, true);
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
  UIInGameShop* shop = UIInGameShop::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (shop && audio && !shop->RecycleSounds.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(shop->RecycleSounds.size()));
    audio->Play2D(shop->RecycleSounds[static_cast<size_t>(pick)], 0.0f, 0.0f, true);
  }
}

void UICardBase::SetCanvasState(bool show) {
  if (CardCanvas) {
    CardCanvas->SetAlpha(show ? 1.0f : 0.0f);
    CardCanvas->SetBlocksRaycasts(show);
    CardCanvas->SetInteractable(show);
  }
  IsActive = show;
}

bool UICardBase::IsShow() const { return CardCanvas && CardCanvas->alpha() > 0.0f; }

void RegisterUICardBaseTypes() {
  ARENA_REGISTER_TYPE(UICardBase, ARENA_FIELD(SelectBtn), ARENA_FIELD(CardTip), ARENA_FIELD(CardTipContent),
                      ARENA_FIELD(CardTipIcon), ARENA_FIELD(CardCanvas), ARENA_METHOD(Sell),
                      ARENA_METHOD(OnClickSelect));
}
