/*
 * Holds the shop page's state on top of UICardShop: scene references first, then the offers, the
 * reroll counters and the open flag. The offers live in m_ShopItems as data, while the slots that
 * show them are spread over three arrays of SlotCount, so one index must mean the same slot in all
 * three. Other code reaches the page through the static Instance and can read, but not write,
 * whether it is open.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/ads/dialog/ADBuyUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/cards/UICardBase.h"
#include "interface/cards/UICardShop.h"
#include "interface/shop/UIEliteContainer.h"
#include "interface/stats/UIPlayerAttributes.h"
#include "run_model/base/ShopItem.h"

// Only pointers to these two appear here, so a declaration is enough; code that looks inside them
// must include their headers.
class CardBase;
class WeaponCard;

// The page between two waves: four offers to buy, lock or reroll, the held
// weapons' count, the elite strip and the stats panel.
class UIInGameShop : public UICardShop {
 public:
  static constexpr int SlotCount = 4;

  engine::Ref<engine::GameObject> Content;
  // The leading :: names the global type, which the member of the same name would otherwise hide
  // inside the class; UIEliteContainer below needs it too.
  engine::Ref<::ADBuyUI> ADBuyUI;
  engine::Ref<engine::Button> ADButton;
  engine::Ref<engine::Text> AsstestValue;
  std::array<engine::Ref<UICardBase>, SlotCount> UICardBases;
  std::array<engine::Ref<engine::Button>, SlotCount> CardLockBtns;
  std::array<engine::Ref<engine::CanvasGroup>, SlotCount> LockImages;
  engine::Ref<engine::Text> HaveCoinText;
  engine::Ref<engine::Text> RefreshCoinText;
  engine::Ref<engine::Text> WeaponNumberText;
  engine::Ref<engine::Text> WaveText;
  engine::Ref<::UIEliteContainer> UIEliteContainer;  // the strip shown on the page
  std::vector<AudioManager::Clip> CombineSounds;
  engine::Ref<engine::RectTransform> AtrributePage;

  std::vector<ShopItem> m_ShopItems;
  engine::Ref<UIPlayerAttributes> m_AttributesPage;
  int m_RerollPrice = 0;
  int m_InitialFreeRerolls = 0;
  int m_FreeRerolls = 0;
  // Starts at -1, unlike m_RerollPrice's 0, so the two differ until one is assigned.
  int m_LastRerollPrice = -1;
  bool m_CanRefresh = false;

  static UIInGameShop* Instance();
  static void ClearInstance();

  void Awake() override;
  void OnDestroy() override;

  void ShowShopPage();
  void BuyCard(UICardBase* uICard);
  bool CanBuy(UICardBase* uICard) const;
  void RefreshPage();
  void StartOff();
  void LockCard(UICardBase* card, int index);
  void OnItemCombineButtonPressed(WeaponCard* weapon) override;
  void ShowADBuyAssets();
  void UpdateHaveCoins(int Gold);
  void UpdateWeaponCountText(CardBase* card, bool isRecycle);
  void UpdateWeaponCount();
  void SetAttributePagePos();
  void DisposeShopItem();
  void FillShopItemsWhenLocked(const std::vector<ShopItem>& locked_items);
  void ShowCards();
  void SetRerollButtonPrice();
  void ReloadShopItemsDescriptions();
  void SetShopItem(UICardBase* card, CardBase* data);

  bool IsOpen() const { return m_Open; }

 private:
  void ColourRerollText();
  void OnAssetAdWatched(int need);
  bool m_Open = false;
};
