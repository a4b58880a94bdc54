/*
 * Checks how authored records are filled from data files, copied, looked up by name, limited and
 * reset. A record lists its fields in a static Describe, which hands each one to a visitor;
 * KeyCompare is such a visitor and sorts the data keys into equal and different ones. The tests
 * load fixture files through AssetDatabase, compare the records with fresh ones or copies, and
 * read the captured log for what the loader reported. The resource root has to be set before
 * anything is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/data/Fields.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "support/Fixtures.h"

namespace {

// Vectors are class types without a Describe, so Same has to recognise them before its branch for
// records.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Declared ahead because Same and KeyCompare use each other: Field calls Same, and Same builds a
// KeyCompare for a nested record.
template <class T>
bool Same(const T& a, const T& b);

// The data keys of the authored fields on which two records agree or differ.
template <class R>
class KeyCompare {
 public:
  // Only references are kept, so both records must outlive the comparison.
  KeyCompare(const R& a, const R& b) : a_(a), b_(b) {}

  // C is deduced apart from R, so a Describe can also pass members that belong to a base class of
  // R.
  template <class C, class T>
  void Field(const char* key, T C::*field, const char* /*property*/ = nullptr) {
    (Same(a_.*field, b_.*field) ? same : differing).push_back(key);
  }
  // Members passed here land in neither list, so they do not count as authored fields.
  template <class C, class T>
  void Property(const char*, T C::*) {}

  std::vector<std::string> same;
  std::vector<std::string> differing;

 private:
  const R& a_;
  const R& b_;
};

// Plain records without == compare field by field.
template <class T>
bool Same(const T& a, const T& b) {
  // Lists of different length differ at once; otherwise elements are compared in order, so the
  // same elements in another order also differ.
  if constexpr (IsVector<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!Same(a[i], b[i])) return false;
    }
    return true;
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    // Strings are classes too but have their own ==, hence the exclusion above. A nested record is
    // equal only if all its described fields are, so one changed key inside it makes the whole
    // outer field differ.
    KeyCompare<T> compare(a, b);
    T::Describe(compare);
    return compare.differing.empty();
  } else {
    // Pointers end up here and are compared by address, so two fields match only if they point to
    // the same object.
    return a == b;
  }
}

template <class R>
KeyCompare<R> Compare(const R& a, const R& b) {
  KeyCompare<R> compare(a, b);
  R::Describe(compare);
  return compare;
}

class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetRoot(TestFixtureDir() + "/fields"); }

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A missing id or a
  // record of another type therefore still returns null, and callers must check the result before
  // using it.
  template <class T>
  static T* Load(const std::string& id, const std::string& file = "Fields") {
    EXPECT_NE(AssetDatabase::LoadRoot(file, "WeaponStats"), nullptr);
    auto* asset = dynamic_cast<T*>(AssetDatabase::Find(id));
    EXPECT_NE(asset, nullptr) << id;
    return asset;
  }

  // The fixture sets every authored field away from its default, so each was
  // read under its key; the copy then holds each of them.
  template <class T>
  static void ExpectReadAndCopied(const std::string& id) {
    // Has to exist before the load, or the loader's messages would be missed.
    engine::LogCapture log;
    const T* loaded = Load<T>(id);
    ASSERT_NE(loaded, nullptr);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    const T fresh;
    // A key listed as same means the loaded value still equals the default, so the field was not
    // read or the fixture does not set it.
    EXPECT_EQ(Compare(*loaded, fresh).same, std::vector<std::string>{}) << id << ": fields left at their default";
    T copy;
    CopyAuthored(*loaded, copy);
    EXPECT_EQ(Compare(*loaded, copy).differing, std::vector<std::string>{}) << id << ": fields not copied";
  }
};

TEST_F(FieldsTest, EveryAuthoredWeaponFieldIsReadUnderItsKeyAndCopied) {
  ExpectReadAndCopied<RangedWeaponStats>("every_ranged");
  ExpectReadAndCopied<MeleeWeaponStats>("every_melee");
}

TEST_F(FieldsTest, TheCopyLeavesRunTimeFieldsAlone) {
  auto* ranged = Load<RangedWeaponStats>("every_ranged");
  ASSERT_NE(ranged, nullptr);
  ranged->DamageStack = 3;
  ranged->AttackSpeedMod = 20.0f;
  RangedWeaponStats copy;
  // 1 differs from both the source's 3 and the default 0, so the check below notices an overwrite
  // as well as a reset.
  copy.DamageStack = 1;
  CopyAuthored(*ranged, copy);
  EXPECT_EQ(copy.DamageStack, 1);
  EXPECT_EQ(copy.AttackSpeedMod, 0.0f);
  EXPECT_EQ(copy.name, "");
  // An authored field that did arrive shows that the copy took place at all.
  EXPECT_EQ(copy.ProjectileScene, "Prefabs/Spark");
}

TEST_F(FieldsTest, NumbersEffectsNameAreFoundOnTheLoadedRecordAndItsCopy) {
  auto* ranged = Load<RangedWeaponStats>("every_ranged");
  ASSERT_NE(ranged, nullptr);
  RangedWeaponStats copy;
  CopyAuthored(*ranged, copy);
  struct Case {
    const char* name;
    float value;
    bool isInt;
  };
  // The last two are run-time numbers, still at zero after loading, yet effects can find them by
  // name like the authored ones.
  const Case cases[] = {
      {"CoolDown", 41, true},      {"Damage", 7, true},         {"Accuracy", 0.9f, false},
      {"CritChance", 0.2f, false}, {"CritDamage", 2.5f, false}, {"MinRange", 15, true},
      {"MaxRange", 350, true},     {"Knockback", 4, true},      {"EffectScale", 1.5f, false},
      {"LifeSteal", 0.05f, false}, {"DamageStack", 0, true},    {"AttackSpeedMod", 0.0f, false},
  };
  for (WeaponStats* stats : {static_cast<WeaponStats*>(ranged), static_cast<WeaponStats*>(&copy)}) {
    for (const Case& c : cases) {
      WeaponStats::NumericProperty property = stats->FindNumericProperty(c.name);
      ASSERT_TRUE(property) << c.name;
      // Stops the test here because the next line dereferences the pointer that isInt selects.
      ASSERT_EQ(property.intValue != nullptr, c.isInt) << c.name;
      EXPECT_FLOAT_EQ(c.isInt ? static_cast<float>(*property.intValue) : *property.floatValue, c.value) << c.name;
    }
  }
  // Raising a number by name changes that record only.
  *copy.FindNumericProperty("Knockback").intValue += 2;
  // The fixture's 4 plus 2; the property points into the record it was asked from.
  EXPECT_EQ(copy.knockback, 6);
  EXPECT_EQ(ranged->knockback, 4);
  // Data keys and ranged fields are no names effects use.
  for (const char* name : {"knockback", "coolDown", "Piercing", "NbProjectiles"}) {
    EXPECT_FALSE(copy.FindNumericProperty(name)) << name;
  }
}

TEST_F(FieldsTest, UnknownWrongAndMissingKeysAreLoggedAndKeepTheirDefaults) {
  engine::LogCapture log;
  auto* strict = Load<WeaponStats>("strict", "Strict");
  ASSERT_NE(strict, nullptr);
  EXPECT_EQ(strict->maxRange, 90);
  // A value of the wrong type is an error, but the record still loads and the field keeps its
  // default.
  EXPECT_EQ(strict->damage, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Strict: assets.strict.damage: expected a whole number"));
  // A name effects use is no data key, and a run-time number is never read.
  EXPECT_EQ(strict->coolDown, 60);
  // Keys are matched by exact case, so "CoolDown" in the file does not set coolDown and is
  // reported as unknown.
  EXPECT_EQ(strict->DamageStack, 0);
  for (const char* key : {"Sharpness", "CoolDown", "DamageStack"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string("Strict: assets.strict.") + key + ": unknown field, ignored"))
        << key;
  }
  EXPECT_FLOAT_EQ(strict->critChance, 0.03f);
  EXPECT_EQ(strict->Recoil, 25);
  EXPECT_TRUE(strict->ScalingStats.empty());
}

TEST(RunDataFields, TheTestResetPutsEveryFieldBackToItsStartValue) {
  // Static, because RunData stores its address and must not be left with a pointer to a dead
  // local.
  static WeaponCard card;
  // Kept so the table in use before the reset can be told apart from the one after it.
  const EffectDictionary before = RunData::Effects;
  RunData::Effects.SetInt("stat_armor", 3);
  RunData::Gold = 50;
  RunData::NumberofWaves = 5;
  RunData::GameWave = 3;
  RunData::CurrentXp = 2.5f;
  RunData::StartingWeapon = &card;
  RunData::Weapons.push_back(&card);
  RunData::UniqueEffects.push_back({"stat_luck", 2});

  engine::ResetForTests();

  EXPECT_EQ(RunData::Gold, 0);
  // The start value is not zero here, so a reset that only cleared memory would fail.
  EXPECT_EQ(RunData::NumberofWaves, 20);
  EXPECT_EQ(RunData::GameWave, 0);
  EXPECT_EQ(RunData::CurrentXp, 0.0f);
  EXPECT_EQ(RunData::StartingWeapon, nullptr);
  EXPECT_TRUE(RunData::Weapons.empty());
  EXPECT_TRUE(RunData::UniqueEffects.empty());
  // A new, empty dictionary: the one written to before is not handed back.
  EXPECT_FALSE(RunData::Effects.SameTable(before));
  EXPECT_EQ(RunData::Effects.Count(), 0u);
}

}  // namespace

namespace {

TEST(FieldLimits, NumbersTheGameCannotUseAreLoggedWithFileAndFieldAndClamped) {
  engine::Resources::SetRoot(TestFixtureDir() + "/fields");
  engine::LogCapture log;
  auto* data = dynamic_cast<GameData*>(AssetDatabase::LoadRoot("Limits", "GameData"));
  ASSERT_NE(data, nullptr);
  auto* gun = dynamic_cast<RangedWeaponStats*>(AssetDatabase::Find("lim_gun"));
  auto* blade = dynamic_cast<MeleeWeaponStats*>(AssetDatabase::Find("lim_blade"));
  auto* unit = dynamic_cast<UnitStats*>(AssetDatabase::Find("lim_unit"));
  auto* swapped = dynamic_cast<WaveUnitData*>(AssetDatabase::Find("lim_swapped"));
  auto* huge = dynamic_cast<WaveUnitData*>(AssetDatabase::Find("lim_huge"));
  auto* wave = dynamic_cast<WaveData*>(AssetDatabase::Find("lim_wave"));
  // All casts are checked together, since the lines below dereference each of them.
  ASSERT_TRUE(gun && blade && unit && swapped && huge && wave);

  ASSERT_EQ(data->AllGameDifficultySettings.size(), 1u);
  // Entries that are too small become 1, but the fourth does not fit an int and is left out, so
  // three remain.
  EXPECT_EQ(data->AllGameDifficultySettings[0].LevelTime, (std::vector<int>{20, 1, 1}));
  EXPECT_EQ(gun->coolDown, 1);
  EXPECT_EQ(gun->NbProjectiles, RangedWeaponStats::MAX_PROJECTILES);
  EXPECT_EQ(blade->coolDown, 1);
  EXPECT_EQ(blade->damage, 1);  // 2^64 - 1 is out of range, not -1
  EXPECT_EQ(unit->Health, 1);
  // The bound is exclusive for this one: 0 itself is refused and replaced by 1.
  EXPECT_FLOAT_EQ(unit->AttackCD, 1.0f);
  // The minimum wins when the pair is the wrong way round: with 5 and 2, the maximum is raised to
  // 5.
  EXPECT_EQ(swapped->min_number, 5);
  EXPECT_EQ(swapped->max_number, 5);
  EXPECT_EQ(huge->min_number, WaveUnitData::MAX_NUMBER);
  EXPECT_EQ(huge->max_number, WaveUnitData::MAX_NUMBER);
  ASSERT_EQ(wave->GroupsData.size(), 1u);
  const WaveGroupData& group = wave->GroupsData[0];
  // Zero is allowed for the start time, while the intervals below must be at least 1.
  EXPECT_EQ(group.spawn_timing, 0);
  EXPECT_EQ(group.repeating, 0);
  EXPECT_EQ(group.repeating_interval, 1);
  EXPECT_EQ(group.reduce_repeating_interval, 0);
  EXPECT_EQ(group.min_repeating_interval, 1);

  // Each message gives the file, the path to the field, the value found and the value used
  // instead. Fields of a named asset start with "assets." and its id, those of the root record
  // with the field name, and list positions stand in brackets.
  const char* warnings[] = {
      "Limits: AllGameDifficultySettings[0].LevelTime[1]: 0 is below 1; 1 is used",
      "Limits: AllGameDifficultySettings[0].LevelTime[2]: -5 is below 1; 1 is used",
      "Limits: assets.lim_gun.coolDown: 0 is below 1; 1 is used",
      "Limits: assets.lim_gun.NbProjectiles: 1000000 is above 100; 100 is used",
      "Limits: assets.lim_blade.coolDown: -1 is below 1; 1 is used",
      "Limits: assets.lim_unit.Health: 0 is below 1; 1 is used",
      "Limits: assets.lim_unit.AttackCD: 0 is not above 0; 1 is used",
      "Limits: assets.lim_swapped.max_number: 2 is below min_number (5); 5 is used",
      "Limits: assets.lim_huge.min_number: 2000000 is above 100; 100 is used",
      "Limits: assets.lim_huge.max_number: 2000000 is above 100; 100 is used",
      "Limits: assets.lim_wave.GroupsData[0].spawn_timing: -3 is below 0; 0 is used",
      "Limits: assets.lim_wave.GroupsData[0].repeating_interval: 0 is below 1; 1 is used",
      "Limits: assets.lim_wave.GroupsData[0].min_repeating_interval: -1 is below 1; 1 is used",
  };
  for (const char* line : warnings) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;
  // Numbers that do not fit the type are errors rather than warnings, and no replacement value is
  // named.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Limits: AllGameDifficultySettings[0].LevelTime[3]: number out of range"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Limits: assets.lim_blade.damage: number out of range"));
}

}  // namespace
