/*
 * Checks the texts GameText builds from the Localization table: plain strings, strings filled with
 * numbers, effect names found through their terms, and the formatter used to fill them. The
 * fixture loads Texts.tsv before each of its tests, and some of them then replace that table with
 * inline text. The GameTextTables tests need no table and look at the constant maps and the tier
 * numerals.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "run_model/text/GameText.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;

class GameTextTest : public ::testing::Test {
 protected:
  // A failed load is a fatal failure here, so the test body is not run against missing texts.
  void SetUp() override { ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv")); }
};

TEST_F(GameTextTest, InterfaceStringsInBothLanguages) {
  // Some getters hand back the format with {0} still in it, while those that take numbers return
  // the finished text.
  EXPECT_EQ(GameText::CoinRefresh(), "Reroll - {0}");
  EXPECT_EQ(GameText::CardRecycle(), "Recycle(+{0})");
  EXPECT_EQ(GameText::GetShopWaveText(3), "Shop(Wave 3)");
  EXPECT_EQ(GameText::GetWeaponNumberText(2, 6), "Weapons(2/6)");
  EXPECT_EQ(GameText::GetDangerText(-1), "Danger -1");
  EXPECT_EQ(GameText::CurrentWave(), "Wave {0}");
  EXPECT_EQ(GameText::PassLevel(), "Wave completed");
  EXPECT_EQ(GameText::GameWin(), "Run won");
  EXPECT_EQ(GameText::GameFail(), "Run lost");
  EXPECT_EQ(GameText::NoneyetTip(), "None yet");
  EXPECT_EQ(GameText::CharacterChioce(), "Choose a character");
  EXPECT_EQ(GameText::WeaponChioce(), "Choose a weapon");
  EXPECT_EQ(GameText::DifficultChioce(), "Choose a difficulty");

  // Switches the language of the table already loaded; nothing is loaded again.
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  EXPECT_EQ(GameText::CoinRefresh(), "刷新 - {0}");
  EXPECT_EQ(GameText::GetShopWaveText(12), "商店(第12波)");
  EXPECT_EQ(GameText::GetDangerText(5), "危险5");
}

TEST_F(GameTextTest, EffectNamesTranslateThroughTheirTerms) {
  EXPECT_EQ(GameText::TranslateEffectName("stat_armor"), "Armor");
  EXPECT_EQ(GameText::TranslateEffectName("Txt_Stats_Name_Luck"), "Luck");  // a term itself
  EXPECT_EQ(GameText::TranslateEffectName("stat_harvesting"), "");          // listed, no translation
}

TEST_F(GameTextTest, MissingTermsReadAsEmpty) {
  // A table with a header and no rows takes the place of the fixture's, so what is left below is
  // the literal text around the terms, such as " - {0}" and "()".
  ASSERT_TRUE(Localization::LoadText("Key\ten\n", "inline"));
  EXPECT_EQ(GameText::NoneyetTip(), "");
  EXPECT_EQ(GameText::CoinRefresh(), " - {0}");
  EXPECT_EQ(GameText::GetShopWaveText(1), "()");
}

TEST_F(GameTextTest, BrokenTranslationFormatIsShownAsWrittenAndLogged) {
  for (const char* broken : {"Danger {0", "Danger }", "Danger {1}", "Danger {x}", "Danger {0:{}"}) {
    // Loading anew for each format starts a new table, so the error is logged again on every
    // round.
    ASSERT_TRUE(Localization::LoadText(std::string("Key\ten\nTxt_GameUI_Danger\t") + broken + "\n", "inline"));
    engine::LogCapture log;
    EXPECT_EQ(GameText::GetDangerText(2), broken);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Txt_GameUI_Danger")) << broken;
    // The text is rebuilt often; the fault is told once per table.
    log.Clear();
    EXPECT_EQ(GameText::GetDangerText(3), broken);
    EXPECT_TRUE(log.Lines().empty()) << broken;
  }
}

TEST_F(GameTextTest, WellFormedFormatsFillArguments) {
  EXPECT_EQ(GameText::SafeFormat("{{0}} {0}", {"x"}, "test"), "{0} x");
  // A positive width pads on the left and a negative one on the right. Arguments are strings
  // already, so D2 leaves "7" as it is.
  EXPECT_EQ(GameText::SafeFormat("[{0,4}][{0,-4}][{1:D2}]", {"ab", "7"}, "test"), "[  ab][ab  ][7]");
  // Width counts characters, not UTF-8 bytes: two characters get one space to reach 3, though they
  // take six bytes.
  EXPECT_EQ(GameText::SafeFormat("[{0,3}]", {"护甲"}, "test"), "[ 护甲]");
  EXPECT_EQ(GameText::SafeFormat(GameText::GreenColor, {"+3"}, "test"), "<color=#28D121>+3</color>");
  EXPECT_EQ(GameText::SafeFormat(GameText::ADFunctionText, {"2", "5"}, "test"), "可用次数2/5");
}

TEST(GameTextTables, VocabularyAsAuthored) {
  EXPECT_EQ(GameText::LocalizationEffectName.size(), 31u);
  EXPECT_EQ(GameText::LocalizationEffectName.at("stat_armor"), "Txt_Stats_Name_Armor");
  EXPECT_EQ(GameText::LocalizationEffectName.at("weapon_stick"), "Txt_Weapon_Name_Stick");
  EXPECT_EQ(GameText::CardTypeName.size(), 20u);
  // With the size of 20 above, this proves that the keys are exactly 0 to 19.
  for (int type = 0; type < 20; ++type) EXPECT_TRUE(GameText::CardTypeName.count(static_cast<CardType>(type)));
  EXPECT_EQ(GameText::CardTypeName.at(CardType::Astrict), "Txt_Type_Limited");
  EXPECT_EQ(GameText::CardTypeName.at(CardType::Elemental), "Txt_Stats_Name_Elemental");
  EXPECT_EQ(GameText::TierDataName.size(), 9u);
  EXPECT_EQ(GameText::LevelColorText[2], "<color=#DD00FF>{0}</color>");
}

TEST(GameTextTables, TierNumeralsAndOutOfRangeLevels) {
  const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""},  {1, ""},  {2, "Ⅱ"},
                                               {3, "Ⅲ"}, {4, "Ⅳ"}, {5, "Ⅴ"}, {6, "Ⅵ"}};
  engine::LogCapture log;
  for (const auto& [level, numeral] : cases) EXPECT_EQ(GameText::GetLevelText(level), numeral) << level;
  EXPECT_TRUE(log.Lines().empty());
  // Outside -1 to 6 the result is empty as well, but the level is logged.
  for (int level : {-2, 7, 99}) {
    log.Clear();
    EXPECT_EQ(GameText::GetLevelText(level), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(level))) << level;
  }
}

}  // namespace
