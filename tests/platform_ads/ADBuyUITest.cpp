#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform/config/Advertisement.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {

using engine::Vector2;

// The dialog on a 1136 x 640 screen: its two texts, yes left of the centre,
// no right of it, each bound to the dialog's operation as the scene binds it.
class Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = ui.Box("Dialog", nullptr, {}, {440, 240});
    dialog = root->AddComponent<ADBuyUI>();
    dialog->ADLookCount = ui.Box("Watched", root->transform(), {0, 40}, {300, 30})->AddComponent<engine::Text>();
    dialog->UseCount = ui.Box("Uses", root->transform(), {0, 0}, {300, 30})->AddComponent<engine::Text>();
    auto* yes = ui.Box("Yes", root->transform(), {-100, -75}, {160, 50})->AddComponent<engine::Button>();
    auto* no = ui.Box("No", root->transform(), {100, -75}, {160, 50})->AddComponent<engine::Button>();
    ADBuyUI* d = dialog;
    yes->onClick().AddListener([d] { d->OnClickYes(); });
    no->onClick().AddListener([d] { d->OnClickNo(); });
    root->SetActive(false);
    ui.Frame();
  }
  void TapYes() { ui.Tap(1, {568 - 100, 320 - 75}); }
  void TapNo() { ui.Tap(1, {568 + 100, 320 - 75}); }
  std::string Watched() const { return dialog->ADLookCount->text(); }
  std::string Uses() const { return dialog->UseCount->text(); }

  uitest::Page ui;
  ADBuyUI* dialog = nullptr;
};

TEST_F(Dialog, ShowingWritesBothCountsAndTheUpdateOnlyTheTexts) {
  struct Case {
    int need, watched, left, uses;
    const char* watchedText;
    const char* usesText;
  };
  const std::vector<Case> cases = {
      {3, 1, 2, 3, "1/3", "可用次数2/3"},
      {2, 0, 1, 1, "0/2", "可用次数1/1"},
      {1, 0, 0, 3, "0/1", "可用次数0/3"},
  };
  for (const Case& c : cases) {
    dialog->InitADData(c.need, c.watched, c.left, c.uses, nullptr, nullptr);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(Watched(), c.watchedText);
    EXPECT_EQ(Uses(), c.usesText);
  }
  // Hidden, the update writes the texts and leaves the dialog hidden.
  dialog->Hide();
  dialog->UpdateADText(3, 2, 1, 3);
  EXPECT_FALSE(dialog->IsShow());
  EXPECT_EQ(Watched(), "2/3");
  EXPECT_EQ(Uses(), "可用次数1/3");
}

TEST_F(Dialog, YesTwiceCallsTwiceAndKeepsTheDialogOpen) {
  int yes = 0, no = 0;
  dialog->InitADData(
      3, 0, 1, 1, [&yes] { ++yes; }, [&no] { ++no; });
  ui.Frame();
  TapYes();
  TapYes();
  EXPECT_EQ(yes, 2);
  EXPECT_EQ(no, 0);
  EXPECT_TRUE(dialog->IsShow());
}

// No hides the dialog before its answer runs, so the answer can show it
// again with a new pair, which the next press uses.
TEST_F(Dialog, NoHidesFirstAndItsAnswerMayShowTheDialogAgain) {
  std::vector<std::string> seen;
  int secondYes = 0;
  ADBuyUI* d = dialog;
  dialog->InitADData(
      2, 0, 1, 1, [&seen] { seen.push_back("first yes"); },
      [&seen, &secondYes, d] {
        seen.push_back(d->IsShow() ? "no while shown" : "no while hidden");
        d->InitADData(
            5, 4, 3, 3, [&secondYes] { ++secondYes; }, nullptr);
      });
  ui.Frame();
  TapNo();
  EXPECT_EQ(seen, (std::vector<std::string>{"no while hidden"}));
  EXPECT_TRUE(dialog->IsShow());
  EXPECT_EQ(Watched(), "4/5");
  TapYes();
  EXPECT_EQ(secondYes, 1);
  EXPECT_EQ(seen.size(), 1u);
  // The new pair has no answer for no: the press only hides.
  TapNo();
  EXPECT_FALSE(dialog->IsShow());
}

// The forced-ad gate in front of the real show policy.
class Gate : public adstest::Ads {
 protected:
  class Host : public engine::Component {};
  void StartGate(int kind) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    host->StartCoroutine(Advertisement::PlayAD([kind] { AdMgrHelper::ShowAD(kind); }));
  }
};

TEST_F(Gate, WithTheFlagClearThePolicyIsAskedOneFrameLater) {
  StartGate(2);
  StartGate(4);
  EXPECT_TRUE(AdMgrHelper::RequestedKinds().empty());
  engine::Engine::Step(adstest::kFrame);
  EXPECT_EQ(AdMgrHelper::RequestedKinds(), (std::vector<int>{2, 4}));
}

TEST_F(Gate, WithTheFlagSetThePolicyIsNeverAsked) {
  Advertisement::NOAD = true;
  StartGate(2);
  Step(0.5f);
  EXPECT_TRUE(AdMgrHelper::RequestedKinds().empty());
}

}  // namespace
