/*
 * Loads tab-separated tables of texts, one key column followed by a column per language, and
 * checks what a lookup returns in the current language. Localization is used through static calls,
 * so its table and chosen language outlive a single test; the tests therefore load their own table
 * before they look anything up. Find tells a key that is absent (Missing) from one without a
 * usable text (Empty), a difference GetTranslation hides by returning an empty string for both.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;

const std::string kFixture = TestFixtureDir() + "/Localization/Texts.tsv";

TEST(Localization, LoadsTwoLanguagesAndSwitches) {
  ASSERT_TRUE(Localization::LoadFile(kFixture));
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "zh-CN"}));
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_EQ(Localization::GetTranslation("Txt_Stats_Name_Armor"), "Armor");

  EXPECT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN");
  EXPECT_EQ(Localization::GetTranslation("Txt_Stats_Name_Armor"), "护甲");
  EXPECT_EQ(Localization::GetTranslation("Txt_GameUI_Wave"), "第{0}波");
}

TEST(Localization, MissingAndEmptyAreNotFound) {
  ASSERT_TRUE(Localization::LoadFile(kFixture));
  // The marker text shows whether Find wrote to its output: a lookup that fails must leave the
  // caller's string alone.
  std::string out = "untouched";
  EXPECT_EQ(Localization::Find("Txt_Only_English", &out), Localization::Lookup::Found);
  EXPECT_EQ(out, "Only English");

  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  out = "untouched";
  EXPECT_EQ(Localization::Find("Txt_No_Such_Term", &out), Localization::Lookup::Missing);
  EXPECT_EQ(out, "untouched");
  EXPECT_FALSE(Localization::TryGetTranslation("Txt_No_Such_Term").has_value());
  EXPECT_EQ(Localization::GetTranslation("Txt_No_Such_Term"), "");
  EXPECT_TRUE(Localization::HasTerm("Txt_Only_English"));
  EXPECT_FALSE(Localization::HasTerm("Txt_No_Such_Term"));
}

TEST(Localization, AnEmptyCellFallsBackToEnglishThenToNothing) {
  // English is deliberately the second language column, so the fallback has to find "en" by its
  // name and not by its position. The GermanOnly row has text in its last cell alone.
  ASSERT_TRUE(
      Localization::LoadText("Key\tzh-CN\ten\tde\n"
                             "Both\t甲\tA\tä\n"
                             "EnglishOnly\t\tOnly English\t\n"
                             "GermanOnly\t\t\tnur\n",
                             "fallback.tsv"));
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  std::string out;
  EXPECT_EQ(Localization::Find("Both", &out), Localization::Lookup::Found);
  EXPECT_EQ(out, "甲");
  EXPECT_EQ(Localization::Find("EnglishOnly", &out), Localization::Lookup::Found);
  EXPECT_EQ(out, "Only English");
  EXPECT_EQ(Localization::GetTranslation("EnglishOnly"), "Only English");
  // Only English stands in: a text in another language is never shown instead.
  out = "untouched";
  // The key exists, so the answer is Empty and not Missing, even though neither Chinese nor
  // English has a text for it.
  EXPECT_EQ(Localization::Find("GermanOnly", &out), Localization::Lookup::Empty);
  EXPECT_EQ(out, "untouched");
  EXPECT_FALSE(Localization::TryGetTranslation("GermanOnly").has_value());
  EXPECT_EQ(Localization::GetTranslation("GermanOnly"), "");

  // A table without English has nothing to fall back on.
  ASSERT_TRUE(Localization::LoadText("Key\tzh-CN\tde\nGermanOnly\t\tnur\n", "no-english.tsv"));
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  // The output pointer may be left out when the caller wants no more than the status.
  EXPECT_EQ(Localization::Find("GermanOnly"), Localization::Lookup::Empty);
}

TEST(Localization, UnknownLanguageKeepsCurrent) {
  ASSERT_TRUE(Localization::LoadFile(kFixture));
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  // Refusing a language returns false and warns with the refused name, while the earlier choice
  // stays in force.
  engine::LogCapture log;
  EXPECT_FALSE(Localization::SetCurrentLanguage("fr"));
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fr"));
}

TEST(Localization, ReloadKeepsChosenLanguageWhenPresent) {
  ASSERT_TRUE(Localization::LoadFile(kFixture));
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  // The new table lists zh-CN after en, so keeping "甲" shows that the choice is carried over by
  // name.
  ASSERT_TRUE(Localization::LoadText("Key\ten\tzh-CN\nA\ta\t甲\n", "second"));
  EXPECT_EQ(Localization::GetTranslation("A"), "甲");
  // This table has no zh-CN column, so the earlier choice cannot be kept and its one language
  // takes over.
  ASSERT_TRUE(Localization::LoadText("Key\tde\nA\tä\n", "third"));
  EXPECT_EQ(Localization::CurrentLanguage(), "de");
  EXPECT_EQ(Localization::GetTranslation("A"), "ä");
}

TEST(Localization, CellEscapesAndLineEndings) {
  ASSERT_TRUE(Localization::LoadFile(kFixture));
  // The looked-up text holds a real newline, a real tab and a single backslash.
  EXPECT_EQ(Localization::GetTranslation("Txt_Effect_Multiline"), "First line\nSecond\tline \\ done");

  // The table opens with a UTF-8 byte order mark, ends its lines with CR LF and has a blank line
  // in the middle; none of this may end up in a key or text. The last hex escape stops at "K"
  // because that is no hex digit; a header starting with a letter from A to F would be swallowed
  // by it.
  ASSERT_TRUE(Localization::LoadText("\xEF\xBB\xBFKey\ten\r\nA\tone\r\n\r\nB\\x\tC:\\path\r\n", "crlf"));
  EXPECT_EQ(Localization::GetTranslation("A"), "one");
  EXPECT_EQ(Localization::GetTranslation("B\\x"), "C:\\path");  // unknown escapes stay as written
}

TEST(Localization, MalformedRowsAreLoggedNotFatal) {
  engine::LogCapture log;
  ASSERT_TRUE(
      Localization::LoadText("Key\ten\tzh-CN\n"
                             "Short\tonly\n"
                             "Long\ta\tb\tc\n"
                             "Short\tagain\n"
                             "\tno key\n",
                             "broken.tsv"));
  std::string out;
  EXPECT_EQ(Localization::Find("Short", &out), Localization::Lookup::Found);
  EXPECT_EQ(out, "only");  // the first of two rows wins
  EXPECT_EQ(Localization::GetTranslation("Long"), "a");
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  EXPECT_EQ(Localization::Find("Short", &out), Localization::Lookup::Found);
  EXPECT_EQ(out, "only");  // its missing cell falls back to English
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Short"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "line 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "line 5"));
  // The file name given to LoadText has to appear in each captured line, so that a translator can
  // find the table at fault.
  for (const auto& line : log.Lines()) EXPECT_NE(line.text.find("broken.tsv"), std::string::npos) << line.text;
}

TEST(Localization, MissingFileLogsAndTranslatesNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(Localization::LoadFile(TestFixtureDir() + "/Localization/none.tsv"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "none.tsv"));
  // A failed load leaves neither terms nor a language, whatever table an earlier test had loaded.
  EXPECT_EQ(Localization::Find("Txt_Stats_Name_Armor"), Localization::Lookup::Missing);
  EXPECT_EQ(Localization::CurrentLanguage(), "");
  // One failed load is enough: later lookups do not retry and log again.
  log.Clear();
  Localization::GetTranslation("Txt_Stats_Name_Armor");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Localization, ResetForgetsTheTable) {
  ASSERT_TRUE(Localization::LoadText("Key\ten\nA\ta\n", "inline"));
  // Without the reset the second load would replace the table too; the checks after it show that
  // loading works again from the cleared state.
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadText("Key\tzh-CN\nB\tb\n", "inline"));
  EXPECT_EQ(Localization::Find("A"), Localization::Lookup::Missing);
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN");
}

}  // namespace
