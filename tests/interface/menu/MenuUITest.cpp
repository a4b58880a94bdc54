/*
 * Starts the main menu on a clock the tests control and checks three things: the daily count of
 * rewarded ads with the switch that turns forced ads off, the text that shows the count, and the
 * set-up page opened from a template. The stored date and count go into the preferences before the
 * menu exists, because its start compares them with the clock's date. After that, reward events
 * drive the count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/DateText.h"
#include "engine/time/Engine.h"
#include "engine/time/LocalClock.h"
#include "engine/ui/Text.h"
#include "interface/menu/MenuUI.h"
#include "platform/config/Advertisement.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/events/EventHelper.h"

namespace {
using namespace engine;

// Midday, so adding kDay lands in the middle of the next date, far from either midnight.
constexpr std::int64_t kDec30Noon = 1798588800 + 12 * 3600;
constexpr std::int64_t kDay = 24 * 3600;

// The menu under a canvas, with a small page template standing in for the set-up page.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source reads the member on each call, so a test moves the clock just by changing now.
    LocalClock::SetSource([this] { return now; });
    GameObject* pageRoot = GameObject::CreateTemplate("SetUpPage");
    GameObject::Create("Options", pageRoot->transform());
    pageTemplate = std::make_shared<Template>(pageRoot);
  }

  // The menu, active but before its first frame.
  MenuUI* MakeMenu() {
    canvas = GameObject::Create("Canvas");
    GameObject* object = GameObject::Create("Menu", canvas->transform());
    // Inactive until the text and the page template are set, so its start finds both.
    object->SetActive(false);
    auto* menu = object->AddComponent<MenuUI>();
    menu->ADProgress = GameObject::Create("Progress", object->transform())->AddComponent<Text>();
    menu->SelectPage = pageTemplate;
    object->SetActive(true);
    return menu;
  }
  MenuUI* ShowMenu() {
    MenuUI* menu = MakeMenu();
    Engine::Step(1.0f / 60.0f);
    return menu;
  }

  // Follows the test clock: the same call gives another date once now has moved on a day.
  static std::string Today() { return DateText::TodayAtMidnight(); }
  int PagesUnderCanvas() const {
    int pages = 0;
    const Transform* under = canvas->transform();
    // Compares only the start of the name, so an instance whose name has something appended still
    // counts.
    for (int i = 0; i < under->childCount(); ++i)
      if (under->GetChild(i)->gameObject()->name().rfind("SetUpPage", 0) == 0) ++pages;
    return pages;
  }

  std::int64_t now = kDec30Noon;
  std::shared_ptr<Template> pageTemplate;
  GameObject* canvas = nullptr;
};

// The first start ever and the first start of a new day reset the count,
// store today's date and turn forced ads back on.
TEST_F(Menu, AFirstStartOfTheDayResetsTheCountAndStoresTheDate) {
  struct Case {
    const char* what;
    bool dated;  // a date stored by an earlier start
    int stored;
    bool noAdsBefore;
    std::int64_t later;
  };
  const Case cases[] = {
      {"the first start ever: a count without a date", false, 5, false, 0},
      {"a new day", true, 99, true, kDay},
  };
  for (const Case& c : cases) {
    // The reset comes first, then the clock goes back, as the row before may have moved it, and
    // SetUp puts the clock source and template in place again.
    ResetForTests();
    now = kDec30Noon;
    SetUp();
    // Stored with the old clock. The clock moves afterwards, so the menu finds yesterday's date
    // and the check below compares with the new one.
    if (c.dated) PlayerPrefs::SetString(MenuUI::LastLoginKey, Today());
    PlayerPrefs::SetInt(MenuUI::ProgressKey, c.stored);
    Advertisement::NOAD = c.noAdsBefore;
    now += c.later;
    MenuUI* menu = ShowMenu();
    EXPECT_EQ(PlayerPrefs::GetString(MenuUI::LastLoginKey), Today()) << c.what;
    // The fallback of -1 makes a missing key fail instead of passing as 0.
    EXPECT_EQ(PlayerPrefs::GetInt(MenuUI::ProgressKey, -1), 0) << c.what;
    EXPECT_FALSE(Advertisement::NOAD) << c.what;
    EXPECT_EQ(menu->ADProgress->text(), "0/99") << c.what;
  }
}

TEST_F(Menu, TheSameDayKeepsTheCountAndSetsTheGateFromIt) {
  struct Case {
    int stored;
    int cap;
    bool noAds;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {99, 99, true,  "99/99"},
      {98, 99, false, "98/99"},
      {3,  3,  true,  "3/3"},
      {-4, 0,  true,  "0/0"},   // a negative count reads 0
      {-4, 1,  false, "0/1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    ResetForTests();
    SetUp();
    ClientStaticConfig::Instance.PauseADNumber = c.cap;
    PlayerPrefs::SetString(MenuUI::LastLoginKey, Today());
    PlayerPrefs::SetInt(MenuUI::ProgressKey, c.stored);
    MenuUI* menu = ShowMenu();
    // The gate compares the count after raising it to 0: with -4 stored and a cap of 0 it is 0 of
    // 0, so ads are off, though -4 itself is below the cap.
    EXPECT_EQ(Advertisement::NOAD, c.noAds) << c.stored << " of " << c.cap;
    EXPECT_EQ(menu->ADProgress->text(), c.text);
    // Raising a negative count is for display and gate only; -4 stays stored.
    EXPECT_EQ(PlayerPrefs::GetInt(MenuUI::ProgressKey, 0), c.stored) << "the same day keeps what is stored";
  }
}

TEST_F(Menu, ARewardWhileTheMenuIsOpenUpdatesTheTextUntilTheMenuGoes) {
  // No date is stored, so the start resets the count to 0 and two rewards reach the cap exactly.
  ClientStaticConfig::Instance.PauseADNumber = 2;
  MenuUI* menu = ShowMenu();
  Text* text = menu->ADProgress.get();
  EventHelper::DispatchWatchRewardAD();
  EXPECT_EQ(text->text(), "1/2");
  EventHelper::DispatchWatchRewardAD();
  EXPECT_EQ(text->text(), "2/2");
  EXPECT_TRUE(Advertisement::NOAD);

  Destroy(menu->gameObject());
  Engine::Step(1.0f / 60.0f);
  // The event is static and outlives the menu. A listener left behind would be called for a menu
  // that is gone.
  EXPECT_EQ(EventHelper::onWatchRewardAD.Count(), 0);
}

TEST_F(Menu, TheSetUpPageOpensUnderTheMenusParentAtTheEndOfTheFirstFrame) {
  MenuUI* menu = MakeMenu();
  EXPECT_EQ(PagesUnderCanvas(), 0);
  EXPECT_EQ(menu->CreatedPage(), nullptr);
  Engine::Step(1.0f / 60.0f);
  ASSERT_EQ(PagesUnderCanvas(), 1);
  ASSERT_NE(menu->CreatedPage(), nullptr);
  // A sibling of the menu, not its child.
  EXPECT_EQ(menu->CreatedPage()->transform()->parent(), canvas->transform());
  // Further frames must not open it again.
  Engine::Step(1.0f / 60.0f);
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(PagesUnderCanvas(), 1) << "opened once";
}

}  // namespace
