/*
 * Checks how player settings travel between the stored preference text, the SaveManager and the
 * CurrentSettings component, and how languages are found by name. SaveManager reads the "save"
 * preference when it is added, or writes a default record if there is none, and CurrentSettings
 * has its values after a frame has been stepped. Preferences, scenes and localization are shared
 * by the process, so a test that needs a second first start calls ResetForTests. The records are
 * compared as exact text where the stored form matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/time/Engine.h"
#include "run_model/save/CurrentSettings.h"
#include "run_model/save/SaveManager.h"
#include "run_model/text/LanguageTable.h"

using engine::PlayerPrefs;

namespace {

// A record without a language has no LanguageCode element at all. The comparison is character for
// character, so the indentation and the final line break are part of the stored form.
constexpr const char* kDefaults =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<PlayerSave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <ShowPing>false</ShowPing>\n"
    "  <ShowFrameRate>true</ShowFrameRate>\n"
    "</PlayerSave>\n";

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) engine::Engine::Step(1.0f / 60.0f);
}

// LC_ALL set for one test, restored after.
class SystemLocale {
 public:
  explicit SystemLocale(const char* locale) {
    // The text is copied because the pointer from getenv may no longer be valid after setenv. The
    // flag tells a variable that was unset from one that was set but empty.
    if (const char* old = std::getenv("LC_ALL")) saved_ = old, had_ = true;
    setenv("LC_ALL", locale, 1);
  }
  ~SystemLocale() {
    if (had_)
      setenv("LC_ALL", saved_.c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  std::string saved_;
  bool had_ = false;
};

class SavedSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tab-separated text whose header row names the languages. Having en, zh-CN and es here is
    // what lets the tests switch to those codes.
    engine::Localization::LoadText("Key\ten\tzh-CN\tes\nTxt_A\tA\t甲\tA-es\n", "settings test texts");
  }
  // The start-up objects in one scene, the settings first as the scene may list them.
  void StartUp() {
    engine::GameObject::Create("Settings")->AddComponent<CurrentSettings>();
    engine::GameObject::Create("Save")->AddComponent<SaveManager>();
    Step();
  }
};

}  // namespace

TEST(LanguageTableTest, ThirteenNamesInListOrder) {
  const auto& entries = LanguageTable::Entries();
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_STREQ(entries[0].name, "简体中文");
  EXPECT_STREQ(entries[1].code, "en");
  EXPECT_STREQ(entries[12].name, "Español");
  // The lookup goes from a language's own name to its code and needs an exact match, so lower-case
  // "english" finds nothing.
  EXPECT_EQ(LanguageTable::CodeOf("繁体中文"), "zh-TW");
  EXPECT_EQ(LanguageTable::CodeOf("Русский язык"), "ru");
  EXPECT_EQ(LanguageTable::CodeOf("english"), std::nullopt);
}

TEST_F(SavedSettingsTest, FirstStartSavesTheDefaultsThenTheSystemLanguage) {
  const struct {
    const char* locale;
    const char* name;
    // The expected language follows the system locale: both Chinese locales give simplified
    // Chinese, and German, which the loaded texts lack, gives English.
    const char* code;
  } cases[] = {{"zh_CN.UTF-8", "简体中文", "zh-CN"}, {"zh_TW.UTF-8", "简体中文", "zh-CN"}, {"de_DE", "English", "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // Each case has to be a first start, so the state left by the previous one is cleared and
    // SetUp loads the texts again.
    engine::ResetForTests();
    SetUp();
    SystemLocale locale(c.locale);
    engine::LogCapture log;
    // The manager comes first and no frame is stepped yet, so the stored text can be read while it
    // still has no language.
    engine::GameObject::Create("Save")->AddComponent<SaveManager>();
    // The new record as stored before the language is chosen.
    EXPECT_EQ(PlayerPrefs::GetString("save"), kDefaults);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Creating new save file"));
    engine::GameObject::Create("Settings")->AddComponent<CurrentSettings>();
    Step();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.code);
    const std::optional<PlayerSave> saved = SaveManager::Deserialize(PlayerPrefs::GetString("save"));
    ASSERT_TRUE(saved);
    // The record keeps the language's display name, while Localization works with the code.
    EXPECT_EQ(saved->LanguageCode, c.name);
    EXPECT_FALSE(saved->ShowPing);
    EXPECT_TRUE(saved->ShowFrameRate);
  }
}

TEST_F(SavedSettingsTest, ASettingsComponentBeforeTheSaveManagerSeesTheLoadedRecord) {
  PlayerSave stored;
  stored.ShowPing = true;
  stored.ShowFrameRate = false;
  stored.LanguageCode = "Español";
  // The values differ from the defaults in both flags, so defaults shown by mistake would fail the
  // checks below.
  PlayerPrefs::SetString("save", SaveManager::Serialize(stored));
  // StartUp adds the settings component before a SaveManager exists, so it has to get the stored
  // values later than its own creation, within the one stepped frame.
  StartUp();
  CurrentSettings* settings = CurrentSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->ShowPing);
  EXPECT_FALSE(settings->ShowFrameRate);
  EXPECT_EQ(CurrentSettings::GetCurLanguage(), "es");
  EXPECT_EQ(SaveManager::Instance()->state, stored);
}

TEST_F(SavedSettingsTest, ChangesRewriteTheWholeRecord) {
  StartUp();
  CurrentSettings* settings = CurrentSettings::Instance();
  settings->UpdateShowPing(true);
  settings->UpdateShowFrameRate(false);
  // An unknown name is not stored as given; the record written afterwards holds English.
  settings->UpdateLanguage("no such language");
  EXPECT_EQ(PlayerPrefs::GetString("save"),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<PlayerSave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <ShowPing>true</ShowPing>\n"
            "  <ShowFrameRate>false</ShowFrameRate>\n"
            "  <LanguageCode>English</LanguageCode>\n"
            "</PlayerSave>\n");
}

TEST_F(SavedSettingsTest, ASecondSaveManagerDestroysItselfAndTheFirstKeepsItsState) {
  StartUp();
  SaveManager* first = SaveManager::Instance();
  // This changes memory but not the stored record, where ShowPing is still false. The later check
  // would therefore fail if the first manager were replaced or read its record again.
  first->state.ShowPing = true;
  engine::SceneManager::SetBuildList({{"Menu", [] {
                                         engine::GameObject::Create("Save")->AddComponent<SaveManager>();
                                         engine::GameObject::Create("Settings")->AddComponent<CurrentSettings>();
                                       }}});
  engine::SceneManager::LoadScene("Menu");
  // The checks come after two frames, by which time the scene has loaded and the duplicates are
  // gone.
  Step(2);
  EXPECT_EQ(SaveManager::Instance(), first);
  EXPECT_TRUE(first->state.ShowPing);
  // The first manager lives in the kept-alive scene, so loading Menu does not take it away.
  EXPECT_EQ(first->gameObject()->scene().name(), engine::SceneManager::keptAliveScene().name());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  // Neither object created by the scene remains there: a root count of 0 covers the second
  // settings object as well as the second manager.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(SavedSettingsTest, SavedTextIsReadTolerantly) {
  // A missing or unreadable field keeps its default, ShowPing false and ShowFrameRate true. So
  // "maybe" leaves ShowFrameRate true, "1" counts as true, an unknown element is skipped and an
  // empty language means none.
  const struct {
    const char* text;
    PlayerSave expected;
  } cases[] = {
      {"<PlayerSave><ShowPing>true</ShowPing></PlayerSave>", {true, true, std::nullopt}},
      {"<?xml version=\"1.0\" encoding=\"utf-16\"?><PlayerSave><LanguageCode>日本語</LanguageCode>"
       "<Extra>1</Extra></PlayerSave>",
       {false, true, "日本語"}},
      {"<PlayerSave><ShowFrameRate>maybe</ShowFrameRate><ShowPing>1</ShowPing></PlayerSave>",
       {true, true, std::nullopt}},
      {"<PlayerSave><LanguageCode></LanguageCode></PlayerSave>", {false, true, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<PlayerSave> read = SaveManager::Deserialize(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.expected);
  }
  // These have no usable record at all: empty text, another root element and unclosed markup. The
  // result is nullopt rather than a default record, so a caller can tell the two apart.
  EXPECT_EQ(SaveManager::Deserialize(""), std::nullopt);
  EXPECT_EQ(SaveManager::Deserialize("<Other/>"), std::nullopt);
  EXPECT_EQ(SaveManager::Deserialize("<PlayerSave><ShowPing>"), std::nullopt);
}

TEST_F(SavedSettingsTest, AnUnreadableSaveIsKeptAsideOnceAndTheDefaultsSaved) {
  PlayerPrefs::SetString("save", "garbage <<<");
  engine::LogCapture log;
  engine::GameObject::Create("Save")->AddComponent<SaveManager>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "preference \"save\" is not a readable PlayerSave"));
  // The text is copied to a second preference before the defaults take its place, so the player's
  // old data is not lost.
  EXPECT_EQ(PlayerPrefs::GetString("save_unreadable"), "garbage <<<");
  EXPECT_EQ(PlayerPrefs::GetString("save"), kDefaults);
  // A later unreadable text does not replace the first one kept.
  engine::ResetForTests();
  // The earlier outcome is set up again by hand after the reset, now with a different broken text
  // under "save".
  PlayerPrefs::SetString("save_unreadable", "garbage <<<");
  PlayerPrefs::SetString("save", "other garbage");
  engine::GameObject::Create("Save")->AddComponent<SaveManager>();
  EXPECT_EQ(PlayerPrefs::GetString("save_unreadable"), "garbage <<<");
}

TEST(SaveProgressTest, TheBestLevelOnlyRisesAndLocksAreStored) {
  // The level is stored under the name plus "_Level". The later call with 1 is ignored because 2
  // is already stored.
  SaveManager::UpdateCharacterMaxLevel("Txt_Character_Brawler", 2);
  SaveManager::UpdateCharacterMaxLevel("Txt_Character_Brawler", 1);
  // The fallback of -1 tells a key that was never written from a stored level.
  EXPECT_EQ(PlayerPrefs::GetInt("Txt_Character_Brawler_Level", -1), 2);
  SaveManager::UpdateLockState("Txt_Difficulty_1", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Txt_Difficulty_1_LOCK"), 1);
  SaveManager::SaveIntKeyValueData("Key", 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Key"), 7);
}
