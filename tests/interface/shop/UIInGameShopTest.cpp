/*
 * Drives the in-game shop page through its methods and button clicks and checks the run state that
 * results. A fixture builds a bare page in code; a test then typically sets RunData (wave,
 * materials, effects), opens the page with ShowShopPage, which fills the slots, and buys, locks,
 * rerolls or leaves with StartOff. Results are read both from RunData and from the page's slots,
 * texts and marks. RunData, the ad settings and the random generator are shared static state, so a
 * test that depends on a particular value sets it itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"
#include "interface/cards/UIWeaponCard.h"
#include "interface/shop/UIEliteContainer.h"
#include "interface/shop/UIInGameShop.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/CardsCatalogue.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/effects/Effect.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "support/RecordedAnalytics.h"
#include "support/StandInAds.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;

Text* NewText(const char* name, Transform* parent) { return GameObject::Create(name, parent)->AddComponent<Text>(); }

// Builds the page by hand instead of from a template: four offer slots under Content, each with a
// select button, a price text, a lock button and a lock mark, plus the ads button and its dialog.
// The helpers below address the slots by index, 0 to 3.
class Shop : public CardsCatalogueTest {
 protected:
  void SetUp() override {
    analytics = StartRecordedAnalytics();
    CardsCatalogueTest::SetUp();
    // A fixed seed lets the random offers repeat from run to run, so a failure can be reproduced.
    Random::InitState(7);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // service.
    ASSERT_NE(ItemService::Instance(), nullptr);
    GameObject* page = GameObject::Create("Shop");
    // The page stays inactive while its fields are assigned and is activated last, so code that
    // runs on activation finds the slots, texts and buttons in place.
    page->SetActive(false);
    shop = page->AddComponent<UIInGameShop>();
    shop->Content = GameObject::Create("Content", page->transform());
    shop->HaveCoinText = NewText("Coins", page->transform());
    shop->RefreshCoinText = NewText("Reroll", page->transform());
    shop->WeaponNumberText = NewText("Weapons", page->transform());
    shop->WaveText = NewText("Title", page->transform());
    shop->ADButton = GameObject::Create("Ads", page->transform())->AddComponent<Button>();
    shop->AsstestValue = NewText("AdsPay", page->transform());
    GameObject* dialog = GameObject::Create("AdsDialog", page->transform());
    shop->ADBuyUI = dialog->AddComponent<ADBuyUI>();
    shop->ADBuyUI->ADLookCount = NewText("Watched", dialog->transform());
    shop->ADBuyUI->UseCount = NewText("Uses", dialog->transform());
    // Hidden before the page is activated, so the dialog does not come up together with the page.
    dialog->SetActive(false);
    row = GameObject::Create("Row", shop->Content->transform())->AddComponent<HorizontalLayoutGroup>();
    for (size_t i = 0; i < UIInGameShop::SlotCount; ++i) {
      GameObject* slot = GameObject::Create("Offer", shop->Content->transform());
      auto* card = slot->AddComponent<UICardBase>();
      card->CardCanvas = slot->AddComponent<CanvasGroup>();
      card->SelectBtn = GameObject::Create("Select", slot->transform())->AddComponent<Button>();
      card->CardTipContent = NewText("Price", slot->transform());
      shop->UICardBases[i] = card;
      shop->CardLockBtns[i] = GameObject::Create("Lock", slot->transform())->AddComponent<Button>();
      shop->LockImages[i] = GameObject::Create("LockMark", slot->transform())->AddComponent<CanvasGroup>();
    }
    // A cut-out of 88 px on the left of a screen as wide as the reference.
    Screen::SetSafeArea({88, 0, 1048, 640});
    page->SetActive(true);
    // Ample materials by default; tests about refusals or exact payments put in their own amount.
    RunData::Gold = 1000;
  }

  UICardBase* Slot(size_t i) { return shop->UICardBases[i].get(); }
  // Invokes the click event directly, with no pointer or hit test involved. The test that taps the
  // page covers that route.
  void Select(size_t i) { Slot(i)->SelectBtn->onClick().Invoke(); }
  // The click toggles: on an offer that is already locked it takes the lock off.
  void Lock(size_t i) { shop->CardLockBtns[i]->onClick().Invoke(); }
  // Gives one entry for each slot, null where the slot is inactive, so an index into the result is
  // also the slot index.
  std::vector<CardBase*> Offered() {
    std::vector<CardBase*> out;
    for (auto& card : shop->UICardBases) out.push_back(card->IsActive ? card->Card : nullptr);
    return out;
  }

  UIInGameShop* shop = nullptr;
  RecordingAnalytics* analytics = nullptr;
  HorizontalLayoutGroup* row = nullptr;
};

TEST_F(Shop, OpeningShowsTitleCountsAndFourOffersPricedForTheComingWave) {
  RunData::GameWave = 0;
  shop->ShowShopPage();
  EXPECT_TRUE(shop->Content->activeSelf());
  // The row of offers, inactive when the page was made, starts right of the cut-out.
  EXPECT_EQ(row->padding().left, 88);
  EXPECT_EQ(shop->HaveCoinText->text(), "1000");
  ASSERT_EQ(shop->m_ShopItems.size(), 4u);
  // The first slot offers a weapon and the other three offer props, which is why later tests click
  // slot 1 when they need a purchase that lands in RunData::Items.
  EXPECT_NE(dynamic_cast<WeaponCard*>(shop->m_ShopItems[0].Card), nullptr);
  for (size_t i = 1; i < 4; ++i) EXPECT_NE(dynamic_cast<PropCard*>(shop->m_ShopItems[i].Card), nullptr);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Slot(i)->IsShow());
    // GameWave 0 gives WaveValue 1: offers are priced for the wave after the current one.
    EXPECT_EQ(Slot(i)->WaveValue, 1);
    EXPECT_EQ(Slot(i)->Price, ItemService::GetValue(1, shop->m_ShopItems[i].Card->CardPrice(), true));
  }
  EXPECT_EQ(shop->m_RerollPrice, 1);
}

struct RerollCase {
  int wave;
  int freeRerolls;
  std::vector<int> prices;  // the label's price at the opening and after each reroll
};

// At wave 4 the price opens at 6 and rises by 2; at wave 0 it opens at 1 and rises by 1. One free
// reroll puts a 0 in front and the series then starts at 6. With two, the labels read 0, 0, 2, 4:
// after the second free one the price climbs from 0 instead of jumping to 6.
TEST_F(Shop, RerollPricesRiseAfterTheFreeOnesAndArePaidInMaterials) {
  const RerollCase cases[] = {
      {4, 0, {6, 8, 10}},
      {4, 1, {0, 6, 8}},
      {4, 2, {0, 0, 2, 4}},
      {0, 0, {1, 2, 3}},
  };
  for (const RerollCase& c : cases) {
    RunData::GameWave = c.wave;
    RunData::Gold = 1000;
    RunData::Effects.SetInt("free_rerolls", c.freeRerolls);
    // The cases share one page, so the remembered price is reset before each opening; otherwise a
    // case could depend on where the one before it ended.
    shop->m_LastRerollPrice = -1;
    shop->ShowShopPage();
    std::vector<int> seen{shop->m_RerollPrice};
    // The first price is the label at the opening, so a case with n prices makes n - 1 rerolls.
    for (size_t k = 1; k < c.prices.size(); ++k) {
      const int before = RunData::Gold;
      // Read before the reroll, because RefreshPage charges the price shown and then replaces it
      // with the next one. A free reroll fits the same check, with a price of 0.
      const int price = shop->m_RerollPrice;
      shop->RefreshPage();
      EXPECT_EQ(RunData::Gold, before - price) << "wave " << c.wave << " free " << c.freeRerolls;
      seen.push_back(shop->m_RerollPrice);
    }
    EXPECT_EQ(seen, c.prices) << "wave " << c.wave << " free " << c.freeRerolls;
    // Closes the page so that the next case gets a real opening. This also advances GameWave,
    // which the loop sets again at its top.
    shop->StartOff();
  }
}

TEST_F(Shop, ClickingAnAffordableOfferBuysItAndARefusedClickChangesNothing) {
  RunData::GameWave = 0;
  shop->ShowShopPage();
  // Card and price are noted before the click, since a purchase empties the slot.
  CardBase* item = Slot(1)->Card;
  const int price = Slot(1)->Price;
  Select(1);
  EXPECT_EQ(RunData::Gold, 1000 - price);
  EXPECT_FALSE(Slot(1)->IsShow());
  EXPECT_NE(std::find(RunData::Items.begin(), RunData::Items.end(), item), RunData::Items.end());
  // The bought card must be gone from the remaining offers, and none of them may carry the same
  // card number either.
  for (const ShopItem& offer : shop->m_ShopItems) EXPECT_NE(offer.Card->CardNumber, item->CardNumber);

  // With no materials the click on slot 2 must be refused as a whole: nothing is added to the held
  // items, the offer list keeps its length and the slot stays visible.
  RunData::Gold = 0;
  const auto offers = shop->m_ShopItems.size();
  const auto held = RunData::Items.size();
  Select(2);
  EXPECT_EQ(RunData::Items.size(), held);
  EXPECT_EQ(shop->m_ShopItems.size(), offers);
  EXPECT_TRUE(Slot(2)->IsShow());
}

// Locked offers move to the front in order: cards locked in slots 0 and 2 stand in slots 0 and 1
// after the reroll. The lock marks have to follow the cards, so mark 1 lights up and mark 2 goes
// dark.
TEST_F(Shop, LockedOffersLeadTheNextRerollAndABoughtOneIsNeverLockedAgain) {
  RunData::GameWave = 0;
  shop->ShowShopPage();
  CardBase* first = Slot(0)->Card;
  CardBase* second = Slot(2)->Card;
  Lock(0);
  Lock(2);
  EXPECT_EQ(shop->LockImages[0]->alpha(), 1.0f);
  ASSERT_EQ(RunData::LockedShopItems.size(), 2u);
  shop->RefreshPage();
  EXPECT_EQ(Offered()[0], first);
  EXPECT_EQ(Offered()[1], second);
  EXPECT_EQ(shop->LockImages[1]->alpha(), 1.0f);
  EXPECT_EQ(shop->LockImages[2]->alpha(), 0.0f);

  // Unlocking the second and buying the first leaves nothing locked.
  Lock(1);
  // Buying a locked offer must also take it out of LockedShopItems, or the next reroll would offer
  // a card that is already held.
  Select(0);
  EXPECT_TRUE(RunData::LockedShopItems.empty());

  // Four locked: the reroll does nothing; the next shop shows them at their old prices.
  shop->RefreshPage();
  // The mark is checked first because a click on a locked offer would unlock it.
  for (size_t i = 0; i < 4; ++i)
    if (Slot(i)->IsActive && shop->LockImages[i]->alpha() == 0.0f) Lock(i);
  // A copy, not a reference, so that the comparison below still has the old list after the page
  // has been closed and opened again.
  const auto locked = RunData::LockedShopItems;
  const int gold = RunData::Gold;
  shop->RefreshPage();
  EXPECT_EQ(RunData::Gold, gold);
  shop->StartOff();
  shop->ShowShopPage();
  ASSERT_EQ(shop->m_ShopItems.size(), locked.size());
  for (size_t i = 0; i < locked.size(); ++i) {
    EXPECT_EQ(Slot(i)->Card, locked[i].Card);
    // StartOff has moved GameWave from 0 to 1, so a fresh offer would be priced for wave 2. A
    // locked one keeps the 1 it was first offered with.
    EXPECT_EQ(Slot(i)->WaveValue, 1);
  }
}

TEST_F(Shop, FullSlotsCombineWithAHeldCopyElseTheOfferIsRefused) {
  auto* smg = Card<WeaponCard>("weapon_smg_1");
  ASSERT_NE(smg, nullptr);
  ASSERT_NE(smg->HigherLevelCard, nullptr);
  // One weapon slot, filled below, means a purchase can only succeed by combining. The tier
  // ceiling of 4 leaves room for the second-tier result.
  RunData::Effects.SetInt("weapon_slot", 1);
  RunData::Effects.SetInt("max_weapon_tier", 4);
  RunData::GameWave = 0;
  shop->ShowShopPage();
  RunData::Weapons = {smg};
  // The random offer is replaced by a known weapon. The callback passes the click on to BuyCard,
  // so Select still runs the page's purchase code.
  Slot(0)->InitCardInfor(
      smg, [this](UICardBase* c) { shop->BuyCard(c); }, true);
  Slot(0)->SetBuyPrice(smg->CardPrice(), 1);
  Slot(0)->SetCanvasState(true);
  Select(0);
  // The held copy and the bought one become a single weapon of the next tier, so the one slot is
  // never exceeded.
  EXPECT_EQ(RunData::Weapons, std::vector<WeaponCard*>{smg->HigherLevelCard});

  // The held weapon is of the next tier now: another first-tier copy finds no partner.
  const int gold = RunData::Gold;
  Slot(1)->InitCardInfor(
      smg, [this](UICardBase* c) { shop->BuyCard(c); }, true);
  Slot(1)->SetBuyPrice(smg->CardPrice(), 1);
  Slot(1)->SetCanvasState(true);
  Select(1);
  // The refusal has to come before any payment: both the materials and the held weapon stay as
  // they were.
  EXPECT_EQ(RunData::Gold, gold);
  EXPECT_EQ(RunData::Weapons, std::vector<WeaponCard*>{smg->HigherLevelCard});
}

// Buying the last offer makes the next reroll free. If that reroll would have cost 5, its price
// drops to 0 and the reserve stays at 0. If it was free already, the price stays at 0 and the
// extra free reroll goes into m_FreeRerolls, so it is not lost.
TEST_F(Shop, ClearingTheShopMakesTheNextRerollFree) {
  struct Case {
    int price;
    int reserveAfter;
  };
  for (const Case c : {Case{5, 0}, Case{0, 1}}) {
    RunData::GameWave = 0;
    RunData::Gold = 1000;
    shop->ShowShopPage();
    // Price and reserve are set after the opening, because ShowShopPage works out a reroll price
    // of its own.
    shop->m_RerollPrice = c.price;
    shop->m_FreeRerolls = 0;
    for (size_t i = 0; i < 4; ++i)
      if (Slot(i)->IsActive) Select(i);
    ASSERT_TRUE(shop->m_ShopItems.empty()) << "price " << c.price;
    EXPECT_EQ(shop->m_RerollPrice, 0) << "price " << c.price;
    EXPECT_EQ(shop->m_FreeRerolls, c.reserveAfter) << "price " << c.price;
    shop->StartOff();
    RunData::Items.clear();
  }
}

// Buying the item changes the price on the open page, from 6 to 0, without waiting for the next
// opening. The reroll then costs nothing, and the following price is 0 plus wave 4's step of 2.
TEST_F(Shop, AnItemThatGrantsAFreeRerollMakesTheNextOneFreeAtOnce) {
  Effect grant;
  grant.Key = "free_rerolls";
  grant.value = 1;
  PropCard coupon;
  coupon.CardNumber = 900;
  coupon.Effects = {&grant};
  RunData::GameWave = 4;
  shop->ShowShopPage();
  ASSERT_EQ(shop->m_RerollPrice, 6);
  // The made-up coupon is put into a slot by hand, with BuyCard as its click handler, since the
  // catalogue would not offer it.
  Slot(1)->InitCardInfor(
      &coupon, [this](UICardBase* c) { shop->BuyCard(c); }, true);
  Slot(1)->SetBuyPrice(coupon.CardPrice(), 5);
  Slot(1)->SetCanvasState(true);
  Select(1);
  ASSERT_NE(std::find(RunData::Items.begin(), RunData::Items.end(), &coupon), RunData::Items.end());
  EXPECT_EQ(shop->m_RerollPrice, 0);
  const int gold = RunData::Gold;
  shop->RefreshPage();
  EXPECT_EQ(RunData::Gold, gold);
  EXPECT_EQ(shop->m_RerollPrice, 2);  // nothing held back: the rise starts again from a free reroll
}

TEST_F(Shop, TheContinueButtonLeavesOnceForTheNextWave) {
  RunData::GameWave = 3;
  shop->ShowShopPage();
  shop->StartOff();
  // The second call stands for a repeated press: the wave goes from 3 to 4 and must not reach 5.
  shop->StartOff();
  EXPECT_EQ(RunData::GameWave, 4);
  EXPECT_FALSE(shop->Content->activeSelf());
}

TEST_F(Shop, EliteStripMarksTheComingWaveAndHidesPastOnes) {
  GameObject* strip = GameObject::Create("Strip");
  auto* elite = strip->AddComponent<UIEliteContainer>();
  elite->EliteInfoText = NewText("Info", strip->transform());
  elite->EliteInfoOutLine = elite->EliteInfoText->gameObject()->AddComponent<Outline>();
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create("Marker", strip->transform());
    auto* marker = go->AddComponent<UIEliteItem>();
    marker->Labe = NewText("Wave", go->transform());
    marker->Icon = go->AddComponent<Image>();
    marker->CanvasGroup = go->AddComponent<CanvasGroup>();
    elite->EliteElemts.emplace_back(marker);
  }
  // The wave numbers count from 0 while the markers count from 1, so entries 10 and 13 are
  // labelled 11 and 14.
  RunData::ElitesSpawn = {{10, EliteType::ELITE, nullptr}, {13, EliteType::HORDE, nullptr}};

  // Leaving the shop at GameWave 9 leads to wave 10, the first entry, so its marker takes the
  // danger colour and the info text a red outline.
  RunData::GameWave = 9;
  elite->InitShowData();
  EXPECT_EQ(elite->EliteElemts[0]->Labe->text(), "11");
  EXPECT_EQ(elite->EliteElemts[1]->Labe->text(), "14");
  EXPECT_EQ(elite->EliteElemts[0]->CanvasGroup->alpha(), 1.0f);
  EXPECT_EQ(elite->EliteElemts[0]->Icon->color(), elite->m_DangerColor);
  EXPECT_EQ(elite->EliteInfoOutLine->effectColor(), Color::red());

  // An entry equal to the current wave counts as past: at GameWave 13 both 10 and 13 are hidden,
  // and with nothing ahead the info text is empty.
  RunData::GameWave = 13;
  elite->InitShowData();
  EXPECT_EQ(elite->EliteElemts[0]->CanvasGroup->alpha(), 0.0f);
  EXPECT_EQ(elite->EliteElemts[1]->CanvasGroup->alpha(), 0.0f);
  EXPECT_EQ(elite->EliteInfoText->text(), "");
}

struct BuyCase {
  const char* weapon;
  const char* effect;  // set to 1, or none
  bool buys;
};

// The smg counts as ranged and the sword as melee, so each ban is tried on a weapon it hits, and
// the ranged ban also on one it must spare.
TEST_F(Shop, WeaponRulesDecideWhichOffersMayBeBought) {
  const BuyCase cases[] = {
      {"weapon_smg_1", nullptr, true},
      {"weapon_smg_1", "no_ranged_weapons", false},
      {"weapon_sword_1", "no_ranged_weapons", true},
      {"weapon_sword_1", "no_melee_weapons", false},
      {"weapon_smg_2", "max_weapon_tier", false},  // tier 2 above a ceiling of 1
  };
  RunData::GameWave = 0;
  shop->ShowShopPage();
  for (const BuyCase& c : cases) {
    // All three rules return to their permissive values before each case, so a ban from one case
    // cannot decide the next.
    RunData::Effects.SetInt("no_ranged_weapons", 0);
    RunData::Effects.SetInt("no_melee_weapons", 0);
    RunData::Effects.SetInt("max_weapon_tier", 4);
    // The same value 1 switches a ban on but, for max_weapon_tier, lowers the ceiling to tier 1.
    if (c.effect) RunData::Effects.SetInt(c.effect, 1);
    auto* weapon = Card<WeaponCard>(c.weapon);
    ASSERT_NE(weapon, nullptr);
    // No click handler is needed, because CanBuy is asked directly and nothing is bought.
    Slot(0)->InitCardInfor(weapon, nullptr, true);
    Slot(0)->SetBuyPrice(weapon->CardPrice(), 1);
    Slot(0)->SetCanvasState(true);
    EXPECT_EQ(shop->CanBuy(Slot(0)), c.buys) << c.weapon << " " << (c.effect ? c.effect : "");
  }
}

// With hp_shop on, the reroll still takes its price of 6 from the materials: 50 - 6 = 44.
TEST_F(Shop, HealthPricesStillLeaveRerollsPaidInMaterials) {
  RunData::GameWave = 4;
  RunData::Gold = 50;
  RunData::Effects.SetInt("hp_shop", 1);
  shop->ShowShopPage();
  ASSERT_EQ(shop->m_RerollPrice, 6);
  shop->RefreshPage();
  EXPECT_EQ(RunData::Gold, 44);
}

// Three videos are needed for one payment and one use is available. The first two only move the
// counter to 2/3 and pay nothing; the third pays the 300 announced on the button, spends the use
// and hides both the button and the dialog.
TEST_F(Shop, ThirdWatchedVideoPaysAndTheLastUseHidesTheOffer) {
  ClientStaticConfig::Instance.ShopBuyAssetNeedADCount = 3;
  ClientStaticConfig::Instance.ShopAssetParameter = 100;
  ClientStaticConfig::Instance.ShopBuyAssetCount = 1;
  RunData::ShopBuyAssetCount = 1;
  RunData::GameWave = 2;
  RunData::Gold = 0;
  adtest::UseStandInRewards();
  shop->ShowShopPage();
  adtest::StepFrame();  // the opening's forced ad goes first, as it does before a player can click
  ASSERT_TRUE(shop->ADButton->gameObject()->activeSelf());
  // Opens the dialog only; each OnClickYes then asks for one video, and WatchAd plays it to the
  // end.
  shop->ADButton->onClick().Invoke();
  ASSERT_TRUE(shop->ADBuyUI->IsShow());
  EXPECT_EQ(shop->AsstestValue->text(), "X300");
  EXPECT_EQ(shop->ADBuyUI->ADLookCount->text(), "0/3");
  EXPECT_EQ(shop->ADBuyUI->UseCount->text(), "可用次数1/1");
  shop->ADBuyUI->OnClickYes();
  adtest::WatchAd();
  shop->ADBuyUI->OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::Gold, 0);
  EXPECT_EQ(shop->ADBuyUI->ADLookCount->text(), "2/3");
  shop->ADBuyUI->OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::Gold, 300);
  EXPECT_EQ(RunData::ShopBuyAssetCount, 0);
  EXPECT_FALSE(shop->ADButton->gameObject()->activeSelf());
  EXPECT_FALSE(shop->ADBuyUI->IsShow());
  // Each purchase asks for a video, which shows, completes (the grant) and closes.
  std::vector<std::string> expected{"scene_Splash"};
  for (int i = 0; i < 3; ++i)
    for (const char* e : {"RewardAD_Buy_Assets", "ev_ADReward_CSJReward_Request", "ev_ADReward_CSJReward_Show",
                          "ev_ADReward_CSJReward_Complete", "ev_ADReward_CSJReward_Close"})
      expected.push_back(e);
  EXPECT_EQ(analytics->events(), expected);

  // No use left: the button does nothing.
  shop->ADBuyUI->Hide();
  shop->ADButton->onClick().Invoke();
  EXPECT_FALSE(shop->ADBuyUI->IsShow());
}

// A needed count of 0 is treated as 1, so the dialog reads 0/1 and a single video completes the
// offer. An amount of -5 pays nothing and takes nothing away, yet the use is still spent. Each
// setting must leave a warning that names it.
TEST_F(Shop, OddAdsSettingsAreLoggedAndTakenSafely) {
  // Created before the page opens, so that warnings written during the opening are caught too.
  LogCapture log;
  ClientStaticConfig::Instance.ShopBuyAssetNeedADCount = 0;
  ClientStaticConfig::Instance.ShopAssetParameter = -5;
  RunData::ShopBuyAssetCount = 1;
  RunData::Gold = 0;
  adtest::UseStandInRewards();
  shop->ShowShopPage();
  adtest::StepFrame();  // the opening's forced ad goes first, as it does before a player can click
  shop->ADButton->onClick().Invoke();
  EXPECT_EQ(shop->ADBuyUI->ADLookCount->text(), "0/1");
  shop->ADBuyUI->OnClickYes();
  adtest::WatchAd();
  EXPECT_EQ(RunData::Gold, 0);
  EXPECT_EQ(RunData::ShopBuyAssetCount, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ShopBuyAssetNeedADCount"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ShopAssetParameter"));
}

TEST_F(Shop, TapsOnThePageBuyLockRerollAndLeaveOnce) {
  // The page on a 1136 x 640 screen: four offers in a row, a lock button
  // above each, reroll and continue buttons at the bottom.
  uitest::Page ui;
  // A second page, separate from the fixture's, whose boxes have real positions and sizes so that
  // taps can hit them.
  GameObject* root = ui.Box("Page", nullptr, {}, {1136, 640});
  root->SetActive(false);
  auto* page = root->AddComponent<UIInGameShop>();
  page->Content = ui.Box("Content", root->transform(), {}, {1136, 640});
  // Offsets from the centre of the page. Offers are 200 wide and 250 apart, which leaves gaps of
  // 50 so that a tap can only meet one of them.
  const float xs[] = {-400, -150, 100, 350};
  for (size_t i = 0; i < 4; ++i) {
    GameObject* slot = ui.Box("Offer", page->Content->transform(), {xs[i], 0}, {200, 300});
    auto* card = slot->AddComponent<UICardBase>();
    card->CardCanvas = slot->AddComponent<CanvasGroup>();
    card->SelectBtn = ui.Box("Select", slot->transform(), {0, -120}, {160, 40})->AddComponent<Button>();
    page->UICardBases[i] = card;
    page->CardLockBtns[i] = ui.Box("Lock", slot->transform(), {0, 120}, {160, 40})->AddComponent<Button>();
    page->LockImages[i] = GameObject::Create("LockMark", slot->transform())->AddComponent<CanvasGroup>();
  }
  auto* reroll = ui.Box("Reroll", page->Content->transform(), {0, -280}, {200, 40})->AddComponent<Button>();
  auto* leave = ui.Box("Continue", page->Content->transform(), {400, -280}, {200, 40})->AddComponent<Button>();
  root->SetActive(true);
  // Reroll and continue are connected here by the test. The select and lock buttons get no
  // listener from it, so a tap on them shows that the page has connected them itself.
  reroll->onClick().AddListener([page] { page->RefreshPage(); });
  leave->onClick().AddListener([page] { page->StartOff(); });
  // Turns offsets from the centre into screen points measured from the bottom left, the centre
  // being (568, 320). The first select button is at x = 568 - 400 = 168 and y = 320 - 120 = 200;
  // the lock buttons are at y = 320 + 120 = 440.
  auto select = [&](size_t i) { return Vector2{568 + xs[i], 200}; };
  auto lock = [&](size_t i) { return Vector2{568 + xs[i], 440}; };

  RunData::GameWave = 0;
  RunData::Gold = 1000;
  page->ShowShopPage();
  CardBase* kept = page->UICardBases[0]->Card;
  CardBase* bought = page->UICardBases[1]->Card;
  const int price = page->UICardBases[1]->Price;

  ui.Frame();  // the page settles before the first tap
  ui.Tap(1, select(1));
  EXPECT_EQ(RunData::Gold, 1000 - price);
  EXPECT_NE(std::find(RunData::Items.begin(), RunData::Items.end(), bought), RunData::Items.end());
  EXPECT_FALSE(page->UICardBases[1]->IsShow());

  ui.Tap(1, lock(0));
  ASSERT_EQ(RunData::LockedShopItems.size(), 1u);
  EXPECT_EQ(RunData::LockedShopItems[0].Card, kept);
  const int gold = RunData::Gold;
  const int rerollPrice = page->m_RerollPrice;
  // The middle of the reroll button: 320 - 280 = 40 up from the bottom edge.
  ui.Tap(1, {568, 40});
  EXPECT_EQ(RunData::Gold, gold - rerollPrice);
  // The locked card keeps slot 0 through the reroll, while slot 1, emptied by the purchase, is
  // filled again.
  EXPECT_EQ(page->UICardBases[0]->Card, kept);
  EXPECT_TRUE(page->UICardBases[1]->IsShow());

  // The continue button, at x = 568 + 400 = 968.
  ui.Tap(1, {968, 40});
  EXPECT_EQ(RunData::GameWave, 1);
  EXPECT_FALSE(page->Content->activeSelf());
  ui.Tap(1, {968, 40});  // the page is closed: nothing to tap
  EXPECT_EQ(RunData::GameWave, 1);
}

TEST_F(Shop, TheDetailCardCombinesTwoHeldCopiesIntoTheNextTierAndRecycles) {
  auto* smg = Card<WeaponCard>("weapon_smg_1");
  ASSERT_NE(smg, nullptr);
  auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
  shop->CombineSounds = {AudioClip::Create("clank", 0.2f)};
  auto* sword = Card<WeaponCard>("weapon_sword_1");
  // The sword between the two copies shows that they need not be neighbours. Both are removed and
  // the combined weapon is added at the end, behind the sword.
  RunData::Weapons = {smg, sword, smg};
  GameObject* go = GameObject::Create("Detail");
  auto* detail = go->AddComponent<UIWeaponCard>();
  detail->CardCanvas = go->AddComponent<CanvasGroup>();
  detail->InitCardInfor(smg, nullptr, false);
  detail->Synth();
  EXPECT_EQ(RunData::Weapons, (std::vector<WeaponCard*>{sword, smg->HigherLevelCard}));
  ASSERT_EQ(audio->QueuedSounds().size(), 1u);
  // The detail card is not handed the shop here, yet the sound it queues has to come from the
  // shop's CombineSounds.
  EXPECT_EQ(audio->QueuedSounds()[0].Clip, shop->CombineSounds[0]);

  // Without clips the combine still happens, silently, and says so.
  LogCapture log;
  shop->CombineSounds.clear();
  RunData::Weapons = {smg, smg};
  detail->Synth();
  EXPECT_EQ(RunData::Weapons, std::vector<WeaponCard*>{smg->HigherLevelCard});
  // The count is still 1 from the first combine, so nothing new was queued.
  EXPECT_EQ(audio->QueuedSounds().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CombineSounds is empty"));
  // The detail card now shows the combined weapon, the only one held, so Sell leaves the list
  // empty. RecycleSounds was not filled in this test, hence the second warning and the unchanged
  // sound queue.
  detail->InitCardInfor(smg->HigherLevelCard, nullptr, false);
  detail->Sell();
  EXPECT_TRUE(RunData::Weapons.empty());
  EXPECT_EQ(audio->QueuedSounds().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "RecycleSounds is empty"));
}

}  // namespace
