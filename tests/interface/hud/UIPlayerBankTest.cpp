/*
 * Tests the player panel that shows health, experience, level, materials and bonus materials.
 * Values reach it by two routes: events and the run record, for experience, level and gold, and
 * hooks in PageHooks and RunHooks that the panel installs, for health, bonus materials and the
 * point coins fly to. The fixture wires the controls on an inactive object, and Wake activates it
 * and runs one frame, which tests need before reading any control. The hooks are global, so the
 * tests also check that a destroyed panel gives up its own and leaves another panel's alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/base/PageHooks.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "interface/hud/UIPlayerBank.h"
#include "run_model/CardsCatalogue.h"
#include "run_model/base/RunHooks.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;

// The player panel on the test canvas: the counters top left, the bars
// under them, the vignette over the screen.
class PlayerBank : public CardsCatalogueTest {
 protected:
  void SetUp() override {
    CardsCatalogueTest::SetUp();
    root = ui.Box("PlayerBank", nullptr, {}, {400, 200});
    root->SetActive(false);
    bank = root->AddComponent<UIPlayerBank>();
    bank->HealthSlider = ui.Box("HealthBar", root->transform(), {0, 40}, {300, 20})->GetComponent<Image>();
    bank->HealthValue = NewText("HealthText");
    bank->LevelSlider = ui.Box("LevelBar", root->transform(), {0, 0}, {300, 20})->GetComponent<Image>();
    bank->LevelText = NewText("Level");
    bank->MaterialsValue = NewText("Materials");
    // The coin test relies on this position: the target lies 120 pixels lower, at 600 - 120 = 480.
    bank->MaterialsValue->transform()->SetPosition({100, 600, 0});
    bank->BonusGoldCanvas = GameObject::Create("Bonus", root->transform())->AddComponent<CanvasGroup>();
    bank->BonusGoldLabel = NewText("BonusText");
    GameObject* vignette = GameObject::Create("Vignette", root->transform());
    bank->DamageVignette = vignette->AddComponent<DamageVignette>();
    bank->DamageVignette->Vignette = vignette->AddComponent<RawImage>();
  }

  Text* NewText(const char* name) { return GameObject::Create(name, root->transform())->AddComponent<Text>(); }

  // The panel wakes and runs its first frame.
  void Wake() {
    root->SetActive(true);
    ui.Frame();
  }

  uitest::Page ui;
  GameObject* root = nullptr;
  UIPlayerBank* bank = nullptr;
};

TEST_F(PlayerBank, ItsFirstFrameShowsTheRunAndTheCountersFollowTheirEvents) {
  RunData::Gold = 42;
  RunData::CurrentLevel = 3;
  RunData::CurrentXp = 5.0f;
  const float next = static_cast<float>(RunData::GetNextLevelXPNeeded());
  // The expected fill is divided by this value, so it must be above zero.
  ASSERT_GT(next, 0.0f);
  Wake();
  EXPECT_EQ(bank->MaterialsValue->text(), "42");
  EXPECT_EQ(bank->LevelText->text(), "LV.3");
  EXPECT_FLOAT_EQ(bank->LevelSlider->fillAmount(), 5.0f / next);
  EXPECT_FLOAT_EQ(bank->DamageVignette->Multiplier(), DamageVignette::kHighest);
  EXPECT_EQ(bank->BonusGoldCanvas->alpha(), 0.0f);  // no bonus yet

  RunData::AddGold(8);
  EXPECT_EQ(bank->MaterialsValue->text(), "50");
  // The bar shows the first argument over the second: 3 / 12 = 0.25.
  EventHelper::onXPAdded.Invoke(3.0f, 12.0f);
  EXPECT_FLOAT_EQ(bank->LevelSlider->fillAmount(), 0.25f);
  EventHelper::onXPAdded.Invoke(3.0f, 0.0f);  // no next level: an empty bar, never NaN
  EXPECT_EQ(bank->LevelSlider->fillAmount(), 0.0f);
  // The level-up event carries no number. The panel reads the level from the run record, so it has
  // to be written before the event is raised.
  RunData::CurrentLevel = 4;
  EventHelper::onPlayerLevelUp.Invoke();
  EXPECT_EQ(bank->LevelText->text(), "LV.4");

  // Gone, it hears nothing more.
  Destroy(root);
  // The frame lets the destruction finish. The gold added afterwards would reach the dead panel if
  // it were still subscribed.
  ui.Frame();
  RunData::AddGold(1);
  EXPECT_FALSE(RunHooks::UpdateNoPickCoins);
}

TEST_F(PlayerBank, BonusMaterialsShowThroughTheRunRecordAndHideAtZero) {
  Wake();
  // Waking the panel installs this hook, and SetBonusGold reaches the label through it.
  ASSERT_TRUE(RunHooks::UpdateNoPickCoins);
  RunData::SetBonusGold(5);
  EXPECT_EQ(bank->BonusGoldLabel->text(), "5");
  EXPECT_EQ(bank->BonusGoldCanvas->alpha(), 1.0f);
  RunData::SetBonusGold(0);
  EXPECT_EQ(bank->BonusGoldLabel->text(), "0");
  EXPECT_EQ(bank->BonusGoldCanvas->alpha(), 0.0f);
}

TEST_F(PlayerBank, TheHealthDisplayFollowsEveryWriteAndAZeroMaximumGivesAnEmptyBar) {
  Wake();
  struct Case {
    float current, max;
    const char* text;
    float fill, multiplier;
  };
  // The multiplier in these rows is the health fraction held between 0.3 and 0.8: 2/20 gives 0.1
  // and is raised to 0.3, 10/20 stays 0.5, and 20/20 is lowered to 0.8. Negative health reads as
  // 0, health above the maximum keeps its number but fills the bar only to 1, and a maximum of
  // zero or less gives an empty bar and 0.3.
  const Case cases[] = {
      {2, 20, "2/20", 0.1f, 0.3f}, {10, 20, "10/20", 0.5f, 0.5f}, {20, 20, "20/20", 1.0f, 0.8f},
      {0, 20, "0/20", 0.0f, 0.3f}, {-4, 20, "0/20", 0.0f, 0.3f},  {25, 20, "25/20", 1.0f, 0.8f},
      {5, 0, "5/0", 0.0f, 0.3f},   {5, -3, "5/-3", 0.0f, 0.3f},
  };
  for (const Case& c : cases) {
    PageHooks::ShowHealth(c.current, c.max);  // as the player does on every health change
    EXPECT_EQ(bank->HealthValue->text(), c.text);
    EXPECT_FLOAT_EQ(bank->HealthSlider->fillAmount(), c.fill) << c.text;
    // Read back from the vignette's material, so the check covers the value handed to rendering
    // and not just the component's own state.
    const float m = bank->DamageVignette->Vignette->material().GetFloat("_multiplier");
    EXPECT_FALSE(std::isnan(m)) << c.text;
    EXPECT_FLOAT_EQ(m, c.multiplier) << c.text;
  }
}

TEST_F(PlayerBank, LyingCoinsFlyBelowTheMaterialsCounterThroughTheMatchCamera) {
  Wake();
  // No match, no camera: no point, so the coins are banked at once.
  EXPECT_FALSE(PageHooks::AssetsWorldPos().has_value());

  GameObject* matchObject = GameObject::Create("Match");
  matchObject->SetActive(false);  // its start would begin a run
  auto* match = matchObject->AddComponent<GameManager>();
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  eye->transform()->SetPosition({200, -50, -10});
  match->MainRenderCamera = camera;
  // The match object is inactive, so it is registered by hand for the panel to find its camera.
  SceneSingleton<GameManager>::Set(match);
  const auto point = PageHooks::AssetsWorldPos();
  ASSERT_TRUE(point.has_value());
  // The x of 100 is the counter's own. The camera sits at z -10, yet the point returned must lie
  // at z 0.
  const Vector3 expected = camera->ScreenToWorldPoint({100, 480, 0});
  EXPECT_FLOAT_EQ(point->x, expected.x);
  EXPECT_FLOAT_EQ(point->y, expected.y);
  EXPECT_EQ(point->z, 0.0f);
  // The counter's screen point 120 pixels down is the point's place on the screen.
  EXPECT_NEAR(camera->WorldToScreenPoint(*point).y, 480.0f, 1e-3f);

  // A match and a camera are not enough: without the counter there is no target either.
  bank->MaterialsValue = nullptr;
  EXPECT_FALSE(PageHooks::AssetsWorldPos().has_value());
  SceneSingleton<GameManager>::Clear();
}

TEST_F(PlayerBank, APanelClearsItsHooksOnlyWhileTheyAreStillItsOwn) {
  Wake();
  GameObject* other = GameObject::Create("OtherBank");
  // This object is already active, so the second panel takes over the hooks as it is added. It has
  // only a health text, and must work with its other controls unset.
  auto* second = other->AddComponent<UIPlayerBank>();
  second->HealthValue = GameObject::Create("OtherText", other->transform())->AddComponent<Text>();
  Destroy(root);
  ui.Frame();
  // The first panel is gone, but the hook belongs to the second one and must survive, so 3/4
  // reaches the second panel's text.
  ASSERT_TRUE(PageHooks::UpdateHealthUI);
  PageHooks::ShowHealth(3, 4);
  EXPECT_EQ(second->HealthValue->text(), "3/4");
  Destroy(other);
  ui.Frame();
  EXPECT_FALSE(PageHooks::UpdateHealthUI);
  EXPECT_FALSE(PageHooks::GetAssetsWorldPos);
  EXPECT_FALSE(RunHooks::UpdateNoPickCoins);
}

}  // namespace
