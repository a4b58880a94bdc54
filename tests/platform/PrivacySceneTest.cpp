/*
 * Tests the consent page by itself, with an empty scene behind it at index 1. Stored consent is
 * the integer 1 under the key "Privary", and the tests set it before opening the page or read it
 * after a tap. Link taps end in a recording function, so the addresses can be compared and no
 * browser opens.
 */
#include "platform/startup/PrivacyScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/StartupTestSupport.h"
#include "platform/config/Settings.h"
#include "platform/startup/StartupScenes.h"

using namespace startuptest;

namespace {

class PrivacySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1136, 640);
    input = engine::ScriptedInput::Install();
    // Returning true reports the address as opened. The function holds this, so it must not be
    // called after the fixture is gone.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The consent page, then a stand-in for the scene of build index 1.
    engine::SceneManager::SetBuildList({StartupScenes::TemplateScene(StartupScenes::Privacy), {"Next", [] {}}});
  }
  // The step lets the requested scene load, so that its controls can be found afterwards.
  void Open() {
    engine::SceneManager::LoadScene(StartupScenes::Privacy);
    Step();
  }
  engine::GameObject* Control(const char* name) { return engine::Find(std::string("Canvas/Page/") + name); }

  std::shared_ptr<engine::ScriptedInput> input;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(PrivacySceneTest, APlayerWhoAgreedBeforePassesStraightOn) {
  engine::PlayerPrefs::SetInt("Privary", 1);
  Open();
  // Loaded when the component was created: the next frame is in scene 1.
  Step();
  EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(PrivacySceneTest, AnyOtherValueShowsThePage) {
  // Just the value 1 counts as consent. Zero, a larger number and a negative one all leave the
  // player on the page.
  for (int stored : {0, 2, -1}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetInt("Privary", stored);
    Open();
    // Gives the page several frames in which it could wrongly move on.
    Step(3);
    EXPECT_EQ(ActiveScene(), StartupScenes::Privacy);
    ASSERT_NE(Control("Agree"), nullptr);
    EXPECT_TRUE(Control("Agree")->activeInHierarchy());
  }
}

TEST_F(PrivacySceneTest, AgreeingStoresOneAndLoadsSceneOne) {
  Open();
  Tap(*input, Control("Agree"));
  // The consent is already stored before the next scene becomes active, which takes one more step.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Privary"), 1);
  Step();
  EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(PrivacySceneTest, DecliningQuitsAndStoresNothing) {
  Open();
  Tap(*input, Control("Disagree"));
  EXPECT_TRUE(engine::Engine::hasQuit());
  // Looks for the key itself, since a stored 0 would also mean that something had been written.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Privary"));
}

TEST_F(PrivacySceneTest, TheLinksOpenTheTwoPagesOverHttps) {
  ASSERT_TRUE(Settings::Apply("pages.host=pages.example.org"));
  Open();
  Tap(*input, Control("AgreementLink"));
  Tap(*input, Control("PrivacyLink"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://pages.example.org/agreement.html",
                                              "https://pages.example.org/privacy.html"}));
  // Following the links neither leaves the page nor counts as an answer.
  EXPECT_EQ(ActiveScene(), StartupScenes::Privacy);
}

TEST_F(PrivacySceneTest, WithoutAPagesHostTheLinksOpenNothing) {
  Open();
  engine::LogCapture log;
  Tap(*input, Control("PrivacyLink"));
  EXPECT_TRUE(opened.empty());
  // The tap is not silent: a warning names the absent setting.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no pages.host setting"));
}
