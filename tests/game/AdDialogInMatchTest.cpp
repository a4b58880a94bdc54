#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "game/UiClicker.h"
#include "interface/shop/UIInGameShop.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "run_model/run/RunData.h"
#include "support/InMatch.h"

namespace {

// The shipped game's first shop: its materials-for-ads button opens the
// watch-ads dialog, whose yes plays a video on the desktop network's ad page
// through the real show policy, and whose no closes it. Clicks through the
// event system.
TEST(AdDialogInMatch, TheShopsMaterialsForAdsRunThroughTheDialogAndTheAdPage) {
  const auto play = [](engine::ManualClock& clock) {
    auto input = engine::ScriptedInput::Install();
    UiClicker clicker(input, 1);
    const auto frames = [&](const std::function<bool()>& done, int most) {
      for (int i = 0; i < most && !done(); ++i) {
        clicker.Tick();
        engine::Engine::Run(clock, 1);
      }
      return done();
    };
    const auto click = [&](const engine::Component* control) {
      ASSERT_TRUE(clicker.Click(control));
      frames([&] { return !clicker.Busy(); }, 10);
    };
    UIInGameShop* shop = nullptr;
    ASSERT_TRUE(frames(
        [&] {
          shop = UIInGameShop::Instance();
          return shop && shop->IsOpen();
        },
        60 * 40));
    frames([] { return false; }, 2);  // the page settles
    ADBuyUI* dialog = shop->ADBuyUI.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsShow());
    ASSERT_GT(RunData::ShopBuyAssetCount, 0);
    const int uses = RunData::ShopBuyAssetCount;
    click(shop->ADButton.get());
    ASSERT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->ADLookCount->text(), "0/3");
    EXPECT_EQ(dialog->UseCount->text(), "可用次数" + std::to_string(uses) + "/" + std::to_string(uses));

    // Yes asks the policy for a rewarded video (loaded since the start-up),
    // which plays on the ad page to its end; the completed video closes it.
    const auto rewards = [] {
      const auto& kinds = AdMgrHelper::RequestedKinds();
      return std::count(kinds.begin(), kinds.end(), 3);
    };
    const auto asked = rewards();
    click(dialog->transform()->Find("Yes"));
    EXPECT_EQ(rewards(), asked + 1);
    DesktopAdNetwork* network = DesktopAdNetwork::Existing();
    ASSERT_TRUE(network && network->page());
    EXPECT_EQ(dialog->ADLookCount->text(), "0/3");
    ASSERT_TRUE(frames([network] { return !network->page(); }, 60 * 15));
    // The bridge's completion reaches the game with the next frame's messages.
    EXPECT_TRUE(frames([dialog] { return dialog->ADLookCount->text() == "1/3"; }, 3)) << dialog->ADLookCount->text();
    EXPECT_TRUE(dialog->IsShow());

    click(dialog->transform()->Find("No"));
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(RunData::ShopBuyAssetADCount, 1);
  };
  inmatch::InMatch([&](engine::ManualClock& clock) {
    play(clock);
    engine::Input::SetSource(nullptr);
  });
}

}  // namespace
