/*
 * Runs the settings menu's language drop-down against real save, settings and localization
 * objects. Open builds them in order: stored save, save manager, current settings, then the menu,
 * which is activated last. A choice then travels from the drop-down through the menu to the
 * localization, the stored save and the change event, and the tests read all of these ends. The
 * listener added in Open logs the state it sees at the moment of each event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/time/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "interface/menu/MenuSettings.h"
#include "interface/text/LocalizedText.h"
#include "run_model/events/EventHelper.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/save/SaveManager.h"

namespace {
using namespace engine;

// Row i here and entry i of kCodes are the same language, and i is also the drop-down row: 9 is
// "Deutsch" and "de". The save holds the name, the localization the code, so both lists must keep
// one order.
const std::vector<std::string> kNames = {"简体中文", "English",      "日本語", "Français",  "한국어",
                                         "繁体中文", "Русский язык", "Polski", "Português", "Deutsch",
                                         "Türk",     "Italiano",     "Español"};
const std::vector<std::string> kCodes = {"zh-CN", "en", "ja", "fr", "ko", "zh-TW", "ru",
                                         "pl",    "pt", "de", "tr", "it", "es"};

// A text table with one caption in all thirteen languages: "Play (<code>)".
std::string Table() {
  // Tab-separated: a header of codes, then one row whose cells name their own code, so a caption
  // shows which column it was read from.
  std::string header = "Key", row = "Txt_Menu_Play";
  for (const std::string& code : kCodes) {
    header += "\t" + code;
    row += "\tPlay (" + code + ")";
  }
  return header + "\n" + row + "\n";
}

void Step() { Engine::Step(1.0f / 60.0f); }

class LanguageChoice : public ::testing::Test {
 protected:
  void SetUp() override { Localization::LoadText(Table(), "menu test texts"); }

  // The kept-alive settings (with `saved` as the saved language) and the
  // settings menu with its drop-down and one caption that follows the language.
  void Open(const char* saved) {
    // Has to be in the preferences before the SaveManager below is created, so that it is there to
    // be loaded. Null leaves the preferences alone.
    if (saved) {
      PlayerSave save;
      save.LanguageCode = saved;
      PlayerPrefs::SetString(SaveManager::SaveKey, SaveManager::Serialize(save));
    }
    GameObject::Create("Save")->AddComponent<SaveManager>();
    GameObject::Create("Settings")->AddComponent<CurrentSettings>();
    Step();
    GameObject* menu = GameObject::Create("SettingsMenu");
    // Kept inactive while its fields are filled in, so the menu first wakes with the drop-down,
    // label and caption in place.
    menu->SetActive(false);
    settings = menu->AddComponent<MenuSettings>();
    dropdown = GameObject::Create("Language", menu->transform())->AddComponent<Dropdown>();
    // Must be gone after opening: the option list is compared whole with kNames.
    dropdown->AddOptions({"placeholder"});
    dropdown->SetCaptionText(GameObject::Create("Label", dropdown->transform())->AddComponent<Text>());
    settings->languageSettings = dropdown;
    GameObject* play = GameObject::Create("Play", menu->transform());
    caption = play->AddComponent<Text>();
    play->AddComponent<LocalizedText>()->Term = "Txt_Menu_Play";
    // Added before the menu wakes, so an event fired by merely opening it would show up in
    // changes.
    EventHelper::onLanguageChanged.Add([this] {
      changes.push_back(Localization::CurrentLanguage() + " / " + *SaveManager::Instance()->state.LanguageCode);
    });
    menu->SetActive(true);
    Step();
  }

  std::vector<std::string> Options() const {
    std::vector<std::string> out;
    for (const auto& option : dropdown->options()) out.push_back(option.text);
    return out;
  }

  MenuSettings* settings = nullptr;
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<std::string> changes;
};

TEST_F(LanguageChoice, TheDropDownListsTheTableAndStartsOnTheSavedLanguage) {
  Open("Deutsch");
  EXPECT_EQ(Options(), kNames);
  EXPECT_EQ(dropdown->value(), 9);
  EXPECT_EQ(dropdown->captionText()->text(), "Deutsch");
  EXPECT_EQ(caption->text(), "Play (de)");
  EXPECT_TRUE(changes.empty());
}

TEST_F(LanguageChoice, ASavedNameTheTableLacksShowsTheLastRowAndChangesNothing) {
  Open("Klingon");
  // The last of thirteen rows, counted from 0.
  EXPECT_EQ(dropdown->value(), 12);
  EXPECT_EQ(dropdown->captionText()->text(), "Español");
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN") << "the table's first language stays";
  EXPECT_EQ(SaveManager::Instance()->state.LanguageCode, "Klingon");
  EXPECT_EQ(caption->text(), "Play (zh-CN)");
  EXPECT_TRUE(changes.empty());
}

TEST_F(LanguageChoice, ChoosingEachLanguageSwitchesItLiveAndThenTellsThePages) {
  Open("English");
  std::vector<std::string> expected;
  // From row 0 on: the saved row 1 is not first, so every choice is a change.
  for (size_t i = 0; i < kNames.size(); ++i) {
    dropdown->SetValue(static_cast<int>(i));
    EXPECT_EQ(Localization::CurrentLanguage(), kCodes[i]);
    EXPECT_EQ(caption->text(), "Play (" + kCodes[i] + ")");
    // Looks into the serialized save in the preferences, not the manager's memory, so a choice
    // that was never written out fails.
    EXPECT_NE(PlayerPrefs::GetString(SaveManager::SaveKey).find("<LanguageCode>" + kNames[i] + "</LanguageCode>"),
              std::string::npos)
        << "stored";
    expected.push_back(kCodes[i] + " / " + kNames[i]);
  }
  // One event per choice, each after the update: its listener saw the new language saved.
  EXPECT_EQ(changes, expected);
}

TEST_F(LanguageChoice, TheCaptionNotTheRowIsPassed) {
  Open("English");
  // Row 3 is "Français", yet the caption says "Italiano". The outcome "it" shows that the argument
  // does not decide.
  dropdown->captionText()->SetText("Italiano");
  settings->DropdownChangeValue(3);
  EXPECT_EQ(Localization::CurrentLanguage(), "it");
  EXPECT_EQ(SaveManager::Instance()->state.LanguageCode, "Italiano");
  EXPECT_EQ(changes, std::vector<std::string>{"it / Italiano"});
}

}  // namespace
