/*
 * Checks a progress bar component through the image it fills and the canvas group it shows or
 * hides. SetUp puts all three on one object, wires them together and steps a frame, so the bar's
 * own colour is on the image when a test begins. The tests then pass values to UpdateValue and
 * read fill and colour back, running the clock where a white flash has to end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CombatTestSupport.h"
#include "combat/base/UIProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace combat_test {
namespace {

class UIProgressBarTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Bar");
    image = go->AddComponent<engine::Image>();
    group = go->AddComponent<engine::CanvasGroup>();
    bar = go->AddComponent<UIProgressBar>();
    // Red differs from the flash's white, so White() can tell a flash from the resting colour.
    bar->ProgressColor = engine::Color::red();
    bar->ProgressImage = image;
    bar->CanvasGroup = group;
    Frame();
  }
  static void Frame() { engine::Engine::Step(kFrame); }
  bool White() const { return image->color() == engine::Color::white(); }

  engine::Image* image = nullptr;
  engine::CanvasGroup* group = nullptr;
  UIProgressBar* bar = nullptr;
};

TEST_F(UIProgressBarTest, TheBarTakesItsColourAndShowsOrHides) {
  EXPECT_EQ(image->color(), engine::Color::red());
  bar->SetShowState(false);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_TRUE(bar->IsHidden());
  bar->SetShowState(true);
  EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIProgressBarTest, TheFirstValueAndRisesNeverFlashADropFlashesWhiteForATenthOfASecond) {
  bar->UpdateValue(300, 1000);  // already hurt at the first value
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FALSE(White());
  bar->UpdateValue(500, 1000);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_FALSE(White());
  bar->UpdateValue(400, 1000);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
  EXPECT_TRUE(White());
  CombatTest::Run(0.05f);
  EXPECT_TRUE(White());
  // 0.12 s since the drop, past the tenth of a second.
  CombatTest::Run(0.07f);
  EXPECT_EQ(image->color(), engine::Color::red());
}

TEST_F(UIProgressBarTest, ADropWithinTheFlashRestartsIt) {
  // Sets the level that the drop to 900 is measured against.
  bar->UpdateValue(1000, 1000);
  bar->UpdateValue(900, 1000);
  CombatTest::Run(0.07f);
  bar->UpdateValue(800, 1000);
  CombatTest::Run(0.07f);  // 0.14 s after the first drop, 0.07 s after the second
  EXPECT_TRUE(White());
  CombatTest::Run(0.05f);
  EXPECT_EQ(image->color(), engine::Color::red());
}

TEST_F(UIProgressBarTest, AMaximumOfZeroOrLessFillsNothing) {
  for (float max : {0.0f, -5.0f}) {
    // Plain division would give infinity for 0 and -2 for -5.
    bar->UpdateValue(10, max);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FALSE(std::isnan(image->fillAmount()));
  }
}

}  // namespace
}  // namespace combat_test
