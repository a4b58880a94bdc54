/*
 * Loads one card with fifteen effects from the fixture data and checks the kind and fields each
 * effect was given, what applying and then unapplying them does to the run's dictionary, and the
 * text they produce. The fixture loads the localization table and the card, then rebuilds the
 * dictionary with RunData::InitEffect, so the expected numbers start from the defaults. Effects
 * are addressed by their position in the card's list, which ties the indexes in the tests to the
 * order in the data. Gold and max hp are set by the tests that need them, because some effects
 * read the run's state.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/effects/ConvertStatEffect.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/HpCapEffect.h"
#include "run_model/effects/PacifistEffect.h"
#include "run_model/effects/RemoveSpeedEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/StatGainsModificationEffect.h"
#include "run_model/effects/TierEffect.h"
#include "run_model/effects/WeaponBonusEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/WeaponStackEffect.h"
#include "support/Fixtures.h"

namespace {

using engine::Localization;

int IntAt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

// A missing list also counts as 0, so a zero alone does not tell an empty list from an absent key.
template <class T>
std::size_t ListSize(const std::string& key) {
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? list->size() : 0;
}

// An item card that lists one effect of every stat and rule kind, loaded from
// the data files the way the catalogue is.
class EffectData : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use card without
    // checking it again.
    ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/Localization/Texts.tsv"));
    engine::Resources::SetRoot(TestFixtureDir() + "/effects");
    // Opened before the load, so that an error logged while the card is being built fails the test
    // with its text.
    engine::LogCapture log;
    card = dynamic_cast<PropCard*>(AssetDatabase::LoadRoot("Cards/EveryRule", "PropCard"));
    ASSERT_NE(card, nullptr);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    // The tests index entries up to 14 and walk an id table of fifteen names side by side with
    // this list; another size would put them out of step.
    ASSERT_EQ(card->Effects.size(), 15u);
    RunData::InitEffect();
  }

  // Reports the index when the entry is of another class, and then returns null. An index past the
  // end throws from at().
  template <class T>
  T* At(std::size_t index) {
    auto* effect = dynamic_cast<T*>(card->Effects.at(index));
    EXPECT_NE(effect, nullptr) << "entry " << index;
    return effect;
  }

  PropCard* card = nullptr;
};

// The ids line up with the list by index. Entries 0, 3 and 11 share the id "Effect" although 3 and
// 11 are different classes, so the id does not identify the class and the casts below are needed
// as well.
TEST_F(EffectData, EveryKindIsMadeByNameWithItsFields) {
  // clang-format off
  const char* ids[] = {"Effect", "stat", "stat_gains_modifications", "Effect", "class_bonus",
                       "convert_stat", "hp_cap", "replace", "remove_speed", "starting_item",
                       "pacifist", "Effect", "weapon_stack", "weapon_gain_stat_every_killed_enemies",
                       // clang-format on
                       "weapon_null"};
  for (std::size_t i = 0; i < card->Effects.size(); ++i) EXPECT_EQ(card->Effects[i]->GetID(), ids[i]) << i;

  EXPECT_EQ(card->Effects[0]->EffectOwnerType, EffectOwnerType::PROP);
  EXPECT_EQ(At<StatEffect>(1)->EffectKey, "stats_end_of_wave");
  EXPECT_EQ(At<StatEffect>(1)->EffectSign, Sign::POSITIVE);
  EXPECT_EQ(At<StatGainsModificationEffect>(2)->StatsModified, (std::vector<std::string>{"stat_armor", "stat_speed"}));
  EXPECT_EQ(At<GainStatForEveryStatEffect>(3)->NumberStatScaled, 20);
  EXPECT_EQ(At<ClassBonusEffect>(4)->CardType, CardType::Gun);
  EXPECT_EQ(At<ClassBonusEffect>(4)->StatDisplayedName, "stat_damage");  // default kept
  EXPECT_FLOAT_EQ(At<ConvertStatEffect>(5)->PctConverted, 0.25f);
  EXPECT_TRUE(At<HpCapEffect>(6)->SetCapToCurrentMaxHp);
  EXPECT_NE(At<TierEffect>(7), nullptr);
  EXPECT_EQ(At<RemoveSpeedEffect>(8)->MaxRemoved, 30);
  // Compares addresses: the reference in the data must resolve to the very object the database
  // finds under this name.
  EXPECT_EQ(At<StartingItemEffect>(9)->Item, AssetDatabase::Find("medkit"));
  EXPECT_NE(At<PacifistEffect>(10), nullptr);
  EXPECT_NE(At<WeaponBonusEffect>(11), nullptr);
  EXPECT_EQ(At<WeaponStackEffect>(12)->StatName, "Damage");
  EXPECT_EQ(At<GainStatEveryKilledEnemiesEffect>(13)->StatNumber, 1);
}

TEST_F(EffectData, ApplyingTheCardsEffectsInOrderAndTakingThemBack) {
  RunData::Gold = 59;
  // Has to be set before the effects run: the hp cap effect takes the current max hp as the cap,
  // so hp_cap becomes 47.
  RunData::Effects.SetInt("stat_max_hp", 47);
  for (Effect* effect : card->Effects) effect->Apply();
  // Only entry 0's +3. The link in entry 3 goes into the stat_links list, and its bonus of 59 / 20
  // = 2 is not added to this entry.
  EXPECT_EQ(IntAt("stat_armor"), 3);
  EXPECT_EQ(ListSize<StatEffect>("stats_end_of_wave"), 1u);
  EXPECT_EQ(IntAt("gain_stat_armor"), -20);
  EXPECT_EQ(ListSize<GainStatForEveryStatEffect>("stat_links"), 1u);
  EXPECT_EQ(ListSize<ClassBonusEffect>("weapon_class_bonus"), 1u);
  EXPECT_EQ(ListSize<ConvertStatEffect>("convert_stats_end_of_wave"), 1u);
  EXPECT_EQ(IntAt("hp_cap"), 47);
  EXPECT_EQ(IntAt("max_weapon_tier"), 2);
  // The first slot holds the amount, the second the ceiling.
  EXPECT_EQ(*ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed"), (EffectPair{10, 30}));
  EXPECT_EQ(ListSize<CardBase>("starting_item"), 2u);
  EXPECT_EQ(IntAt("pacifist"), 50);
  EXPECT_EQ(IntAt("stat_range"), 25);

  // Undoing runs in the same order as applying, not in reverse, so each effect must take back its
  // own share whatever the others still have in place.
  for (Effect* effect : card->Effects) effect->UnApply();
  EXPECT_EQ(IntAt("stat_armor"), 0);
  EXPECT_EQ(ListSize<StatEffect>("stats_end_of_wave"), 0u);
  EXPECT_EQ(IntAt("gain_stat_armor"), 0);
  EXPECT_EQ(IntAt("gain_stat_speed"), 0);
  EXPECT_EQ(ListSize<GainStatForEveryStatEffect>("stat_links"), 0u);
  EXPECT_EQ(ListSize<ClassBonusEffect>("weapon_class_bonus"), 0u);
  EXPECT_EQ(ListSize<ConvertStatEffect>("convert_stats_end_of_wave"), 0u);
  // The cap and the tier limit were replaced, not added to, so undoing has to bring back the
  // 999999 and 99 they held before.
  EXPECT_EQ(IntAt("hp_cap"), 999999);
  EXPECT_EQ(IntAt("max_weapon_tier"), 99);
  EXPECT_EQ(*ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed"), (EffectPair{0, 0}));
  EXPECT_EQ(ListSize<CardBase>("starting_item"), 0u);
  EXPECT_EQ(IntAt("pacifist"), 0);
  EXPECT_EQ(IntAt("stat_range"), 0);
}

TEST_F(EffectData, DescriptionsOfTheLoadedEffects) {
  RunData::Gold = 59;
  EXPECT_EQ(card->Effects[0]->GetText(true), "<color=#28D121>+3</color> Armor");
  // The bracket holds the current bonus: 59 gold contains two full steps of 20, and the remaining
  // 19 count for nothing.
  EXPECT_EQ(card->Effects[3]->GetText(true),
            "<color=#28D121>+1</color> <color=#28D121>Armor</color> for every <color=#28D121>20</color> "
            "<color=#28D121>Materials</color> (<color=#28D121>+2</color>)");
  EXPECT_EQ(card->Effects[7]->GetText(false), "Weapons up to tier Ⅱ");
  EXPECT_EQ(card->Effects[8]->GetText(false), "Hits slow enemies by +10% (up to 30%)");
  EXPECT_EQ(card->Effects[13]->GetText(false), "+1 Max HP every 4 kills");
  // The same effect objects now answer in the new language, so the text is looked up at each call
  // and not stored at load.
  ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
  EXPECT_EQ(card->Effects[0]->GetText(false), "+3 护甲");
  EXPECT_EQ(card->Effects[7]->GetText(false), "武器最高Ⅱ阶");
}

}  // namespace
