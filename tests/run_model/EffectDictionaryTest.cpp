/*
 * Checks the dictionary that holds a run's effect values: the keys, order, kinds and values a
 * reset fills it with, and how typed reads behave. A value holds nothing, an int, or a shared
 * pointer to a pair, a burn or a list, and a typed read of the latter hands out the shared object
 * itself. RunData::Reset replaces the run's table, while copies of the dictionary taken earlier
 * keep the old one. The expected defaults are read from a text table and compared as strings built
 * by KindAndValue.
 */
#include <gtest/gtest.h>

#include "CatalogueTest.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/io/Log.h"
#include "run_model/effects/BurningData.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "support/Fixtures.h"

namespace {

class EffectDictionaryTest : public CatalogueTest {};

// One row of the table. The value stays text, because it is compared with the string from
// KindAndValue and never parsed.
struct ExpectedKey {
  std::string key;
  std::string kind;
  std::string value;
};

// The default table, kept as data beside the tests.
std::vector<ExpectedKey> ReadExpectedDefaults() {
  // A file that cannot be opened gives an empty result without an error here; the caller's check
  // on the number of rows catches it.
  std::ifstream in(TestFixtureDir() + "/run_model/default_effects.txt");
  std::vector<ExpectedKey> keys;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ExpectedKey k;
    // Fields are split at white space, so a value cannot contain a blank: a pair has to be written
    // as "0,0".
    fields >> k.key >> k.kind >> k.value;
    keys.push_back(k);
  }
  return keys;
}

// The kind a value holds, named as in the table.
std::string KindAndValue(const EffectValue& value) {
  // get_if returns null unless the value holds exactly that kind, so at most one of these branches
  // can match and their order does not matter.
  if (const int* number = std::get_if<int>(&value)) return "int " + std::to_string(*number);
  if (const auto* pair = std::get_if<std::shared_ptr<EffectPair>>(&value)) {
    return "pair " + std::to_string((**pair)[0]) + "," + std::to_string((**pair)[1]);
  }
  if (const auto* burn = std::get_if<std::shared_ptr<BurningData>>(&value)) {
    const BurningData& b = **burn;
    // A burn is reduced to two outcomes. Each of the six fields must be blank, BurningType and
    // From included, for it to match a "burning 0" row.
    bool zero = b.Chance == 0 && b.Damage == 0 && b.Duration == 0 && b.Spread == 0 &&
                b.BurningType == BurningType::ELEMENTAL && b.From == nullptr;
    return zero ? "burning 0" : "burning set";
  }
  // A filled list loses its type name on purpose of the comparison: the text has two blanks, while
  // a table row joins two words with one, so it can match no row.
  auto list = [](const auto& l, const char* name) {
    return l->empty() ? std::string("list ") + name : std::string("list (not empty)");
  };
  if (auto* l = std::get_if<std::shared_ptr<EffectList<StatEffect>>>(&value)) return list(*l, "StatEffect");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<ItemExplodingEffect>>>(&value))
    return list(*l, "ItemExplodingEffect");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<ProjectileEffect>>>(&value)) return list(*l, "ProjectileEffect");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<GainStatForEveryStatEffect>>>(&value)) {
    return list(*l, "GainStatForEveryStatEffect");
  }
  if (auto* l = std::get_if<std::shared_ptr<EffectList<ClassBonusEffect>>>(&value)) return list(*l, "ClassBonusEffect");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<ConvertStatEffect>>>(&value))
    return list(*l, "ConvertStatEffect");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<CardBase>>>(&value)) return list(*l, "CardBase");
  if (auto* l = std::get_if<std::shared_ptr<EffectList<StructureEffect>>>(&value)) return list(*l, "StructureEffect");
  // Reached for an empty value or a kind not listed above. It has no blank, so it matches no row
  // of the table either.
  return "nothing";
}

TEST_F(EffectDictionaryTest, AFreshRunHoldsEveryDefaultKeyInOrderWithItsKindAndValue) {
  auto expected = ReadExpectedDefaults();
  ASSERT_EQ(expected.size(), 119u);

  RunData::Reset(false);
  auto keys = RunData::Effects.Keys();
  // Fatal, because the loop below indexes both lists with one counter.
  ASSERT_EQ(keys.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(keys[i], expected[i].key);
    // The key comes from Keys(), so Find has an entry to return and the result can be
    // dereferenced.
    EXPECT_EQ(KindAndValue(*RunData::Effects.Find(keys[i])), expected[i].kind + " " + expected[i].value);
  }
}

TEST_F(EffectDictionaryTest, EveryResetBuildsNewObjectsAndLeavesTheOldDictionaryToItsHolders) {
  RunData::Reset(false);
  // Copying shares the table and takes no snapshot: the 7 written below through RunData::Effects
  // is later read back from old.
  EffectDictionary old = RunData::Effects;
  auto oldList = ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "stats_end_of_wave");
  StatEffect effect;
  oldList->push_back(&effect);
  RunData::Effects.SetInt("stat_armor", 7);

  RunData::Reset(false);
  // The reset gives RunData::Effects another table and does not clear the shared one, so old still
  // has its 7 and its list of one element.
  EXPECT_FALSE(RunData::Effects.SameTable(old));
  EXPECT_EQ(old.Get<int>("stat_armor"), 7);
  EXPECT_EQ(RunData::Effects.Get<int>("stat_armor"), 0);
  auto newList = ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "stats_end_of_wave");
  EXPECT_TRUE(newList->empty());
  EXPECT_NE(newList, oldList);
  EXPECT_EQ(old.Get<EffectList<StatEffect>>("stats_end_of_wave")->size(), 1u);
}

TEST_F(EffectDictionaryTest, ATypedReadGivesTheStoredObjectItself) {
  RunData::Reset(false);
  // Changes made through the returned pointer are visible to the next read without a Set call. A
  // caller that wants a private pair or burn has to copy it.
  auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed");
  (*pair)[0] += 10;
  auto burn = ExtensionsStatic::GetEffect<BurningData>(RunData::Effects, "burn_chance");
  burn->Chance = 0.25f;
  EXPECT_EQ((*ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed"))[0], 10);
  EXPECT_FLOAT_EQ(ExtensionsStatic::GetEffect<BurningData>(RunData::Effects, "burn_chance")->Chance, 0.25f);
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "weapon_slot"), 6);
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "max_weapon_tier"), 99);
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "hp_cap"), 999999);
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "dodge_cap"), 60);
}

TEST_F(EffectDictionaryTest, AMissingKeyIsLoggedWithItsNameAndReadsAsTheDefault) {
  RunData::Reset(false);
  engine::LogCapture log;
  EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "no_such_key"), 0);
  EXPECT_EQ(ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "no_such_list"), nullptr);
  // Each failed read logs one line, in the order of the reads. The int read gives 0 and the list
  // read gives null.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "no_such_key:不存在");
  EXPECT_EQ(log.Lines()[1].text, "no_such_list:不存在");
}

TEST_F(EffectDictionaryTest, AKeyHoldingNothingReadsAsNullWithoutALogLine) {
  EffectDictionary effects;
  // The key exists but its value holds no kind. That is a different case from a missing key, which
  // logs an error.
  effects.Set("empty", EffectValue{});
  engine::LogCapture log;
  EXPECT_EQ(effects.Get<EffectList<StatEffect>>("empty"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EffectDictionaryTest, ReadingAKeyAsAnotherKindIsAFaultOfTheCallerAndReadsAsNull) {
  EffectDictionary effects;
  effects.SetInt("number", 4);
#if ARENA_ASSERTS_ENABLED
  // This style runs the test binary again for the child process instead of only forking it, which
  // matters when other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(effects.Get<EffectPair>("number"), "number: read as a kind the effect dictionary does not hold there");
#endif
  // Past the assert, as in a build without asserts.
  std::vector<std::string> failures;
  // With this handler installed a failed assert is recorded and execution goes on to the null
  // return. The death test has to come first, since the read would no longer end the process.
  engine::SetAssertHandler([&](const engine::AssertFailure& f) { failures.emplace_back(f.message); });
  EXPECT_EQ(effects.Get<EffectPair>("number"), nullptr);
  EXPECT_EQ(failures.size(), ARENA_ASSERTS_ENABLED ? 1u : 0u);
}

TEST_F(EffectDictionaryTest, InitStatsGivesTheStatKeysWithOrWithoutTheirValues) {
  auto defaults = RunData::InitStats(false);
  auto zeroes = RunData::InitStats(true);
  ASSERT_EQ(defaults.size(), 48u);
  ASSERT_EQ(zeroes.size(), 48u);
  EXPECT_EQ(defaults.front(), (std::pair<std::string, int>{"stat_max_hp", 10}));
  EXPECT_EQ(defaults.back().first, "weapons_price");
  for (std::size_t i = 0; i < zeroes.size(); ++i) {
    EXPECT_EQ(zeroes[i].first, defaults[i].first);
    // dodge_cap is the one key that keeps a value when the others are zeroed.
    EXPECT_EQ(zeroes[i].second, zeroes[i].first == "dodge_cap" ? 60 : 0) << zeroes[i].first;
  }
}

}  // namespace
