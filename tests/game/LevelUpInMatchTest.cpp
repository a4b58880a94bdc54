/*
 * Plays one wave of a real match to its end and follows the rewards it leaves, from pickup to
 * shop. Boxes enter through MainService and levels through RunData::AddXP, and UILevelUP then
 * shows them as tips and later as pages. A scripted pointer presses the page's own buttons, so
 * taking, recycling and choosing run the same path as in play. The steps share one match and
 * depend on their order, since each click moves the page on to the next reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/base/CurrentMatchState.h"
#include "combat/loot/PickupBase.h"
#include "combat/match/MainService.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "game/UiClicker.h"
#include "interface/levelup/UILevelUP.h"
#include "interface/shop/UIInGameShop.h"
#include "run_model/cards/CardBase.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "support/InMatch.h"

using inmatch::InMatch;

namespace {

// 2400 frames, a bound on the wait, so that a wave which does not end fails the assertion after
// the loop instead of hanging the run.
constexpr int kFramesToFirstPage = 60 * 40;

bool Shown(const engine::Ref<engine::Image>& marker) { return marker && marker->gameObject()->activeSelf(); }
// Compares addresses, so another card object with the same contents does not count as held.
bool Holds(CardBase* card) {
  return std::find(RunData::Items.begin(), RunData::Items.end(), card) != RunData::Items.end();
}

// A wave that ends with two boxes (the second legendary) and two level-ups
// waiting: the strips show them during the wave, and after the wave's banner
// the page opens them in turn, then the two upgrade offers, then the shop.
TEST(LevelUpInMatch, AWavesBoxesAndLevelUpsAreShownThenTakenRecycledAndChosenBeforeTheShop) {
  InMatch([](engine::ManualClock& clock) {
    auto frame = [&](int n = 1) { engine::Engine::Run(clock, n); };
    UiClicker clicker(engine::ScriptedInput::Install(), 1);
    // A failed ASSERT_TRUE in here leaves only the lambda, and the test body goes on after it.
    auto click = [&](const engine::Component* control) {
      ASSERT_TRUE(clicker.Click(control));
      // A frame runs before the first Tick and between any two, so the game sees each stage of the
      // click; one more frame follows the last stage.
      do frame();
      while (clicker.Tick());
      frame();
    };
    for (int i = 0; i < 600 && CurrentMatchState::Get() != MatchState::Playing; ++i) frame();
    MainService* services = MainService::Instance();
    UILevelUP* page = UILevelUP::Instance();
    ASSERT_TRUE(services && page);

    // Picked up through the services, as a box that reaches the player.
    for (PickupType kind : {PickupType::Box, PickupType::LegendaryBox}) {
      auto* box = engine::GameObject::Create("Box")->AddComponent<PickupBase>();
      box->PickupType = kind;
      box->ToBeProcessedAtEndOfWave = true;
      services->OnConsumablePickedup(box);
    }
    const int level = RunData::CurrentLevel;
    // The cost of the next two levels together, so the level rises by exactly two: from level 0 it
    // adds the needs of levels 1 and 2.
    RunData::AddXP(static_cast<float>(RunData::GetXPNeeded(level + 1) + RunData::GetXPNeeded(level + 2)));
    ASSERT_EQ(RunData::CurrentLevel, level + 2);
    ASSERT_EQ(page->GetBoxTips.size(), 2u);
    EXPECT_TRUE(Shown(page->GetBoxTips[0]) && Shown(page->GetBoxTips[1]));
    // The tips keep the order of pickup, the plain box at index 0 and the legendary one at index
    // 1.
    EXPECT_EQ(page->GetBoxTips[0]->sprite(), engine::Sprite::Load(ItemService::Instance()->BoxSprite));
    EXPECT_EQ(page->GetBoxTips[1]->sprite(), engine::Sprite::Load(ItemService::Instance()->LegendaryBoxSprite));
    ASSERT_EQ(page->LevelUpTips.size(), 2u);
    EXPECT_TRUE(Shown(page->LevelUpTips[0]) && Shown(page->LevelUpTips[1]));

    for (int i = 0; i < kFramesToFirstPage && !page->IsOpen(); ++i) frame();
    ASSERT_TRUE(page->IsOpen());
    EXPECT_EQ(CurrentMatchState::Get(), MatchState::Shoping);
    frame();  // the page's controls take their places on screen

    // Read before the click, because the same BoxCard shows the next box's card afterwards.
    CardBase* first = page->BoxCard->Card;
    ASSERT_NE(first, nullptr);
    click(page->BoxCard->SelectBtn.get());
    EXPECT_TRUE(Holds(first));
    // The tips go out from the back: index 1 after the first box, index 0 after the second.
    EXPECT_FALSE(Shown(page->GetBoxTips[1]));
    CardBase* second = page->BoxCard->Card;
    ASSERT_NE(second, nullptr);
    const int gold = RunData::Gold;
    const auto held = RunData::Items.size();
    click(page->SellButton.get());
    // GameWave counts from zero while the price takes a wave counted from one, hence the + 1.
    EXPECT_EQ(RunData::Gold, gold + ItemService::GetRecyclingValue(RunData::GameWave + 1, second->CardPrice()));
    EXPECT_EQ(RunData::Items.size(), held);
    EXPECT_FALSE(Shown(page->GetBoxTips[0]));

    // The offer is read anew in each round, and the page must still be open for the second one.
    for (int choice = 0; choice < 2; ++choice) {
      ASSERT_TRUE(page->IsOpen());
      CardBase* upgrade = page->LevelCards[0]->Card;
      ASSERT_NE(upgrade, nullptr);
      click(page->LevelCards[0]->SelectBtn.get());
      EXPECT_EQ(upgrade->CartState, CartState::Equip);
    }
    EXPECT_FALSE(Shown(page->LevelUpTips[0]) || Shown(page->LevelUpTips[1]));
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FLOAT_EQ(page->TipCanvas->alpha(), UILevelUP::ClosedTipAlpha);
    UIInGameShop* shop = UIInGameShop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
  });
}

}  // namespace
