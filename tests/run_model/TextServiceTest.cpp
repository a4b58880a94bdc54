/*
 * Checks how TextService turns a text key and its arguments into a finished line: which arguments
 * get a plus, a percent or a colour, which are translated first, and what stays when a text is
 * missing. Tests on the fixture start from the table loaded in SetUp, and several then load a
 * small inline table of their own. Localization is shared static state, so a load or language
 * change must come before the GetText calls that depend on it. The last two tests load nothing and
 * check the index lists and number helpers directly.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.h"
#include "run_model/text/GameText.h"
#include "run_model/text/TextService.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;

class TextServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv")); }
};

TEST_F(TextServiceTest, StatKeyGetsSignedColouredNumberBeforeItsName) {
  EXPECT_EQ(TextService::GetText("stat_armor", {"3"}, Sign::POSITIVE, true), "<color=#28D121>+3</color> Armor");
  EXPECT_EQ(TextService::GetText("stat_armor", {"-2"}, Sign::NEGATIVE, true), "<color=red>-2</color> Armor");
  EXPECT_EQ(TextService::GetText("stat_armor", {"3"}, Sign::POSITIVE, false), "+3 Armor");
  // Zero counts as not negative, so it gets a plus, and a NEUTRAL sign adds no colour tag even
  // with colouring on.
  EXPECT_EQ(TextService::GetText("stat_armor", {"0"}, Sign::NEUTRAL, true), "+0 Armor");
  // FROM_VALUE leaves the number uncoloured too, although 3 is positive: only an explicit POSITIVE
  // or NEGATIVE gives a tag here.
  EXPECT_EQ(TextService::GetText("stat_armor", {"3"}, Sign::FROM_VALUE, true), "+3 Armor");

  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  EXPECT_EQ(TextService::GetText("stat_armor", {"3"}, Sign::POSITIVE, true), "<color=#28D121>+3</color> 护甲");
}

struct TextCase {
  const char* key;
  std::vector<std::string> args;
  const char* expected;
};

// Each case needs at least one argument, because the failure message reads args[0]. NEUTRAL keeps
// colour tags out of the expected strings whatever colored says.
void ExpectTexts(std::initializer_list<TextCase> cases, bool colored) {
  for (const auto& c : cases)
    EXPECT_EQ(TextService::GetText(c.key, c.args, Sign::NEUTRAL, colored), c.expected) << c.key << " " << c.args[0];
}

TEST_F(TextServiceTest, SignsPercentsAndTranslatedArguments) {
  ASSERT_TRUE(
      Localization::LoadText("Key\ten\n"
                             "effect_burn_chance\t{0} burn\n"
                             "Txt_GameUI_XPGain\t{0} XP\n"
                             "Txt_Effect_IncreaseStat\t{0} up by {1}\n"
                             "Txt_Stats_Name_Luck\tLuck\n"
                             "Txt_Effect_Unfilled\t{0} and {1}\n"
                             "Txt_Effect_Twice\t{0}/{0}\n",
                             "inline"));
  // For xp_gain, 15 becomes +15% before it replaces {0}. In the IncreaseStat text, argument 0
  // turns from stat_luck into Luck, while argument 1 gets a percent but no plus. A missing
  // translation is handled in two ways: an argument falls back to its own text, but an unknown
  // Txt_ key renders as nothing.
  ExpectTexts(
      {
          {"effect_burn_chance", {"15"}, "15% burn"},  // percent only
          {"xp_gain", {"15"}, "+15% XP"},              // both lists, term through the effect names
          {"xp_gain", {"-15"}, "-15% XP"},             // negatives keep their own sign
          {"Txt_Effect_IncreaseStat", {"stat_luck", "5"}, "Luck up by 5%"},
          {"Txt_Effect_IncreaseStat", {"no_such_stat", "5"}, "no_such_stat up by 5%"},
          {"Txt_Effect_Unfilled", {"a"}, "a and {1}"},  // no argument: placeholder stays
          {"Txt_Effect_Twice", {"7"}, "7/7"},           // every occurrence
          {"stat_crit_chance", {"4"}, "+4 "},           // no translation: "{0} " is all there is
          {"Txt_No_Such_Key", {"4"}, ""},
      },
      true);
}

TEST_F(TextServiceTest, ArgumentsAreNeverScannedForPlaceholders) {
  ASSERT_TRUE(
      Localization::LoadText("Key\ten\n"
                             "Txt_Effect_Pair\t{0} then {1}\n"
                             "Txt_Effect_Fan\t{0}{0}{1}{1}{2}{2}\n"
                             "Txt_Effect_Odd\t{01} {x} {} {1\n"
                             "Txt_Term_Loop\t{1}{0}\n",
                             "inline"));
  // The first case tells a single pass from repeated replacement: replacing {0} and then {1} over
  // the whole string would give "b then b", because the inserted {1} would be filled as well.
  ExpectTexts(
      {
          {"Txt_Effect_Pair", {"{1}", "b"}, "{1} then b"},               // an argument holding a placeholder
          {"Txt_Effect_Pair", {"Txt_Term_Loop", "b"}, "{1}{0} then b"},  // so does its translation
          {"Txt_Effect_Pair", {"a", "{0}"}, "a then {0}"},
          {"Txt_Effect_Odd", {"a", "b"}, "{01} {x} {} {1"},  // nothing here is a placeholder
      },
      false);

  // Fan-out through arguments once grew the text exponentially; now it is
  // six copies of the arguments and nothing more.
  const std::string filled =
      TextService::GetText("Txt_Effect_Fan", {"Txt_Term_Loop", "Txt_Term_Loop", "{0}{1}{2}"}, Sign::NEUTRAL, false);
  // The first two arguments translate to {1}{0} and the third has no translation, so the result is
  // four copies of {1}{0} followed by two of {0}{1}{2}.
  EXPECT_EQ(filled, "{1}{0}{1}{0}{1}{0}{1}{0}{0}{1}{2}{0}{1}{2}");
}

TEST_F(TextServiceTest, EmptyKeyRendersNothing) {
  // The result is wholly empty: the argument, its sign and the colour tag are all dropped with the
  // text.
  EXPECT_EQ(TextService::GetText("[EMPTY]", {"3"}, Sign::POSITIVE, true), "");
}

TEST_F(TextServiceTest, EmptyTranslationOfAnArgumentShowsTheArgument) {
  // The Luck row exists but its English cell is empty. That counts as no translation, so the line
  // shows the raw argument instead of a gap.
  ASSERT_TRUE(Localization::LoadText("Key\ten\nTxt_Effect_X\tgain {0}\nTxt_Stats_Name_Luck\t\n", "inline"));
  EXPECT_EQ(TextService::GetText("Txt_Effect_X", {"stat_luck"}, Sign::NEUTRAL, true), "gain stat_luck");
}

TEST(TextServiceTables, IndexListsAsAuthored) {
  // The two sizes pin the tables, so adding or removing a key means changing these counts too. The
  // lists hold argument positions: {0, 4} puts a plus on arguments 0 and 4.
  EXPECT_EQ(TextService::keys_needing_operator.size(), 76u);
  EXPECT_EQ(TextService::keys_needing_percent.size(), 71u);
  EXPECT_EQ(TextService::GetNeedingOperator("Txt_Effect_GainStatForEveryStatEffect"), (std::vector<int>{0, 4}));
  EXPECT_EQ(TextService::GetNeedingOperator("Txt_Effect_EveryKilledEnemies"), (std::vector<int>{0, 3}));
  EXPECT_EQ(TextService::GetNeedingOperator("Txt_Effect_HPCap"), (std::vector<int>{0}));
  EXPECT_EQ(TextService::GetNeedingPercent("Txt_Effect_RemoveSpeed"), (std::vector<int>{0, 1}));
  // Together with the operator list {0, 3} above, argument 3 of this text gets both marks and
  // argument 0 only the plus.
  EXPECT_EQ(TextService::GetNeedingPercent("Txt_Effect_EveryKilledEnemies"), (std::vector<int>{3}));
  EXPECT_EQ(TextService::GetNeedingPercent("info_pos_stat_harvesting"), (std::vector<int>{1}));
  EXPECT_TRUE(TextService::GetNeedingOperator("effect_burn_chance").empty());
  EXPECT_TRUE(TextService::GetNeedingPercent("stat_armor").empty());
  // The search is for the value 4 among the entries, not for a position in the list.
  EXPECT_TRUE(TextService::ContainsKey({0, 4}, 4));
  EXPECT_FALSE(TextService::ContainsKey({0, 4}, 3));
}

// The value must parse as a 32-bit whole number: 2147483647 still gets a plus, while 2147483648 is
// out of range and gets nothing, just like plain text. Surrounding spaces are accepted, and -0
// parses to 0, hence its plus.
TEST(TextServiceTables, OperatorOnlyForWholeNumbersOfZeroOrMore) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "+"},          {"15", "+"},         {"-2", ""},
      {"+5", "+"},         {" 7 ", "+"},        {"-0", "+"},
      {"1.5", ""},         {"abc", ""},         {"", ""},
      {"-", ""},           {"2147483647", "+"}, {"2147483648", ""},
      {"-2147483648", ""}, {"-2147483649", ""}, {"99999999999999999999", ""},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(TextService::GetOperator(value), expected) << value;
  EXPECT_EQ(TextService::GetValue("15", true, true), "+15%");
  EXPECT_EQ(TextService::GetValue("15", false, true), "15%");
  EXPECT_EQ(TextService::GetValue("0", true, false), "+0");
  // Asking for an operator does not harm a word: it fails to parse as a number and comes back
  // unchanged.
  EXPECT_EQ(TextService::GetValue("Luck", true, false), "Luck");
}

}  // namespace
