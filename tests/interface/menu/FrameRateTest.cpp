#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/math/Gradient.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "interface/menu/FrameRate.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/tick/UpdateManager.h"

namespace {
using namespace engine;

// Frame lengths that binary floats hold exactly, so the rates are whole.
constexpr float k32 = 1.0f / 32.0f;
constexpr float k64 = 1.0f / 64.0f;

class FrameRateReadout : public ::testing::Test {
 protected:
  void SetUp() override { GameObject::Create("Dispatcher")->AddComponent<UpdateManager>(); }

  FrameRate* Make(bool withText = true) {
    GameObject* object = GameObject::Create("FrameRate");
    object->SetActive(false);
    auto* readout = object->AddComponent<FrameRate>();
    readout->textGradient = std::make_shared<Gradient>(
        std::vector<GradientColorKey>{{Color::black(), 0.0f}, {Color::white(), 1.0f}}, std::vector<GradientAlphaKey>{});
    if (withText) {
      text = GameObject::Create("Text", object->transform())->AddComponent<Text>();
      readout->TextUI = text;
    }
    object->SetActive(true);
    return readout;
  }

  // Frames of `dt` until the text is written; -1 when it is not within `limit`.
  int FramesUntilWritten(float dt, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      Engine::Step(dt);
      if (!text->text().empty()) return i;
    }
    return -1;
  }

  Text* text = nullptr;
};

TEST_F(FrameRateReadout, EachWindowShowsTheMeanRateColouredAlongTheGradient) {
  struct Case {
    float dt;
    float timeScale;
    int frames;  // in the first window (0.4 s of game time), the one that starts it included
    const char* shown;
  };
  // clang-format off
  const Case cases[] = {
      {k32, 1.0f, 13, "<b>FPS:</b> <color=#8B8B8B>32</color>"},  // 32 x 0.017 along black to white
      {k64, 1.0f, 26, "<b>FPS:</b> <color=#FFFFFF>64</color>"},  // past the end holds the end
      {k32, 0.5f, 26, "<b>FPS:</b> <color=#8B8B8B>32</color>"},  // slow motion still shows the real rate
  };
  // clang-format on
  for (const Case& c : cases) {
    ResetForTests();
    SetUp();
    Time::SetTimeScale(c.timeScale);
    FrameRate* readout = Make();
    EXPECT_EQ(FramesUntilWritten(c.dt), c.frames) << c.shown;
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(readout->LastRate(), static_cast<int>(1.0f / c.dt));
  }
}

TEST_F(FrameRateReadout, FramesWithTimeStoppedAddNothingAndCountNoFrame) {
  FrameRate* readout = Make();
  for (int i = 0; i < 6; ++i) Engine::Step(k32);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 20; ++i) Engine::Step(k32);
  EXPECT_EQ(text->text(), "") << "the window stood still";
  Time::SetTimeScale(1.0f);
  // The window ends after the same 13 frames of time as without the pause, and
  // the paused frames pull nothing into the mean.
  EXPECT_EQ(FramesUntilWritten(k32), 13 - 6);
  EXPECT_EQ(readout->LastRate(), 32);
}

TEST_F(FrameRateReadout, WithTheSettingOffTheTextIsHiddenAndNothingIsCounted) {
  GameObject::Create("Settings")->AddComponent<CurrentSettings>()->ShowFrameRate = false;
  FrameRate* readout = Make();
  Engine::Step(k32);
  EXPECT_FALSE(readout->Counting());
  EXPECT_FALSE(text->gameObject()->activeSelf());
  for (int i = 0; i < 40; ++i) Engine::Step(k32);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(readout->LastRate(), 0);
}

TEST_F(FrameRateReadout, WithoutATextItDoesNothing) {
  FrameRate* readout = Make(false);
  for (int i = 0; i < 40; ++i) Engine::Step(k32);
  EXPECT_TRUE(readout->Counting());
  EXPECT_EQ(readout->LastRate(), 0);
}

}  // namespace
