#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/base/CurrentMatchState.h"
#include "combat/match/GameManager.h"
#include "combat/player/PlayerReferences.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "interface/cards/UIItemBase.h"
#include "interface/cards/UIWeaponCard.h"
#include "interface/shop/UIInGameShop.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"
#include "support/InMatch.h"

using inmatch::InMatch;

namespace {

constexpr int kFramesToFirstShop = 60 * 40;

UIInGameShop* OpenShop() {
  UIInGameShop* shop = UIInGameShop::Instance();
  return shop && shop->IsOpen() ? shop : nullptr;
}

// Steps frames until the shop is open (or the wave clock could not get there).
UIInGameShop* FramesToShop(engine::ManualClock& clock, const std::function<void()>& eachFrame = {}) {
  for (int i = 0; i < kFramesToFirstShop && !OpenShop(); ++i) {
    if (eachFrame) eachFrame();
    engine::Engine::Run(clock, 1);
  }
  return OpenShop();
}

// Every part of the shipped scene and its page templates is known and wired:
// no template complains of a type, a field or a reference.
TEST(ShopInMatch, TheShippedSceneAndItsPagesLoadWithoutTemplateFaults) {
  engine::LogCapture log;
  InMatch([](engine::ManualClock& clock) { ASSERT_NE(FramesToShop(clock), nullptr); });
  int templateLines = 0;
  for (const auto& line : log.Lines())
    if (line.text.rfind("Template '", 0) == 0) {
      ++templateLines;
      ADD_FAILURE() << line.text;
    }
  EXPECT_EQ(templateLines, 0);
}

TEST(ShopInMatch, TheFirstShopOpensForTheSecondWaveWithItsForcedAdThroughTheGate) {
  struct Case {
    bool adsOffToday;
    int adsAsked;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    InMatch([&](engine::ManualClock& clock) {
      const auto asked = [] {
        return std::count(AdMgrHelper::RequestedKinds().begin(), AdMgrHelper::RequestedKinds().end(), 7);
      };
      // Set once the start-up has read the configuration document, which would replace it.
      ClientStaticConfig::Instance.EnableStartShopAD = 7;
      Advertisement::NOAD = c.adsOffToday;
      const auto before = asked();
      UIInGameShop* shop = FramesToShop(clock);
      ASSERT_NE(shop, nullptr);
      GameManager* match = GameManager::Instance();
      ASSERT_TRUE(match && match->LocalPlayerReferences());
      EXPECT_EQ(match->LocalPlayerReferences()->transform()->position(), (engine::Vector3{0, 0, 0}));
      EXPECT_EQ(shop->WaveText->text(), GameText::GetShopWaveText(2));
      EXPECT_NE(shop->WeaponNumberText->text().find("(1/6)"), std::string::npos);
      for (const auto& card : shop->UICardBases) EXPECT_TRUE(card && card->IsActive);
      // The gate waits for the end of the frame the page opened in.
      engine::Engine::Run(clock, 3);
      const auto after = asked();
      EXPECT_EQ(after - before, c.adsAsked) << "ads off today: " << c.adsOffToday;
      EXPECT_TRUE(shop->IsOpen());
    });
  }
}

TEST(ShopInMatch, ADebugMatchBuysTheFirstItemOfferAndGoesOnToTheNextWave) {
  InMatch([](engine::ManualClock& clock) {
    GameManager* match = GameManager::Instance();
    ASSERT_NE(match, nullptr);
    match->IsDebug = true;
    UIInGameShop* shop = UIInGameShop::Instance();
    ASSERT_NE(shop, nullptr);
    // The page opens and leaves within one call: watch for the wave to move on.
    for (int i = 0; i < kFramesToFirstShop && RunData::GameWave == 0; ++i) engine::Engine::Run(clock, 1);
    ASSERT_EQ(RunData::GameWave, 1);
    EXPECT_FALSE(shop->IsOpen());
    int firstItem = -1;
    for (int i = 0; i < UIInGameShop::SlotCount && firstItem < 0; ++i)
      if (dynamic_cast<PropCard*>(shop->UICardBases[static_cast<size_t>(i)]->Card)) firstItem = i;
    ASSERT_GE(firstItem, 0);
    for (int i = 0; i < UIInGameShop::SlotCount; ++i)
      EXPECT_EQ(shop->UICardBases[static_cast<size_t>(i)]->IsActive, i != firstItem) << "slot " << i;
    CardBase* bought = shop->UICardBases[static_cast<size_t>(firstItem)]->Card;
    EXPECT_NE(std::find(RunData::Items.begin(), RunData::Items.end(), bought), RunData::Items.end());
    // The next wave starts.
    for (int i = 0; i < 120 && CurrentMatchState::Get() != MatchState::Playing; ++i) engine::Engine::Run(clock, 1);
    EXPECT_EQ(CurrentMatchState::Get(), MatchState::Playing);
  });
}

// The window's mouse reaches the page: SDL button events through the pump,
// pointer 0, the event system and the page's buttons.
TEST(ShopInMatch, TheMouseBuysRecyclesAndLeavesInTheWindow) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  InMatch([](engine::ManualClock& clock) {
    inmatch::WindowMouse mouse(clock);
    UIInGameShop* shop = nullptr;
    for (int i = 0; i < kFramesToFirstShop && !(shop = OpenShop()); ++i) mouse.Frame();
    ASSERT_NE(shop, nullptr);
    UICardBase* offer = nullptr;
    for (auto& card : shop->UICardBases)
      if (!offer && card->IsActive && shop->CanBuy(card.get())) offer = card.get();
    ASSERT_NE(offer, nullptr);
    const int gold = RunData::Gold;
    const int price = offer->Price;
    mouse.Click(offer->SelectBtn.get());
    EXPECT_FALSE(offer->IsActive);
    EXPECT_EQ(RunData::Gold, gold - price);

    // A held weapon's tile in the strip opens the detail card; its recycle button sells that copy.
    engine::Transform* strip = shop->transform()->Find("Content/Inventory/Weapons");
    ASSERT_TRUE(strip && strip->childCount() > 0);
    UIItemBase* tile = strip->GetChild(0)->gameObject()->GetComponent<UIItemBase>();
    ASSERT_NE(tile, nullptr);
    mouse.Click(tile);
    engine::Transform* detail = shop->transform()->Find("TipPage/DetailCard");
    ASSERT_NE(detail, nullptr);
    auto* card = detail->gameObject()->GetComponent<UIWeaponCard>();
    ASSERT_TRUE(card && card->IsShow());
    auto* weapon = dynamic_cast<WeaponCard*>(card->Card);
    ASSERT_NE(weapon, nullptr);
    const auto held = RunData::Weapons.size();
    const int before = RunData::Gold;
    mouse.Click(card->CardTip.get());
    EXPECT_EQ(RunData::Weapons.size(), held - 1);
    EXPECT_EQ(RunData::Gold, before + ItemService::GetRecyclingValue(RunData::GameWave + 1, weapon->CardPrice()));
    EXPECT_FALSE(card->IsShow());

    engine::Transform* leave = shop->transform()->Find("Content/Continue");
    ASSERT_NE(leave, nullptr);
    mouse.Click(leave);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(RunData::GameWave, 1);
    engine::Input::SetSource(nullptr);
  });
  SDL_Quit();
}

}  // namespace
