/*
 * Runs the shop between waves. ShowShopPage prices the first reroll, fills m_ShopItems through
 * DisposeShopItem and binds the offers to the card slots in ShowCards. Purchases, rerolls and
 * locks then change that list or the shared RunData until StartOff raises the wave and closes the
 * page. Locked offers live in RunData::LockedShopItems, so they survive the next roll.
 * m_CanRefresh is cached by ColourRerollText, which has to run again after the gold or the reroll
 * price changes. Watching enough ads pays extra gold through OnAssetAdWatched.
 */
#include "interface/shop/UIInGameShop.h"

#include <algorithm>
#include <string>

#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/player/PlayerReferences.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "interface/cards/RefListField.h"
#include "interface/menu/FixScreen.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

namespace {
int EffectInt(const char* key) { return RunData::Effects.Get<int>(key); }

// A null card matches nothing, not even another null, so empty slots are never taken for the same
// offer.
bool SameNumber(const CardBase* a, const CardBase* b) { return a && b && a->CardNumber == b->CardNumber; }

void RemoveLockedWithNumber(const CardBase* card) {
  auto& locked = RunData::LockedShopItems;
  // Walks from the back so that an erase shifts only entries already checked. An empty list ends
  // the loop at once, before the unsigned index could wrap.
  for (size_t i = locked.size(); i-- > 0;)
    if (SameNumber(locked[i].Card, card)) locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(i));
}

// Held copies are matched by the very card (its tier): another tier of the
// same weapon shares the card number but cannot be combined with this one.
bool Holds(const WeaponCard* weapon) {
  return std::find(RunData::Weapons.begin(), RunData::Weapons.end(), weapon) != RunData::Weapons.end();
}

void PlayBuySound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBuyOnShot(1);
}
}  // namespace

UIInGameShop* UIInGameShop::Instance() { return SceneSingleton<UIInGameShop>::Get(); }
// Drops UICardShop's instance as well, so neither pointer outlives the scene when the cache
// clearing registered below runs.
void UIInGameShop::ClearInstance() {
  SceneSingleton<UIInGameShop>::Clear();
  UICardShop::ClearInstance();
}

void UIInGameShop::Awake() {
  if (AtrributePage) m_AttributesPage = AtrributePage->gameObject()->GetComponent<UIPlayerAttributes>();
  if (Content) Content->SetActive(false);
  FixScreen::FixScreenWithLayoutGroup(gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true));
  if (ADButton) {
    // The listener holds a Ref and tests it on each press, so a press after the shop is gone does
    // nothing. The other callbacks in this class do the same.
    engine::Ref<UIInGameShop> self(this);
    ADButton->onClick().AddListener([self] {
      if (UIInGameShop* shop = self.get()) shop->ShowADBuyAssets();
    });
  }
  // The weapon count is followed for the component's whole life, while the gold listener is
  // attached only while the page is open.
  EventHelper::onUpdatePlayerCards.Add(this, &UIInGameShop::UpdateWeaponCountText);
}

void UIInGameShop::OnDestroy() {
  // StartOff normally removes the gold listener; this covers a shop destroyed while still open.
  EventHelper::onGoldChanged.Remove(this, &UIInGameShop::UpdateHaveCoins);
  EventHelper::onUpdatePlayerCards.Remove(this, &UIInGameShop::UpdateWeaponCountText);
}

void UIInGameShop::ShowShopPage() {
  GameManager* game = GameManager::Instance();
  if (game && game->LocalPlayerReferences())
    game->LocalPlayerReferences()->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // Guarded by m_Open so that showing an already open page does not register the listener a second
  // time.
  if (!m_Open) EventHelper::onGoldChanged.Add(this, &UIInGameShop::UpdateHaveCoins);
  m_Open = true;
  if (UIEliteContainer) UIEliteContainer->InitShowData();
  if (ADButton) ADButton->gameObject()->SetActive(true);
  UpdateWeaponCount();
  // GameWave is the zero-based wave just finished: at 3 the next wave has index 4 and is shown as
  // 5, the same number the elite strip gives it.
  if (WaveText) WaveText->SetText(GameText::GetShopWaveText(RunData::GameWave + 2));

  const int f = EffectInt("free_rerolls");
  m_InitialFreeRerolls = f;
  m_FreeRerolls = f;
  // One free reroll goes straight into the shown price, so m_FreeRerolls counts only those after
  // it: with 3 free, the price is 0 and 2 remain. The first paid price is parked in
  // m_LastRerollPrice until RefreshPage takes it up.
  if (f >= 1) {
    m_RerollPrice = 0;
    m_FreeRerolls = f - 1;
    m_LastRerollPrice = ItemService::GetRerollPrice(0, RunData::GameWave - 1);
  } else {
    m_RerollPrice = ItemService::GetRerollPrice(RunData::GameWave, RunData::GameWave);
  }
  if (Content) Content->SetActive(true);
  SetAttributePagePos();
  DisposeShopItem();
  ShowCards();

  StartCoroutine(Advertisement::PlayAD([] { AdMgrHelper::ShowAD(ClientStaticConfig::Instance.EnableStartShopAD); }));

  // In debug mode the shop plays itself: it tries to buy the first active prop card, which BuyCard
  // still refuses if it is not affordable, and then leaves at once.
  if (game && game->IsDebug) {
    for (int i = 0; i < SlotCount; ++i) {
      UICardBase* card = UICardBases[static_cast<size_t>(i)].get();
      if (card && card->IsActive && dynamic_cast<PropCard*>(card->Card)) {
        BuyCard(card);
        break;
      }
    }
    StartOff();
  }
}

void UIInGameShop::UpdateWeaponCount() {
  if (WeaponNumberText)
    WeaponNumberText->SetText(
        GameText::GetWeaponNumberText(static_cast<int>(RunData::Weapons.size()), EffectInt("weapon_slot")));
}

void UIInGameShop::UpdateWeaponCountText(CardBase*, bool) { UpdateWeaponCount(); }

void UIInGameShop::SetAttributePagePos() {
  if (!AtrributePage) return;
  AtrributePage->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  AtrributePage->SetPivot({1.0f, 1.0f});
  AtrributePage->SetAnchoredPosition({-5.0f, -85.0f});
}

void UIInGameShop::DisposeShopItem() {
  const ItemService* items = ItemService::Instance();
  if (!items) {
    engine::Log::Error("UIInGameShop: no item service, the shop has no offers");
    m_ShopItems.clear();
    return;
  }
  // Offers are rolled for the coming wave, hence GameWave + 1. The current offers are passed along
  // as the previous ones; with locks present, the other path keeps the locked offers and rolls
  // only the remaining slots.
  if (RunData::LockedShopItems.empty())
    m_ShopItems = items->GetShopItems(RunData::GameWave + 1, SlotCount, m_ShopItems, nullptr);
  else
    FillShopItemsWhenLocked(RunData::LockedShopItems);
}

void UIInGameShop::FillShopItemsWhenLocked(const std::vector<ShopItem>& locked_items) {
  // Copied before the clear because the roll below still needs the old offers. On a first opening
  // there are none, and the locked ones stand in for them.
  std::vector<ShopItem> previous = m_ShopItems;
  m_ShopItems.clear();
  for (const ShopItem& item : locked_items) m_ShopItems.push_back(item);
  if (previous.empty()) previous = locked_items;
  // Locked offers take the first slots and the service fills the rest. With every slot locked, n
  // is 0 and nothing is rolled.
  const int n = SlotCount - static_cast<int>(locked_items.size());
  if (n > 0) {
    if (const ItemService* items = ItemService::Instance()) {
      const std::vector<ShopItem> locked = locked_items;  // the service reads it while we append
      for (const ShopItem& item : items->GetShopItems(RunData::GameWave + 1, n, previous, &locked))
        m_ShopItems.push_back(item);
    }
  }
}

void UIInGameShop::ColourRerollText() {
  // Compares with Gold rather than GetCurrency, matching RefreshPage, which takes the price from
  // gold.
  m_CanRefresh = RunData::Gold >= m_RerollPrice;
  if (RefreshCoinText) RefreshCoinText->SetColor(m_CanRefresh ? engine::Color::white() : engine::Color::red());
}

// Rebinds every slot from m_ShopItems by position, so it must follow DisposeShopItem. It runs on
// each opening and each reroll.
void UIInGameShop::ShowCards() {
  if (HaveCoinText) HaveCoinText->SetText(std::to_string(RunData::Gold));
  if (RefreshCoinText)
    RefreshCoinText->SetText(
        GameText::SafeFormat(GameText::CoinRefresh(), {std::to_string(m_RerollPrice)}, "CoinRefresh"));
  ColourRerollText();
  engine::Ref<UIInGameShop> self(this);
  for (int i = 0; i < SlotCount; ++i) {
    const size_t s = static_cast<size_t>(i);
    UICardBase* card = UICardBases[s].get();
    if (!card) continue;
    // The service leaves out an offer it has no card for: that slot stays hidden.
    if (s >= m_ShopItems.size() || !m_ShopItems[s].Card) {
      card->SetCanvasState(false);
      if (LockImages[s]) LockImages[s]->SetAlpha(0.0f);
      continue;
    }
    const ShopItem& offer = m_ShopItems[s];
    card->InitCardInfor(
        offer.Card,
        [self](UICardBase* picked) {
          if (UIInGameShop* shop = self.get()) shop->BuyCard(picked);
        },
        true);
    card->SetBuyPrice(offer.Card->CardPrice(), offer.WaveValue);
    card->SetCanvasState(true);
    // The mark is rebuilt from the locked list by card number. It has to be right, because
    // LockCard reads the mark's alpha to decide whether a press locks or unlocks.
    if (LockImages[s]) {
      LockImages[s]->SetAlpha(0.0f);
      const auto& locked = RunData::LockedShopItems;
      for (size_t k = locked.size(); k-- > 0;)
        if (SameNumber(locked[k].Card, offer.Card)) {
          LockImages[s]->SetAlpha(1.0f);
          break;
        }
    }
    if (engine::Button* lock = CardLockBtns[s].get()) {
      // Old listeners go first: slots are rebound on each reroll, and with two listeners one press
      // would lock the offer and unlock it again.
      lock->onClick().RemoveAllListeners();
      engine::Ref<UICardBase> slot(card);
      lock->onClick().AddListener([self, slot, i] {
        if (UIInGameShop* shop = self.get()) shop->LockCard(slot.get(), i);
      });
    }
  }
}

bool UIInGameShop::CanBuy(UICardBase* uICard) const {
  if (!uICard || !uICard->Card || !uICard->IsActive) return false;
  if (RunData::GetCurrency() < uICard->Price) return false;
  auto* weapon = dynamic_cast<WeaponCard*>(uICard->Card);
  if (!weapon) return true;
  // With no free slot a weapon can still be bought if it merges at once: the same card is held, a
  // next tier exists and max_weapon_tier allows that tier.
  if (!RunData::HasWeaponSlotAvailable(weapon->AttackType)) {
    const bool combines =
        Holds(weapon) && weapon->HigherLevelCard && EffectInt("max_weapon_tier") >= weapon->HigherLevelCard->Level();
    if (!combines) return false;
  }
  // The bans and tier limits below also apply to a purchase that would combine. Both tier limits
  // are inclusive: a minimum of 1 and a maximum of 3 accept levels 1, 2 and 3.
  if (weapon->IsRangedWeapon() ? EffectInt("no_ranged_weapons") > 0 : EffectInt("no_melee_weapons") > 0) return false;
  if (EffectInt("min_weapon_tier") > weapon->Level()) return false;
  if (EffectInt("max_weapon_tier") < weapon->Level()) return false;
  return true;
}

// Takes the offer out of the list, charges for it, hands over the card and then settles the reroll
// price. A purchase that CanBuy rejects changes nothing.
void UIInGameShop::BuyCard(UICardBase* uICard) {
  if (!CanBuy(uICard)) return;
  PlayBuySound();
  CardBase* bought = uICard->Card;
  for (size_t i = m_ShopItems.size(); i-- > 0;)
    if (SameNumber(m_ShopItems[i].Card, bought))
      m_ShopItems.erase(m_ShopItems.begin() + static_cast<std::ptrdiff_t>(i));
  RunData::RemoveCurrency(uICard->Price);
  if (auto* weapon = dynamic_cast<WeaponCard*>(bought)) {
    if (RunData::HasWeaponSlotAvailable(weapon->AttackType)) {
      RunData::AddWeapon(weapon, false);
    } else if (weapon->HigherLevelCard && Holds(weapon)) {
      // The bought copy goes in over the slot limit for a moment, because combining takes out two
      // copies and adds one of the next tier: 6 weapons become 7, then 5, then 6.
      RunData::AddWeapon(weapon, false);
      OnItemCombineButtonPressed(weapon);
    }
  } else {
    RunData::AddItem(bought);
  }

  bool grew = false;
  // Read only after the card has been added, since the purchase itself may raise free_rerolls.
  // Only the increase is credited: going from 1 to 3 adds 2.
  const int f = EffectInt("free_rerolls");
  if (f > m_InitialFreeRerolls) {
    m_FreeRerolls += f - m_InitialFreeRerolls;
    m_InitialFreeRerolls = f;
    grew = true;
  }
  if (m_ShopItems.empty()) {
    // Buying the last offer earns a free reroll. SetRerollButtonPrice uses one up for the shown
    // price, so a price already at 0 needs 2 to keep its own free reroll and gain another, while a
    // price of 5 needs just 1 to become 0.
    m_FreeRerolls += m_RerollPrice == 0 ? 2 : 1;
    SetRerollButtonPrice();
  } else if (grew) {
    SetRerollButtonPrice();
  } else {
    ColourRerollText();
  }
  if (RefreshCoinText)
    RefreshCoinText->SetText(
        GameText::SafeFormat(GameText::CoinRefresh(), {std::to_string(m_RerollPrice)}, "CoinRefresh"));
  uICard->SetCanvasState(false);
  // A bought card must leave the locked list too, or the next roll would offer it again.
  RemoveLockedWithNumber(bought);
  // The purchase can change effects and prices, so the remaining active cards are set up again
  // with current values.
  ReloadShopItemsDescriptions();
  EventHelper::DispatchUpdateStats();
}

// Moves one free reroll from the counter into the shown price, then recolours the text because the
// price has changed.
void UIInGameShop::SetRerollButtonPrice() {
  if (m_FreeRerolls > 0) {
    m_RerollPrice = 0;
    m_FreeRerolls -= 1;
  } else {
    m_RerollPrice = m_LastRerollPrice;
    m_LastRerollPrice = ItemService::GetRerollPrice(RunData::GameWave, m_LastRerollPrice);
  }
  ColourRerollText();
}

void UIInGameShop::RefreshPage() {
  // Relies on m_CanRefresh from the last recolouring. When locks fill all the slots there is
  // nothing to reroll, so no gold is taken.
  if (!m_CanRefresh || RunData::LockedShopItems.size() >= SlotCount) return;
  PlayBuySound();
  RunData::RemoveGold(m_RerollPrice);  // rerolls are paid in materials, also when the shop takes health
  // Here -1 means no parked price. With 1 free reroll at opening, the first press costs 0, takes
  // up the parked price, sets the marker to -1 and derives the next price from the parked one.
  if (m_LastRerollPrice != -1) {
    m_RerollPrice = m_LastRerollPrice;
    m_LastRerollPrice = -1;
  }
  if (m_FreeRerolls > 0) {
    m_RerollPrice = 0;
    m_FreeRerolls -= 1;
  } else {
    m_RerollPrice = ItemService::GetRerollPrice(RunData::GameWave, m_RerollPrice);
  }
  // The new offers must be in place before ShowCards binds them; it also displays the price
  // computed above and updates m_CanRefresh.
  DisposeShopItem();
  ShowCards();
}

void UIInGameShop::LockCard(UICardBase* card, int index) {
  if (!card || index < 0 || index >= SlotCount) return;
  engine::CanvasGroup* mark = LockImages[static_cast<size_t>(index)].get();
  // The mark's alpha is the lock state itself: exactly 1 is locked, and a press flips it.
  const bool wasLocked = mark && mark->alpha() == 1.0f;
  if (mark) mark->SetAlpha(wasLocked ? 0.0f : 1.0f);
  if (!wasLocked)
    RunData::LockedShopItems.emplace_back(card->Card, card->WaveValue);
  else
    RemoveLockedWithNumber(card->Card);
}

void UIInGameShop::OnItemCombineButtonPressed(WeaponCard* weapon) {
  if (!weapon) return;
  if (!weapon->HigherLevelCard) {
    engine::Log::Error("UIInGameShop: weapon " + std::to_string(weapon->CardNumber) +
                       " has no next tier to combine into");
    return;
  }
  // Called twice on purpose: once for the copy already held and once for the copy BuyCard has just
  // added.
  RunData::RemoveWeapon(weapon);
  RunData::RemoveWeapon(weapon);
  RunData::AddWeapon(weapon->HigherLevelCard, false);
  AudioManager* audio = AudioManager::Instance();
  // An empty list is caught before the draw, since no index would be valid for it.
  if (CombineSounds.empty()) {
    engine::Log::Warning("UIInGameShop: CombineSounds is empty, the combine plays no sound");
  } else if (audio) {
    const int pick = engine::Random::Range(0, static_cast<int>(CombineSounds.size()));
    audio->Play2D(CombineSounds[static_cast<size_t>(pick)], 0.0f, 0.1f, true);
  }
}

namespace {
// Keeps the requirement at 1 or more whatever the configuration says.
int AssetNeed() {
  const int need = ClientStaticConfig::Instance.ShopBuyAssetNeedADCount;
  if (need < 1)
    engine::Log::Warning("ClientStaticConfig: ShopBuyAssetNeedADCount " + std::to_string(need) +
                         " below 1, taken as 1");
  return std::max(1, need);
}

int AssetPay() {
  const int parameter = ClientStaticConfig::Instance.ShopAssetParameter;
  if (parameter < 0) {
    engine::Log::Warning("ClientStaticConfig: ShopAssetParameter " + std::to_string(parameter) +
                         " is negative; the ads pay nothing");
    return 0;
  }
  // The payout grows with the wave: a parameter of 10 pays 50 when GameWave is 4.
  return parameter * (RunData::GameWave + 1);
}
}  // namespace

void UIInGameShop::ShowADBuyAssets() {
  // With no uses left the panel is not opened.
  if (RunData::ShopBuyAssetCount <= 0) return;
  const int need = AssetNeed();
  if (AsstestValue) AsstestValue->SetText("X" + std::to_string(AssetPay()));
  if (!ADBuyUI) return;
  engine::Ref<UIInGameShop> self(this);
  // The required ad count is captured by value, so the figure shown in the panel is the one later
  // checked in OnAssetAdWatched.
  ADBuyUI->InitADData(
      need, RunData::ShopBuyAssetADCount, RunData::ShopBuyAssetCount, ClientStaticConfig::Instance.ShopBuyAssetCount,
      [self, need] {
        Reporter::Event("RewardAD_Buy_Assets");
        AdMgrHelper::ShowAD(3, [self, need] {
          if (UIInGameShop* shop = self.get()) shop->OnAssetAdWatched(need);
        });
      },
      [self] {
        if (UIInGameShop* shop = self.get(); shop && shop->ADBuyUI) shop->ADBuyUI->Hide();
      });
}

// Counts one watched ad toward the next payout. With a need of 3, the first two only raise the
// count; the third spends a use, resets the count to 0 and pays the gold.
void UIInGameShop::OnAssetAdWatched(int need) {
  RunData::ShopBuyAssetADCount += 1;
  // Reaching the need or passing it grants the use: the count cannot get stuck above it.
  if (RunData::ShopBuyAssetADCount >= need) {
    RunData::ShopBuyAssetCount -= 1;
    RunData::ShopBuyAssetADCount = 0;
    RunData::AddGold(AssetPay());
    // More gold may make the reroll affordable, so both the colour and m_CanRefresh are updated.
    ColourRerollText();
    ReloadShopItemsDescriptions();
  }
  if (ADBuyUI)
    ADBuyUI->UpdateADText(need, RunData::ShopBuyAssetADCount, RunData::ShopBuyAssetCount,
                          ClientStaticConfig::Instance.ShopBuyAssetCount);
  // After the last use both the button and the panel go away. ShowShopPage shows the button again
  // on the next opening.
  if (RunData::ShopBuyAssetCount <= 0) {
    if (ADButton) ADButton->gameObject()->SetActive(false);
    if (ADBuyUI) ADBuyUI->Hide();
  }
}

void UIInGameShop::UpdateHaveCoins(int Gold) {
  if (HaveCoinText) HaveCoinText->SetText(std::to_string(Gold));
  ColourRerollText();
  // Active cards redraw their price text, since the new amount may change what the player can
  // afford.
  for (auto& card : UICardBases)
    if (card && card->IsActive) card->UpdateCardPriceText();
}

void UIInGameShop::ReloadShopItemsDescriptions() {
  for (auto& card : UICardBases)
    if (card && card->IsActive) SetShopItem(card.get(), card->Card);
}

void UIInGameShop::SetShopItem(UICardBase* card, CardBase* data) {
  if (!card || !data) return;
  // Read before InitCardInfor runs, so the price is set with the offer's own wave whatever that
  // call does to the card.
  const int wave = card->WaveValue;
  engine::Ref<UIInGameShop> self(this);
  card->InitCardInfor(
      data,
      [self](UICardBase* picked) {
        if (UIInGameShop* shop = self.get()) shop->BuyCard(picked);
      },
      true);
  card->SetBuyPrice(data->CardPrice(), wave);
}

void UIInGameShop::StartOff() {
  if (!m_Open) return;  // one press leaves once: a second would raise the wave twice
  m_Open = false;
  RunData::GameWave += 1;
  // Uses the GameManager only if there is one; the page closes either way.
  if (GameManager* game = GameManager::Instance()) StartCoroutine(game->UnloadAllCacheScene());
  if (Content) Content->SetActive(false);
  if (m_AttributesPage) m_AttributesPage->ShowPage(false);
  // Pairs with the Add in ShowShopPage; m_Open is already false, so the next opening attaches the
  // listener again.
  EventHelper::onGoldChanged.Remove(this, &UIInGameShop::UpdateHaveCoins);
}

void RegisterUIInGameShopTypes() {
  // Fields and methods are registered under their C++ names, so renaming a member also changes its
  // registered name. `b` and `Self` are not declared here and have to come from the macro.
  ARENA_REGISTER_TYPE(
      UIInGameShop, ARENA_FIELD(Content), ARENA_FIELD(ADBuyUI), ARENA_FIELD(ADButton), ARENA_FIELD(AsstestValue),
      ARENA_FIELD(HaveCoinText), ARENA_FIELD(RefreshCoinText), ARENA_FIELD(WeaponNumberText), ARENA_FIELD(WaveText),
      ARENA_FIELD(UIEliteContainer), ARENA_FIELD(AtrributePage), ARENA_METHOD(RefreshPage), ARENA_METHOD(StartOff),
      ARENA_METHOD(ShowShopPage), ARENA_FIELD(CombineSounds), ARENA_FIELD(RecycleSounds),
      RegisterRefList(b, "UICardBases", &Self::UICardBases), RegisterRefList(b, "CardLockBtns", &Self::CardLockBtns),
      RegisterRefList(b, "LockImages", &Self::LockImages));
  SceneCaches::Register("UIInGameShop", &UIInGameShop::ClearInstance);
}
