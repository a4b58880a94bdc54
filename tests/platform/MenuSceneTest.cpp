/*
 * Runs the shipped start-up scenes as a player would, agreeing on the consent page, and checks the
 * menu that follows. The tests install scripted input first, then share ReachMenu to get to the
 * menu, and read labels by object path. They cover the opening texts, choosing a language by touch
 * and by value, the layout beside a cut-out, and the room between the menu's controls and the
 * set-up page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "interface/menu/FrameRate.h"
#include "interface/menu/MenuUI.h"
#include "interface/setup/UIChoicePage.h"
#include "platform/StartupTestSupport.h"
#include "platform/startup/StartupScenes.h"
#include "run_model/save/SaveManager.h"

using namespace startuptest;

namespace {

// A missing object or component gives a text naming the path, so a comparison fails with a
// readable message instead of dereferencing null.
std::string TextAt(const char* path) {
  engine::GameObject* object = engine::Find(path);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<no text at " + std::string(path) + ">";
}

// The shipped menu after agreeing on the consent page.
void ReachMenu(engine::ScriptedInput& input) {
  // Returns nothing because ASSERT_EQ can only be used in a void function. The resolution is fixed
  // first, as the layout checks count on 1136 by 640.
  engine::Screen::SetResolution(1136, 640);
  engine::SceneManager::SetBuildList(StartupScenes::BuildList());
  engine::SceneManager::LoadScene(0);
  Step();
  Tap(input, engine::Find("Canvas/Page/Agree"));
  // The start-up scene lies between consent and menu, so several frames may pass. The limit of ten
  // keeps a broken chain from looping forever.
  for (int i = 0; i < 10 && ActiveScene() != "Menu"; ++i) Step();
  ASSERT_EQ(ActiveScene(), "Menu");
  Step();
}

}  // namespace

TEST(MenuScene, TheShippedMenuShowsTheCountTheLanguagesAndTheReadout) {
  auto input = engine::ScriptedInput::Install();
  ReachMenu(*input);
  EXPECT_EQ(TextAt("Canvas/Menu/DailyVideos/Count"), "0/99");
  // Opening the menu has stored a last login.
  EXPECT_FALSE(engine::PlayerPrefs::GetString(MenuUI::LastLoginKey).empty());

  auto* dropdown = engine::Find("Canvas/Settings/Language")->GetComponent<engine::Dropdown>();
  ASSERT_NE(dropdown, nullptr);
  ASSERT_EQ(dropdown->options().size(), 13u);
  // The saved LanguageCode holds the language's name as listed in the dropdown, not a short code
  // such as "ja".
  EXPECT_EQ(dropdown->captionText()->text(), *SaveManager::Instance()->state.LanguageCode);

  // The readout writes its first window within half a second.
  Step(30);
  // rfind from position 0 tests for a prefix. The colour and the number after it depend on the
  // measured rate and are left open.
  EXPECT_EQ(TextAt("Canvas/FrameRate/Text").rfind("<b>FPS:</b> <color=#", 0), 0u) << TextAt("Canvas/FrameRate/Text");
}

TEST(MenuScene, ChoosingALanguageInTheShippedListRelabelsTheMenu) {
  auto input = engine::ScriptedInput::Install();
  ReachMenu(*input);
  engine::GameObject* language = engine::Find("Canvas/Settings/Language");
  auto* dropdown = language->GetComponent<engine::Dropdown>();
  Tap(*input, language);
  ASSERT_TRUE(dropdown->IsExpanded());
  // Row 2 of the open list: "日本語".
  engine::RectTransform* content = dropdown->listContent();
  ASSERT_NE(content, nullptr);
  // GetChild(2) needs at least three children.
  ASSERT_GT(content->transform()->childCount(), 2);
  Tap(*input, content->transform()->GetChild(2)->gameObject());

  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->captionText()->text(), "日本語");
  // One choice has to reach three places: the localization by its code, the save record by its
  // name, and the labels on screen.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "ja");
  EXPECT_EQ(SaveManager::Instance()->state.LanguageCode, "日本語");
  EXPECT_EQ(TextAt("Canvas/Settings/Label"), "言語");
}

TEST(MenuScene, TheMenuStartsRightOfALeftCutOut) {
  auto input = engine::ScriptedInput::Install();
  // Set before the menu is built, and it must outlast the SetResolution call in ReachMenu. 88 +
  // 1048 = 1136, so the cut-out takes room on the left side alone.
  engine::Screen::SetSafeArea({88, 0, 1048, 640});
  ReachMenu(*input);
  auto* menu = engine::Find("Canvas/Menu")->GetComponent<engine::RectTransform>();
  // The cut-out as a share of the width, 88 / 1136 or about 0.077. The other edges stay at the
  // screen's borders.
  EXPECT_FLOAT_EQ(menu->anchorMin().x, 88.0f / 1136.0f);
  EXPECT_EQ(menu->anchorMin().y, 0.0f);
  EXPECT_EQ(menu->anchorMax(), engine::Vector2(1.0f, 1.0f));
}

TEST(MenuScene, EveryLanguageRelabelsTheSettingsCaptionAndTheSetUpPagesOptionsLive) {
  struct Case {
    const char* name;
    const char* code;
    const char* caption;
    const char* danger;  // the difficulty options' word; the shipped table gives it in two languages
  };
  // clang-format off
  const Case cases[] = {
      {"简体中文",     "zh-CN", "语言",     "危险"},
      {"English",      "en",    "Language", "Danger"},
      {"日本語",       "ja",    "言語",     "Danger"},
      {"Français",     "fr",    "Langue",   "Danger"},
      {"한국어",       "ko",    "언어",     "Danger"},
      {"繁体中文",     "zh-TW", "語言",     "Danger"},
      {"Русский язык", "ru",    "Язык",     "Danger"},
      {"Polski",       "pl",    "Język",    "Danger"},
      {"Português",    "pt",    "Idioma",   "Danger"},
      {"Deutsch",      "de",    "Sprache",  "Danger"},
      {"Türk",         "tr",    "Dil",      "Danger"},
      {"Italiano",     "it",    "Lingua",   "Danger"},
      {"Español",      "es",    "Idioma",   "Danger"},
  };
  // clang-format on
  auto input = engine::ScriptedInput::Install();
  ReachMenu(*input);
  auto* language = engine::Find("Canvas/Settings/Language")->GetComponent<engine::Dropdown>();
  // The set-up page is already open beside the menu, so its options have to change while they are
  // showing.
  auto* page = engine::FindObjectOfType<UIChoicePage>();
  ASSERT_NE(page, nullptr) << "the set-up page opened with the menu";
  engine::Dropdown* difficulty = page->DifficultDropdown.get();
  ASSERT_NE(difficulty, nullptr);
  // Changing the language may replace the words, but not the number of difficulty levels.
  const size_t levels = difficulty->options().size();
  ASSERT_GT(levels, 0u);

  // Starting after the row shown, so that every choice is a change.
  const int first = language->value() + 1;
  for (int n = 0; n < 13; ++n) {
    // Wraps round the 13 rows. If row 0 is shown, first is 1 and the rows run 1 to 12, then 0. If
    // row 12 is shown, first is 13, which wraps to 0.
    const int row = (first + n) % 13;
    // The table is indexed by dropdown row, so its order must match the order of the options.
    const Case& c = cases[row];
    language->SetValue(row);
    EXPECT_EQ(language->captionText()->text(), c.name);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.code);
    EXPECT_EQ(TextAt("Canvas/Settings/Label"), c.caption) << c.code;
    // Fatal, because the loop below indexes the options up to levels.
    ASSERT_EQ(difficulty->options().size(), levels) << c.code;
    // Options are numbered from 1: index 0 in English reads "Danger 1".
    for (size_t i = 0; i < levels; ++i)
      EXPECT_EQ(difficulty->options()[i].text, std::string(c.danger) + " " + std::to_string(i + 1)) << c.code;
  }
}

TEST(MenuScene, TheMenusOwnControlsSitClearOfTheSetUpPage) {
  auto input = engine::ScriptedInput::Install();
  ReachMenu(*input);
  auto* page = engine::FindObjectOfType<UIChoicePage>();
  ASSERT_NE(page, nullptr);
  // Builds a rectangle from two opposite corners in screen coordinates, so that elements under
  // different parents can be compared.
  auto screenRect = [](engine::Transform* t) {
    engine::Vector2 corners[4];
    t->gameObject()->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  engine::Transform* pageRoot = page->transform();
  int checked = 0;
  for (const char* path : {"Canvas/Settings", "Canvas/Menu/DailyVideos", "Canvas/FrameRate"}) {
    const engine::Rect own = screenRect(engine::Find(path)->transform());
    // Compares with the page's direct children. Inactive ones and those without a RectTransform
    // take no room and are skipped.
    for (int i = 0; i < pageRoot->childCount(); ++i) {
      engine::Transform* element = pageRoot->GetChild(i);
      if (!element->gameObject()->activeSelf() || !element->gameObject()->GetComponent<engine::RectTransform>())
        continue;
      EXPECT_FALSE(own.Overlaps(screenRect(element))) << path << " lies over " << element->gameObject()->name();
      ++checked;
    }
  }
  // Without this the test would pass if there had been nothing to compare.
  EXPECT_GT(checked, 0);
}
