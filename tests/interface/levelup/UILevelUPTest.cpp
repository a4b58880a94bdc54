#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat/base/PageHooks.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/levelup/UILevelUP.h"
#include "interface/shop/UIInGameShop.h"
#include "run_model/CardsCatalogue.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/content/GameData.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;

// The page on a 1136 x 640 screen: the box card with its select button and
// the recycle button beside it in the top half, four upgrade cards in a row
// in the bottom half, the reroll button top right, the two marker strips top
// left; a shop page to close into and the in-wave services' queues.
class LevelUpPage : public CardsCatalogueTest {
 protected:
  static constexpr float xs[4] = {-400, -150, 100, 350};

  void SetUp() override {
    CardsCatalogueTest::SetUp();
    Random::InitState(11);
    ASSERT_NE(ItemService::Instance(), nullptr);
    // The cards are shared assets: an earlier test's choice must not show here.
    for (LevelUpCard* card : GameData::Instance()->AllLevelUpCards)
      if (card) card->CartState = CartState::Show;
    services = GameObject::Create("Services")->AddComponent<MainService>();

    GameObject* shopRoot = GameObject::Create("Shop");
    shop = shopRoot->AddComponent<UIInGameShop>();
    shop->Content = GameObject::Create("ShopContent", shopRoot->transform());

    root = ui.Box("LevelUp", nullptr, {}, {1136, 640});
    root->SetActive(false);
    page = root->AddComponent<UILevelUP>();
    page->Content = ui.Box("Content", root->transform(), {}, {1136, 640});
    Transform* content = page->Content->transform();
    page->BoxCanvas = ui.Box("BoxView", content, {}, {1136, 640})->AddComponent<CanvasGroup>();
    page->LevelCanvas = ui.Box("LevelView", content, {}, {1136, 640})->AddComponent<CanvasGroup>();
    page->BoxCard = NewCard(page->BoxCanvas->transform(), {0, 100});
    page->SellButton = ui.Box("Recycle", page->BoxCanvas->transform(), {250, 100}, {160, 40})->AddComponent<Button>();
    page->SellText = GameObject::Create("RecycleText", page->SellButton->transform())->AddComponent<Text>();
    // The scene binds the box card's Sell to the recycle button; the page adds its own step after it.
    ASSERT_TRUE(page->SellButton->onClick().sceneCalls().Add(page->BoxCard.get(), "Sell"));
    for (size_t i = 0; i < 4; ++i) page->LevelCards[i] = NewCard(page->LevelCanvas->transform(), {xs[i], -150});
    page->RefeshBtn = ui.Box("Reroll", page->LevelCanvas->transform(), {450, 250}, {160, 40})->AddComponent<Button>();
    page->RefreshCoinsTxt = GameObject::Create("RerollText", page->RefeshBtn->transform())->AddComponent<Text>();
    page->HorizontalLayoutGroup = GameObject::Create("Row", content)->AddComponent<HorizontalLayoutGroup>();
    // The stats panel takes no touches here: it would lie over the buttons.
    page->PlayerInforPage = uitest::Element("Stats", root->transform(), {300, 400});
    page->PlayerInforPage->gameObject()->AddComponent<UIPlayerAttributes>();

    GameObject* tips = ui.Box("Tips", root->transform(), {-500, 290}, {40, 40});
    page->TipCanvas = tips->AddComponent<CanvasGroup>();
    page->GetBoxTipParent = ui.Box("BoxTips", tips->transform(), {}, {40, 40})->GetComponent<RectTransform>();
    page->LevelUpTipParent = ui.Box("LevelTips", tips->transform(), {}, {40, 40})->GetComponent<RectTransform>();
    page->GetBoxTips = {ui.Box("BoxTip", page->GetBoxTipParent->transform(), {}, {20, 20})->GetComponent<Image>()};
    page->LevelUpTips = {ui.Box("LevelTip", page->LevelUpTipParent->transform(), {}, {20, 20})->GetComponent<Image>()};
    // A cut-out of 88 px on the left of a screen as wide as the reference.
    Screen::SetSafeArea({88, 0, 1048, 640});
    root->SetActive(true);
    ui.Frame();
  }

  UICardBase* NewCard(Transform* parent, Vector2 at) {
    GameObject* slot = ui.Box("Card", parent, at, {200, 200});
    auto* card = slot->AddComponent<UICardBase>();
    card->CardCanvas = slot->AddComponent<CanvasGroup>();
    card->SelectBtn = ui.Box("Select", slot->transform(), {0, -60}, {160, 40})->AddComponent<Button>();
    return card;
  }

  // Screen points of the controls.
  static Vector2 BoxSelect() { return {568, 360}; }
  static Vector2 Recycle() { return {818, 420}; }
  static Vector2 LevelSelect(size_t i) { return {568 + xs[i], 110}; }
  static Vector2 Reroll() { return {1018, 570}; }

  // What the services do at a wave's end; the page settles before the first tap.
  void OpenPage() {
    PageHooks::OpenPage();
    ui.Frame();
  }

  // What the in-wave services do as a box or a level-up is queued.
  void QueueBox(PickupType kind) {
    services->ConsumablesToProcess.push_back(kind);
    PageHooks::ShowBoxTip(static_cast<int>(services->ConsumablesToProcess.size()), kind == PickupType::LegendaryBox);
  }
  void QueueLevelUp(int level) {
    services->UpgradesToProcess.push_back(level);
    PageHooks::ShowLevelUpTip(static_cast<int>(services->UpgradesToProcess.size()));
  }

  static bool Shown(const Ref<Image>& marker) { return marker && marker->gameObject()->activeSelf(); }
  static std::vector<bool> ShownTips(const std::vector<Ref<Image>>& tips) {
    std::vector<bool> out;
    for (const auto& tip : tips) out.push_back(Shown(tip));
    return out;
  }
  static bool Open(const Ref<CanvasGroup>& canvas) {
    return canvas->alpha() == 1.0f && canvas->interactable() && canvas->blocksRaycasts();
  }
  bool Holds(CardBase* card) const {
    return std::find(RunData::Items.begin(), RunData::Items.end(), card) != RunData::Items.end();
  }
  void ExpectStatsPanelAt(Vector2 point, Vector2 position) const {
    RectTransform* panel = page->PlayerInforPage.get();
    EXPECT_EQ(panel->pivot(), point);
    EXPECT_EQ(panel->anchorMin(), point);
    EXPECT_EQ(panel->anchorMax(), point);
    EXPECT_EQ(panel->anchoredPosition(), position);
  }

  uitest::Page ui;
  MainService* services = nullptr;
  UIInGameShop* shop = nullptr;
  GameObject* root = nullptr;
  UILevelUP* page = nullptr;
};

TEST_F(LevelUpPage, WhenCreatedItHidesItselfAndItsMarkersAndInstallsItsHooks) {
  EXPECT_FALSE(page->Content->activeSelf());
  EXPECT_FALSE(Shown(page->GetBoxTips[0]));
  EXPECT_FALSE(Shown(page->LevelUpTips[0]));
  EXPECT_EQ(PageHooks::LevelUpPageOwner, page);
  ASSERT_TRUE(PageHooks::OpenLevelUpPage);
  EXPECT_EQ(page->HorizontalLayoutGroup->padding().left, 88);

  // Another page takes the hooks; the first one's end leaves them to it.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<UILevelUP>();
  Destroy(root);
  ui.Frame();
  EXPECT_TRUE(PageHooks::OpenLevelUpPage);
  Destroy(other);
  ui.Frame();
  EXPECT_FALSE(PageHooks::OpenLevelUpPage);
  EXPECT_FALSE(PageHooks::UpdateGetBoxTip);
  EXPECT_FALSE(PageHooks::UpdateLevelUpTip);
}

TEST_F(LevelUpPage, WithNoBoxAndNoLevelUpThePageOpensAndClosesAtOnceIntoTheShop) {
  OpenPage();
  EXPECT_FALSE(page->Content->activeSelf());
  EXPECT_FALSE(page->IsOpen());
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_TRUE(shop->Content->activeSelf());
  EXPECT_FLOAT_EQ(page->TipCanvas->alpha(), UILevelUP::ClosedTipAlpha);
  EXPECT_FALSE(Open(page->LevelCanvas));
}

TEST_F(LevelUpPage, TwoBoxesAreTakenOrRecycledInTurnAndTheirMarkersHideFromTheLast) {
  RunData::GameWave = 2;
  RunData::Gold = 10;
  QueueBox(PickupType::Box);
  QueueBox(PickupType::LegendaryBox);
  ASSERT_EQ(page->GetBoxTips.size(), 2u);  // the strip grew by a copy of its first marker
  EXPECT_EQ(ShownTips(page->GetBoxTips), (std::vector<bool>{true, true}));
  EXPECT_EQ(page->GetBoxTips[0]->sprite(), Sprite::Load("Sprites/Box"));
  EXPECT_EQ(page->GetBoxTips[1]->sprite(), Sprite::Load("Sprites/LegendaryBox"));
  EXPECT_EQ(page->GetBoxTips[1]->transform()->parent(), page->GetBoxTipParent->transform());

  OpenPage();
  EXPECT_TRUE(page->Content->activeSelf());
  EXPECT_TRUE(Open(page->BoxCanvas));
  EXPECT_FALSE(Open(page->LevelCanvas));
  EXPECT_FLOAT_EQ(page->TipCanvas->alpha(), 1.0f);
  ExpectStatsPanelAt({0.5f, 0.5f}, {350, 0});
  CardBase* first = page->BoxCard->Card;
  ASSERT_NE(dynamic_cast<PropCard*>(first), nullptr);
  EXPECT_EQ(page->SellText->text(), "(+" + std::to_string(ItemService::GetRecyclingValue(3, first->CardPrice())) + ")");

  ui.Tap(1, BoxSelect());
  EXPECT_TRUE(Holds(first));
  EXPECT_EQ(ShownTips(page->GetBoxTips), (std::vector<bool>{true, false}));
  CardBase* second = page->BoxCard->Card;
  ASSERT_NE(second, nullptr);
  const std::size_t held = RunData::Items.size();

  ui.Tap(1, Recycle());
  EXPECT_EQ(RunData::Items.size(), held);  // a recycled item is not added
  EXPECT_EQ(RunData::Gold, 10 + ItemService::GetRecyclingValue(3, second->CardPrice()));
  EXPECT_EQ(ShownTips(page->GetBoxTips), (std::vector<bool>{false, false}));
  // No level-up was queued: on into the shop.
  EXPECT_TRUE(shop->IsOpen());
  ExpectStatsPanelAt({1.0f, 0.5f}, {-5, 0});
}

TEST_F(LevelUpPage, TheRecycleButtonPaysForTheBoxShownNotTheNext) {
  RunData::GameWave = 5;
  RunData::Gold = 0;
  for (int i = 0; i < 3; ++i) QueueBox(PickupType::Box);
  OpenPage();
  std::vector<int> prices;
  for (int box = 0; box < 3; ++box) {
    CardBase* shown = page->BoxCard->Card;
    ASSERT_NE(shown, nullptr);
    prices.push_back(shown->CardPrice());
    const int before = RunData::Gold;
    ui.Tap(1, Recycle());
    EXPECT_EQ(RunData::Gold - before, ItemService::GetRecyclingValue(6, shown->CardPrice())) << "box " << box;
    EXPECT_FALSE(Holds(shown));
  }
  // The boxes held items of different prices, so paying for the next would show.
  EXPECT_TRUE(prices[0] != prices[1] || prices[1] != prices[2]);
  EXPECT_TRUE(shop->IsOpen());
}

TEST_F(LevelUpPage, ABoxWithNothingToFindIsSkippedWithALogLine) {
  LogCapture log;
  for (auto& tier : ItemService::Instance()->m_TiersData) tier.AllCard[TierData::ITEMS].clear();
  QueueBox(PickupType::Box);
  QueueBox(PickupType::LegendaryBox);
  QueueLevelUp(1);
  OpenPage();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no item; skipped"));
  EXPECT_EQ(ShownTips(page->GetBoxTips), (std::vector<bool>{false, false}));
  EXPECT_TRUE(Open(page->LevelCanvas));  // straight on to the level-up
  EXPECT_FALSE(Open(page->BoxCanvas));
  EXPECT_TRUE(RunData::Items.empty());
}

TEST_F(LevelUpPage, ThreeLevelUpsAreChosenInTurnAndTheRerollPriceRisesAcrossThem) {
  RunData::GameWave = 4;
  RunData::Gold = 100;
  RunData::CurrentLevel = 3;
  QueueLevelUp(1);
  QueueLevelUp(2);
  QueueLevelUp(3);
  EXPECT_EQ(ShownTips(page->LevelUpTips), (std::vector<bool>{true, true, true}));
  OpenPage();
  EXPECT_TRUE(Open(page->LevelCanvas));
  EXPECT_FALSE(Open(page->BoxCanvas));
  ExpectStatsPanelAt({1.0f, 0.5f}, {-5, 0});

  std::vector<int> prices;
  std::vector<CardBase*> chosen;
  for (int level = 0; level < 3; ++level) {
    prices.push_back(page->m_RerollPrice);
    EXPECT_EQ(page->RefreshCoinsTxt->text(), " - " + std::to_string(page->m_RerollPrice));
    if (level < 2) {
      const std::vector<CardBase*> before{page->LevelCards[0]->Card, page->LevelCards[1]->Card};
      const int gold = RunData::Gold;
      const int price = page->m_RerollPrice;
      ui.Tap(1, Reroll());
      EXPECT_EQ(RunData::Gold, gold - price);
      prices.push_back(page->m_RerollPrice);
    }
    ASSERT_NE(page->LevelCards[0]->Card, nullptr);
    chosen.push_back(page->LevelCards[0]->Card);
    ui.Tap(1, LevelSelect(0));
  }
  EXPECT_EQ(prices, (std::vector<int>{6, 8, 8, 10, 10}));
  for (CardBase* card : chosen) EXPECT_EQ(card->CartState, CartState::Equip);
  EXPECT_EQ(ShownTips(page->LevelUpTips), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(services->UpgradesToProcess.empty());
  EXPECT_TRUE(shop->IsOpen());
}

TEST_F(LevelUpPage, ARerollWithMaterialsEqualToItsPriceLeavesNoneAndTheNextPriceRed) {
  RunData::GameWave = 4;
  RunData::CurrentLevel = 1;
  RunData::Gold = 6;
  QueueLevelUp(1);
  OpenPage();
  EXPECT_EQ(page->RefreshCoinsTxt->color(), Color::white());
  ui.Tap(1, Reroll());
  EXPECT_EQ(RunData::Gold, 0);
  EXPECT_EQ(page->RefreshCoinsTxt->text(), " - 8");
  EXPECT_EQ(page->RefreshCoinsTxt->color(), Color::red());
  ui.Tap(1, Reroll());  // not affordable: nothing happens
  EXPECT_EQ(RunData::Gold, 0);
  EXPECT_EQ(page->m_RerollPrice, 8);
}

TEST_F(LevelUpPage, EmptyUpgradeSlotsAreHiddenAndALevelWithNoneIsSkipped) {
  LogCapture log;
  // An offer with one upgrade and three empty slots: only the one card is shown.
  LevelUpCard* only = Card<LevelUpCard>("upg_1a");
  QueueLevelUp(1);
  QueueLevelUp(1);
  OpenPage();
  page->UpdateLevelUpPage({only, nullptr, nullptr, nullptr});
  ui.Frame();
  int shown = 0;
  for (auto& card : page->LevelCards) shown += card->gameObject()->activeSelf();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(page->LevelCards[0]->Card, only);
  ui.Tap(1, LevelSelect(1));  // an empty slot takes no choice
  EXPECT_EQ(services->UpgradesToProcess.size(), 1u);
  EXPECT_EQ(only->CartState, CartState::Show);
  ui.Tap(1, LevelSelect(0));
  EXPECT_EQ(only->CartState, CartState::Equip);
  EXPECT_TRUE(services->UpgradesToProcess.empty());
  EXPECT_TRUE(page->IsOpen());  // on to the second level-up
  ui.Tap(1, LevelSelect(0));
  EXPECT_TRUE(shop->IsOpen());

  // Nothing at all to offer: the level is passed by, the page does not wait.
  for (auto& tier : ItemService::Instance()->m_TiersData) tier.AllCard[TierData::UPGRADES].clear();
  shop->StartOff();
  QueueLevelUp(2);
  OpenPage();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no upgrade to offer"));
  EXPECT_FALSE(page->IsOpen());
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_TRUE(services->UpgradesToProcess.empty());
  EXPECT_FALSE(Shown(page->LevelUpTips[0]));
}

TEST_F(LevelUpPage, AStripWithNoMarkerImageSaysSoOnceAndShowsNothing) {
  LogCapture log;
  page->LevelUpTips.clear();
  QueueLevelUp(1);
  QueueLevelUp(2);
  auto lines = [&](const std::string& what) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(what) != std::string::npos;
    return n;
  };
  EXPECT_EQ(lines("LevelUpTips has no marker image"), 1);
  EXPECT_TRUE(page->LevelUpTips.empty());
  // The other strip still works.
  QueueBox(PickupType::Box);
  EXPECT_TRUE(Shown(page->GetBoxTips[0]));
  // Once it has none either, it says so for itself, once.
  page->GetBoxTips.clear();
  QueueBox(PickupType::Box);
  QueueBox(PickupType::Box);
  EXPECT_EQ(lines("GetBoxTips has no marker image"), 1);
  EXPECT_EQ(lines("LevelUpTips has no marker image"), 1);
}

TEST_F(LevelUpPage, InDebugMatchesEveryBoxIsTakenAndARandomUpgradeChosen) {
  GameObject* matchObject = GameObject::Create("Match");
  matchObject->SetActive(false);  // its start would begin a run
  auto* match = matchObject->AddComponent<GameManager>();
  match->IsDebug = true;
  SceneSingleton<GameManager>::Set(match);
  RunData::GameWave = 1;
  QueueBox(PickupType::Box);
  QueueBox(PickupType::Box);
  QueueLevelUp(1);
  OpenPage();
  EXPECT_EQ(RunData::Items.size(), 2u);
  EXPECT_TRUE(services->ConsumablesToProcess.empty());
  EXPECT_TRUE(services->UpgradesToProcess.empty());
  // Tier one holds two upgrades, so the offer repeats them: one of them was taken.
  std::set<CardBase*> equipped;
  for (auto& card : page->LevelCards)
    if (card->Card && card->Card->CartState == CartState::Equip) equipped.insert(card->Card);
  EXPECT_EQ(equipped.size(), 1u);
  EXPECT_FALSE(page->IsOpen());
  SceneSingleton<GameManager>::Clear();
}

}  // namespace
