/*
 * Drives the small card tiles and the inventory strips built from them. A press on a tile fills
 * the detail card and starts a coroutine that places it, then shows it a frame later; leaving the
 * tile clears the flag that the coroutine reads again before showing. The list hides its template
 * tile, adds the cards already held after the first frame, and from then on changes through the
 * run's card event. Both the first fill and the event go through UpdateCardList, which picks a
 * strip by the card's dynamic type.
 */
#include "interface/cards/UIItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "interface/cards/ParentField.h"
#include "interface/sound/UISFX.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"

namespace {
// The null for an empty path is passed on to SetSprite, so a reused tile does not keep the
// previous card's picture.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
  return path.empty() ? nullptr : engine::Sprite::Load(path);  // a missing one is logged by the store, once
}
}  // namespace

void UIItemBase::ItemInit(CardBase* card, ClickCallback call) {
  gameObject()->SetActive(true);
  propertyBase = card;
  m_OnClickCallBack = std::move(call);
  if (!card) return;
  if (Icon) Icon->SetSprite(SpriteAt(card->Icon));
  // The flag records that the look-up was made, even when it found nothing, so a tile without an
  // Image is not searched again on each ItemInit.
  if (!m_BackLooked) {
    m_BackImage = gameObject()->GetComponent<engine::Image>();
    m_BackLooked = true;
  }
  // A character's tile shows the best difficulty won with it (-1: none).
  const int level = dynamic_cast<CharacterCard*>(card) ? card->Level() : card->Level() - 1;
  if (m_BackImage)
    if (const ItemService* items = ItemService::Instance())
      m_BackImage->SetSprite(SpriteAt(items->GetLevelSprite(true, level)));
}

void UIItemBase::SetLockState() {
  if (LockSprite && propertyBase) LockSprite->SetActive(propertyBase->IsLock());
}

bool UIItemBase::ShowCard() const { return m_ShowCard || (CardTipPage && CardTipPage->IsShow()); }

void UIItemBase::Start() {
  if (ItemMenu) m_ItemMenueRect = ItemMenu->gameObject()->GetComponent<engine::RectTransform>();
}

void UIItemBase::OnPointerDown(engine::PointerEventData&) {
  if (!ItemMenu) return;
  ItemMenu->InitCardInfor(propertyBase, nullptr, true);
  if (CardTipPage && dynamic_cast<WeaponCard*>(propertyBase)) {
    if (ItemMenu->CardTip) ItemMenu->CardTip->gameObject()->SetActive(true);
    ItemMenu->SetRecycleText();
    ItemMenu->SynthJudge();
  } else {
    // The detail card keeps its state between presses, so the buttons and set lines a weapon may
    // have left on are switched off here.
    if (ItemMenu->SynthBtn) ItemMenu->SynthBtn->gameObject()->SetActive(false);
    if (ItemMenu->CardTip) ItemMenu->CardTip->gameObject()->SetActive(false);
    for (auto& line : ItemMenu->UISynergies)
      if (line) line->gameObject()->SetActive(false);
  }
  m_ShowCard = true;
  StartCoroutine(SetItemMenuPos());
}

engine::Task UIItemBase::SetItemMenuPos() {
  co_await engine::WaitForEndOfFrame();
  if (!ShowCard() || !ItemMenu) co_return;
  const float sx = static_cast<float>(engine::Screen::width()) / 1136.0f;
  const float sy = static_cast<float>(engine::Screen::height()) / 640.0f;
  engine::Vector2 half;
  if (m_ItemMenueRect) half = m_ItemMenueRect->rect().size() * 0.5f;
  const engine::Vector3 at = transform()->position();
  // Toward the screen's centre, 30 reference pixels off the tile.
  float dx = sx * half.x - sx * 30.0f;
  // On a 2272 x 1280 screen both scales are 2. A 300 x 400 detail card gives dx = 2 * 150 - 60 =
  // 240 and dy = 60 + 2 * 200 = 460. A tile at (1500, 300) lies right of the middle, 1136, and
  // below 640, so only dx flips and the card goes to (1260, 760).
  float dy = sy * 30.0f + sy * half.y;
  if (at.x > static_cast<float>(engine::Screen::width()) / 2.0f) dx = -dx;
  if (at.y > static_cast<float>(engine::Screen::height()) / 2.0f) dy = -dy;
  ItemMenu->transform()->SetPosition({at.x + dx, at.y + dy, at.z});
  co_await engine::WaitForEndOfFrame();
  // The pointer may have left during the wait, so the state is asked again instead of showing the
  // card regardless; the reference is tested again for the same reason.
  if (ItemMenu) ItemMenu->SetCanvasState(ShowCard());
}

void UIItemBase::OnPointerExit(engine::PointerEventData&) {
  if (!ItemMenu) return;
  // An open tip page holds the detail card, so leaving the tile must not hide it. m_ShowCard stays
  // set in that case, until a later exit or SetShowCard clears it.
  if (CardTipPage && CardTipPage->IsShow()) return;
  m_ShowCard = false;
  ItemMenu->SetCanvasState(false);
}

void UIItemBase::OnPointerClick(engine::PointerEventData&) {
  if (m_OnClickCallBack) m_OnClickCallBack(this);
  if (UISFX* sfx = UISFX::Instance()) sfx->PlayrAudio(UISFXType::Click, nullptr);
  if (CardTipPage) CardTipPage->ShowTipPage();
}

UIItemBase* UICardList::NewTile(engine::Transform* parent) {
  if (!ItemTemplate) return nullptr;
  engine::GameObject* copy = engine::Instantiate(ItemTemplate->gameObject(), parent);
  return copy ? copy->GetComponent<UIItemBase>() : nullptr;
}

void UICardList::Start() {
  if (ItemTemplate) {
    // The count is blanked before tiles are copied from the template: a first copy of an item sets
    // no count text, and the first number written is X2.
    if (ItemTemplate->CountText) ItemTemplate->CountText->SetText("");
    ItemTemplate->gameObject()->SetActive(false);
  }
  StartCoroutine(FirstInit());
  EventHelper::onUpdatePlayerCards.Add(this, &UICardList::UpdateCardList);
  subscribed_ = true;
}

void UICardList::OnDestroy() {
  // The event was given this list's own pointer, so a subscription left behind would call into a
  // destroyed object. The flag covers a list destroyed before Start ran.
  if (subscribed_) EventHelper::onUpdatePlayerCards.Remove(this, &UICardList::UpdateCardList);
  subscribed_ = false;
}

engine::Task UICardList::FirstInit() {
  co_await engine::WaitForEndOfFrame();
  // Looping over copies keeps the iteration valid if the run's lists change while tiles are being
  // made.
  const std::vector<CardBase*> items = RunData::Items;
  for (CardBase* card : items) UpdateCardList(card, true);
  const std::vector<WeaponCard*> weapons = RunData::Weapons;
  for (WeaponCard* weapon : weapons) UpdateCardList(weapon, true);
}

void UICardList::UpdateCardList(CardBase* card, bool equip) {
  if (!card) return;
  if (!equip) {
    // The tile of that very card: copies of other tiers keep theirs.
    for (auto it = weaponItems_.begin(); it != weaponItems_.end(); ++it) {
      if (it->second != card) continue;
      // The tile pointer is taken out before the erase, which invalidates the iterator.
      UIItemBase* tile = it->first;
      weaponItems_.erase(it);
      tile->gameObject()->SetActive(false);
      return;
    }
    return;
  }
  if (dynamic_cast<PropCard*>(card)) {
    auto found = propItems_.find(card->CardNumber);
    if (found != propItems_.end() && found->second) {
      // Items stack by card number: a third copy raises the count to 3, shows X3 and makes the
      // tile point at that newest copy.
      const int count = ++m_PropItemCount[card->CardNumber];
      found->second->ItemInit(card, nullptr);
      if (found->second->CountText) found->second->CountText->SetText("X" + std::to_string(count));
      return;
    }
    if (UIItemBase* tile = NewTile(PropItemParent.get())) {
      tile->ItemInit(card, nullptr);
      propItems_[card->CardNumber] = tile;
      m_PropItemCount[card->CardNumber] = 1;
    }
    return;
  }
  if (dynamic_cast<WeaponCard*>(card)) {
    for (const auto& tile : allWeaponItems_) {
      // Being inactive is what marks a weapon tile as free, so hiding one by other means would
      // hand it to the next weapon.
      if (!tile || tile->gameObject()->activeSelf()) continue;
      tile->ItemInit(card, nullptr);
      weaponItems_[tile.get()] = card;
      return;
    }
    if (UIItemBase* tile = NewTile(WeaponItemParent.get())) {
      tile->ItemInit(card, nullptr);
      allWeaponItems_.emplace_back(tile);
      weaponItems_[tile] = card;
    }
    return;
  }
  if (dynamic_cast<CharacterCard*>(card)) {
    UIItemBase* tile = NewTile(PropItemParent.get());
    if (!tile) return;
    tile->ItemInit(card, nullptr);
    const ItemService* items = ItemService::Instance();
    if (items && items->PlayerBodyUI.empty())
      engine::Log::Warning("Singletons/ItemService: PlayerBodyUI is empty; the character's tile shows no body");
    const auto body = items && !items->PlayerBodyUI.empty() ? engine::Template::Load(items->PlayerBodyUI) : nullptr;
    // A missing body leaves the character's tile in place with just its icon and backdrop.
    if (!body) return;
    engine::GameObject* copy = engine::Instantiate(body->root(), tile->transform());
    if (!copy) return;
    copy->transform()->SetSiblingIndex(0);  // drawn behind the tile's icon
    copy->transform()->SetLocalPosition({0, 0, 0});
    auto* rect = copy->GetComponent<engine::RectTransform>();
    const engine::RectTransform* icon = tile->Icon ? tile->Icon->rectTransform() : nullptr;
    if (rect && icon) rect->SetSizeDelta(icon->rect().size());
  }
}

void RegisterUIItemBaseTypes() {
  ARENA_REGISTER_TYPE(UIItemBase, ARENA_FIELD(Icon), ARENA_FIELD(LockSprite), ARENA_FIELD(CanvasGroup),
                      ARENA_FIELD(ItemMenu), ARENA_FIELD(CardTipPage), ARENA_FIELD(CountText));
  ARENA_REGISTER_TYPE(UICardList, ARENA_FIELD(ItemTemplate),
                      RegisterParentField(b, "PropItemParent", &Self::PropItemParent),
                      RegisterParentField(b, "WeaponItemParent", &Self::WeaponItemParent));
}
