/*
 * Checks the base Effect: adding its value to an integer entry and taking it back, building its
 * coloured description, joining a card's list and sorting itself into lists by owner kind.
 * NullEffect is checked as a kind that has a description but changes no entry. The fixture loads
 * the localization table, which the descriptions need, and resets the run's dictionary. Tests that
 * look at missing or untouched keys use a small dictionary of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "run_model/cards/CardBase.h"
#include "run_model/content/GameData.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/NullEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;

int IntAt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
    RunData::InitEffect();
  }
};

TEST_F(EffectTest, BaseAddsToAnIntegerEntryAndTakesItBack) {
  Effect armor;
  armor.Key = "stat_armor";
  armor.value = 3;
  armor.Apply();
  EXPECT_EQ(IntAt("stat_armor"), 3);
  // An effect does not remember that it was applied: twice gives 3 + 3 = 6, and one UnApply takes
  // back one application. Callers have to keep the calls in balance.
  armor.Apply();
  EXPECT_EQ(IntAt("stat_armor"), 6);
  armor.UnApply();
  EXPECT_EQ(IntAt("stat_armor"), 3);
  EXPECT_EQ(armor.GetID(), "Effect");
  // The argument is the bare number; the plus sign is added only in the description.
  EXPECT_EQ(armor.GetArgs(), (std::vector<std::string>{"3"}));
}

TEST_F(EffectTest, BaseOnAMissingKeyLogsOnceAndCreatesIt) {
  Effect effect;
  effect.Key = "brand_new_rule";
  effect.value = 4;
  EffectDictionary effects;
  engine::LogCapture log;
  // The read of the missing key logs and counts as 0, and then 0 + 4 is written, which creates the
  // entry.
  effect.ApplyTo(effects);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "brand_new_rule:不存在");
  EXPECT_EQ(effects.Get<int>("brand_new_rule"), 4);
  effect.UnApplyFrom(effects);
  // Undoing leaves the key in place with 0 and does not erase it. Since the key exists by now, no
  // second line is logged.
  EXPECT_EQ(effects.Get<int>("brand_new_rule"), 0);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(EffectTest, DescriptionColoursBySignResolvedFromTheValue) {
  struct Case {
    int value;
    Sign sign;
    const char* expected;
  };
  // The sign in front of the number always follows the value, while the colour follows EffectSign.
  // FROM_VALUE derives the colour: above zero green, below zero red, zero none.
  const Case cases[] = {
      {3, Sign::FROM_VALUE, "<color=#28D121>+3</color> Armor"},
      {5, Sign::FROM_VALUE, "<color=#28D121>+5</color> Armor"},
      {-2, Sign::FROM_VALUE, "<color=red>-2</color> Armor"},
      {0, Sign::FROM_VALUE, "+0 Armor"},                   // neutral: no colour
      {5, Sign::NEGATIVE, "<color=red>+5</color> Armor"},  // an authored sign wins
      {-2, Sign::POSITIVE, "<color=#28D121>-2</color> Armor"},
      {4, Sign::NEUTRAL, "+4 Armor"},
  };
  for (const auto& c : cases) {
    Effect effect;
    effect.Key = "stat_armor";
    effect.value = c.value;
    effect.EffectSign = c.sign;
    EXPECT_EQ(effect.GetText(true), c.expected) << c.value;
  }
  Effect plain;
  plain.Key = "stat_armor";
  plain.value = -2;
  EXPECT_EQ(plain.GetText(false), "-2 Armor");
}

TEST_F(EffectTest, TextKeyWhenGivenElseKey) {
  Effect effect;
  effect.Key = "stat_armor";
  effect.TextKey = "stat_luck";
  effect.value = 2;
  EXPECT_EQ(effect.GetText(false), "+2 Luck");
  // An empty TextKey counts as not given.
  effect.TextKey.clear();
  EXPECT_EQ(effect.GetText(false), "+2 Armor");
}

TEST_F(EffectTest, SetOwnerDropsEmptyEntriesAndAppendsOnce) {
  Effect a, b, c;
  CardBase card;
  card.Effects = {&a, nullptr, &b, nullptr};
  // The card already lists a, so the call only removes the two null entries and keeps the order of
  // the rest.
  a.SetOwner(&card);
  EXPECT_EQ(card.Effects, (std::vector<Effect*>{&a, &b}));
  c.SetOwner(&card);
  EXPECT_EQ(card.Effects, (std::vector<Effect*>{&a, &b, &c}));
  // A second call finds c in the list and adds nothing.
  c.SetOwner(&card);
  EXPECT_EQ(card.Effects, (std::vector<Effect*>{&a, &b, &c}));
  c.SetOwner(nullptr);  // no card: nothing to do
}

TEST_F(EffectTest, NullEffectChangesNoEntry) {
  NullEffect effect;
  effect.Key = "stat_armor";
  effect.value = 7;
  EffectDictionary effects;
  effects.SetInt("stat_armor", 2);
  effect.ApplyTo(effects);
  // Applied twice and undone once, so an effect that did add its value would leave 2 + 7 = 9.
  effect.ApplyTo(effects);
  effect.UnApplyFrom(effects);
  EXPECT_EQ(effects.Keys(), std::vector<std::string>{"stat_armor"});
  EXPECT_EQ(effects.Get<int>("stat_armor"), 2);
  EXPECT_EQ(effect.GetID(), "weapon_null");
  EXPECT_EQ(effect.GetText(true), "<color=#28D121>+7</color> Armor");
}

TEST(EffectValidation, ListsEffectsUnderTheirOwnerKindOnly) {
  GameData data;
  Effect character, weapon, item, none, moved;
  character.EffectOwnerType = EffectOwnerType::CHARACTER;
  weapon.EffectOwnerType = EffectOwnerType::WEAPON;
  item.EffectOwnerType = EffectOwnerType::PROP;
  moved.EffectOwnerType = EffectOwnerType::WEAPON;
  // Validating character clears both the null and moved, which belongs to another kind. moved is
  // not validated itself, so it does not turn up under the weapons.
  data.CharacterEffects = {nullptr, &moved};
  // item is already listed, and validating it must not list it twice.
  data.PropEffects = {&item};

  // The changes made through this struct show up in data, so it refers to the three lists and does
  // not copy them.
  const OwnerEffectLists lists{data.CharacterEffects, data.WeaponEffects, data.PropEffects};
  character.OnValidate(lists);
  weapon.OnValidate(lists);
  item.OnValidate(lists);
  // Its owner kind was never set, so it ends up in no list.
  none.OnValidate(lists);
  EXPECT_EQ(data.CharacterEffects, (std::vector<Effect*>{&character}));
  EXPECT_EQ(data.WeaponEffects, (std::vector<Effect*>{&weapon}));
  EXPECT_EQ(data.PropEffects, (std::vector<Effect*>{&item}));
}

}  // namespace
