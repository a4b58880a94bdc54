#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/cards/UIWeaponCard.h"

class CardBase;

// A small icon tile of a card: tier backdrop, lock mark and stack count.
// Pressing it shows the detail card beside it, toward the screen's centre;
// clicking it selects it and opens the modal detail card.
class UIItemBase : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerClickHandler {
 public:
  using ClickCallback = std::function<void(UIItemBase*)>;

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> LockSprite;  // optional
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<UIWeaponCard> ItemMenu;  // optional: the detail card shown on press
  engine::Ref<UICardTip> CardTipPage;  // optional: the modal tip
  engine::Ref<engine::Text> CountText;
  CardBase* propertyBase = nullptr;
  ClickCallback m_OnClickCallBack;

  // Shows `card` on the tile: its icon on its tier's backdrop.
  void ItemInit(CardBase* card, ClickCallback call);
  void SetLockState();
  // The detail card is wanted, or held open by the tip page.
  bool ShowCard() const;
  void SetShowCard(bool value) { m_ShowCard = value; }

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  engine::Task SetItemMenuPos();

 private:
  engine::Ref<engine::RectTransform> m_ItemMenueRect;
  bool m_ShowCard = false;
  engine::Ref<engine::Image> m_BackImage;
  bool m_BackLooked = false;
};

// The inventory strips: one tile per distinct held item with its count, one
// per held weapon (hidden tiles are reused) and one for the character. It
// follows the run's card events.
class UICardList : public engine::Component {
 public:
  engine::Ref<UIItemBase> ItemTemplate;
  engine::Ref<engine::Transform> PropItemParent;
  engine::Ref<engine::Transform> WeaponItemParent;

  void Start() override;
  void OnDestroy() override;

  void UpdateCardList(CardBase* card, bool equip);
  engine::Task FirstInit();

  // The weapon tiles in use, with the weapon each shows.
  const std::map<UIItemBase*, CardBase*>& m_WeaponItemList() const { return weaponItems_; }
  // Every tile created, by card number for items; every weapon tile.
  const std::map<int, engine::Ref<UIItemBase>>& m_PropItemList() const { return propItems_; }
  const std::vector<engine::Ref<UIItemBase>>& m_AllWeaponItemList() const { return allWeaponItems_; }

 private:
  UIItemBase* NewTile(engine::Transform* parent);

  std::map<int, engine::Ref<UIItemBase>> propItems_;
  std::map<int, int> m_PropItemCount;
  std::vector<engine::Ref<UIItemBase>> allWeaponItems_;
  std::map<UIItemBase*, CardBase*> weaponItems_;
  bool subscribed_ = false;
};
