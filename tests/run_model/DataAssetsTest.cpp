/*
 * Loads the singleton data files from fixture catalogues and checks the objects, shared
 * references, defaults, lookups and log lines that come out of them. A test that reads data
 * chooses its root with UseCatalogue before its first Instance() call, because that call loads the
 * file and its result is kept. This holds for failures too, which stay null and silent on later
 * calls. LogCapture is likewise created before the load whose messages a test wants to see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/time/Engine.h"
#include "run_model/combat_effects/BurnChanceEffect.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/content/ProgressData.h"
#include "run_model/data/AssetTypes.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "support/Fixtures.h"

namespace {

// Only sets the root. The tests use a well-formed catalogue, one with deliberate faults, and a
// name that has no data files, where the error is expected from Instance().
void UseCatalogue(const char* name) { engine::Resources::SetRoot(TestFixtureDir() + "/run_model/" + name); }

// Counts matching lines, so a line holding the fragment twice counts once. The load-once test
// needs the number, since Contains would also be satisfied by a second load.
std::size_t CountLines(const engine::LogCapture& log, const std::string& fragment) {
  std::size_t count = 0;
  for (const auto& line : log.Lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

TEST(DataAssets, TheTypeTableListsEachNameItFinds) {
  const std::vector<std::string> names = AssetTypes::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const char* name : {"StatEffect", "WeaponCard", "GameData"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // Takes every listed name through lookup and creation, so an entry that cannot be found or has
  // no working factory fails with its name.
  for (const std::string& name : names) {
    const AssetTypes::Entry* entry = AssetTypes::Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_NE(entry->create(), nullptr) << name;
  }
}

// These paths are relative to the resource root, and they also open the log messages that later
// tests look for.
TEST(DataAssets, EachSingletonHasItsPath) {
  EXPECT_EQ(GameData::Path(), "Singletons/GameData");
  EXPECT_EQ(ItemService::Path(), "Singletons/ItemService");
  EXPECT_EQ(ProgressData::Path(), "Singletons/ProgressData");
}

TEST(DataAssets, TheCatalogueLoadsOnceAndIsKept) {
  UseCatalogue("catalogue");
  // Must exist before the first Instance() call, since the "loaded" line is written during that
  // call.
  engine::LogCapture log;
  GameData* first = GameData::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GameData::Instance(), first);
  EXPECT_EQ(ItemService::Instance(), ItemService::Instance());
  EXPECT_EQ(CountLines(log, "Singletons/GameData: loaded"), 1u);
  EXPECT_EQ(CountLines(log, "Singletons/ItemService: loaded"), 1u);
  // Anything above Info fails here, so this also guards the fixture: a field mistyped in the good
  // catalogue would show up as a warning or an error.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST(DataAssets, CardsShareTheirEffectsAndRecordsKeepTheirFields) {
  UseCatalogue("catalogue");
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  // The sizes are asserted, not just expected, because the indexing below would run past the end
  // of a shorter list.
  ASSERT_EQ(data->AllCharacter.size(), 1u);
  ASSERT_EQ(data->AllWeapon.size(), 3u);
  ASSERT_EQ(data->AllProp.size(), 1u);

  CharacterCard* character = data->AllCharacter[0];
  WeaponCard* pistol = data->AllWeapon[0];
  PropCard* helmet = data->AllProp[0];
  // The weapon's picture is the shared sprite of its path.
  ASSERT_NE(pistol->InGameSprite, nullptr);
  // Compares pointers: loading the same path again must return the sprite object the card already
  // holds.
  EXPECT_EQ(pistol->InGameSprite, engine::Sprite::Load("Sprites/Pistol"));
  EXPECT_FLOAT_EQ(pistol->InGameSprite->pivot().y, 8.0f);
  EXPECT_EQ(data->AllWeapon[2]->InGameSprite, nullptr);
  // One effect object, listed by three cards and the character-effects list.
  ASSERT_FALSE(character->Effects.empty());
  // Compared by address in the next lines. Since the cards share the object, changing its value
  // through one card would change it for all of them.
  Effect* armor = character->Effects[0];
  EXPECT_EQ(pistol->Effects[0], armor);
  EXPECT_EQ(helmet->Effects[0], armor);
  EXPECT_EQ(data->CharacterEffects[0], armor);
  // An asset listed under an id takes that id as its name; the stats record written in place
  // further down has an empty one.
  EXPECT_EQ(armor->name, "armor_3");
  EXPECT_EQ(armor->Key, "stat_armor");
  EXPECT_EQ(armor->value, 3);
  EXPECT_EQ(armor->EffectOwnerType, EffectOwnerType::CHARACTER);
  EXPECT_EQ(armor->EffectSign, Sign::FROM_VALUE);

  // The list holds base-class pointers, so the cast shows that the loader created the class named
  // in the file and not a plain Effect.
  auto* link = dynamic_cast<GainStatForEveryStatEffect*>(character->Effects[1]);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->NumberStatScaled, 20);
  EXPECT_EQ(link->StatScaled, "materials");
  EXPECT_TRUE(character->DefaultLockState);
  // The references keep the authored order and point at the very cards of AllWeapon, here the
  // first and the third.
  EXPECT_EQ(character->FirstWeapons, (std::vector<WeaponCard*>{pistol, data->AllWeapon[2]}));
  ASSERT_EQ(character->AppearanceDatas.size(), 1u);
  EXPECT_EQ(character->AppearanceDatas[0], helmet->AppearanceDatas[0]);
  EXPECT_EQ(character->AppearanceDatas[0]->Position, "Head");

  EXPECT_EQ(pistol->CardTypes, (std::vector<CardType>{CardType::Gun, CardType::Precise}));
  EXPECT_EQ(pistol->AttackType, AttackType::SHOOT);
  EXPECT_EQ(pistol->HigherLevelCard, data->AllWeapon[1]);
  auto* ranged = dynamic_cast<RangedWeaponStats*>(pistol->Stats);
  ASSERT_NE(ranged, nullptr);
  EXPECT_EQ(ranged->coolDown, 30);
  EXPECT_EQ(ranged->damage, 12);
  EXPECT_EQ(ranged->Piercing, 1);
  EXPECT_FLOAT_EQ(ranged->PiercingDmgReduction, 0.3f);  // not authored: the default
  EXPECT_FLOAT_EQ(ranged->critChance, 0.03f);
  ASSERT_EQ(ranged->ScalingStats.size(), 1u);
  EXPECT_EQ(ranged->ScalingStats[0].StatName, "stat_ranged_damage");
  auto* onHit = dynamic_cast<ProjectilesOnHitEffect*>(pistol->Effects[1]);
  ASSERT_NE(onHit, nullptr);
  EXPECT_EQ(onHit->weaponStats, ranged);  // the weapon's own stats object

  // A record written in place belongs to its card.
  auto* higher = dynamic_cast<RangedWeaponStats*>(data->AllWeapon[1]->Stats);
  ASSERT_NE(higher, nullptr);
  EXPECT_EQ(higher->damage, 20);
  EXPECT_EQ(higher->name, "");

  auto* knife = dynamic_cast<MeleeWeaponStats*>(data->AllWeapon[2]->Stats);
  ASSERT_NE(knife, nullptr);
  EXPECT_TRUE(knife->DealDmgOnReturen);
  // THRUST differs from the field's default, SHOOT, so this proves that the attack type is read;
  // the pistol's value alone would not.
  EXPECT_EQ(data->AllWeapon[2]->AttackType, AttackType::THRUST);

  auto* burn = dynamic_cast<BurnChanceEffect*>(helmet->Effects[1]);
  ASSERT_NE(burn, nullptr);
  // The burn is a record nested inside the effect, so these checks cover reading one level further
  // down, including its enum.
  EXPECT_FLOAT_EQ(burn->BurningData.Chance, 0.1f);
  EXPECT_EQ(burn->BurningData.Duration, 4);
  EXPECT_EQ(burn->BurningData.BurningType, BurningType::ENGINEERING);
  EXPECT_EQ(helmet->NumberLimit, 2);
  ASSERT_EQ(helmet->CardEffect.size(), 1u);
  // The callback is stored as a method name. It is looked up when the card is equipped, so loading
  // does not need the target to exist.
  EXPECT_EQ(helmet->CardEffect[0].Method, "OnHelmet");

  auto* endOfWave = dynamic_cast<StatEffect*>(data->PropEffects[0]);
  ASSERT_NE(endOfWave, nullptr);
  EXPECT_EQ(endOfWave->EffectKey, "stats_end_of_wave");
  EXPECT_EQ(endOfWave->EffectSign, Sign::POSITIVE);

  EXPECT_EQ(data->AllDifficulty[1]->DifficultyLevel, 1);
  EXPECT_EQ(data->AllDifficulty[1]->testNumber, 100);
  EXPECT_EQ(data->AllLevelUpCards[0]->LevelUpCardLevel, 1);
  EXPECT_EQ(data->PlayerStats->Speed, 450);
  ASSERT_NE(data->OutLineMaterial, nullptr);
  // Materials are shared by path in the same way as sprites, hence the comparison of pointers.
  EXPECT_EQ(data->OutLineMaterial, engine::Material::Load("Materials/Outline"));
  EXPECT_EQ(data->OutLineMaterial->shader(), "Sprites/Outline");
  ASSERT_NE(data->FlashMaterial, nullptr);
  EXPECT_TRUE(data->FlashMaterial->HasFloat("_hint_range"));
}

TEST(DataAssets, MonstersAndWavesReferToOneAnother) {
  UseCatalogue("catalogue");
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->AllMonsters.size(), 4u);
  MonsterSettings* burrlet = data->AllMonsters[0];
  EXPECT_EQ(burrlet->Nubmer, 1);
  EXPECT_EQ(burrlet->Settings->UnitTemplatePath, "Prefabs/Burrlet");
  EXPECT_FLOAT_EQ(burrlet->Settings->HealthIncreaseEachWave, 2.5f);
  EXPECT_EQ(burrlet->Settings->Speed, 250);  // default

  ASSERT_EQ(data->AllWaveData.size(), 1u);
  const WaveData* wave = data->AllWaveData[0];
  ASSERT_EQ(wave->GroupsData.size(), 2u);
  const WaveGroupData& group = wave->GroupsData[0];
  EXPECT_EQ(group.spawn_timing, 2);
  EXPECT_EQ(group.repeating, 999);
  EXPECT_EQ(group.area, 300);
  ASSERT_EQ(group.wave_units_data.size(), 1u);
  // The group refers to the same unit objects as the full list, and each unit in turn to its
  // monster, so the chain can be followed by pointer from wave to monster.
  EXPECT_EQ(group.wave_units_data[0], data->AllWaveUnitData[0]);
  EXPECT_EQ(group.wave_units_data[0]->UnitData, burrlet);
  EXPECT_EQ(group.wave_units_data[0]->UnitType, EntityType::ENEMY);
  EXPECT_EQ(data->AllWaveUnitData[1]->UnitType, EntityType::NEUTRAL);
  EXPECT_TRUE(wave->GroupsData[1].is_boss);
  EXPECT_EQ(wave->GroupsData[1].max_wave, 19);
  EXPECT_TRUE(data->GroupsDataInAllWaves[0].is_neutral);
  EXPECT_TRUE(data->HordeGroups[0].is_horde);
  EXPECT_EQ(data->EliteGroup.spawn_timing, 3);
  EXPECT_EQ(data->EliteGroup.repeating, 0);

  // A clone has its own unit list holding the same entries.
  WaveGroupData clone = group.Clone();
  EXPECT_NE(&clone.wave_units_data, &group.wave_units_data);
  // The entries are pointers, so clone and original share the units themselves: editing a unit
  // through the clone would change it for both. Only the list is separate, which clearing it below
  // confirms.
  EXPECT_EQ(clone.wave_units_data, group.wave_units_data);
  clone.wave_units_data.clear();
  EXPECT_EQ(group.wave_units_data.size(), 1u);

  ItemService* items = ItemService::Instance();
  ASSERT_NE(items, nullptr);
  // The elites are named in another singleton's data, yet they resolve to the same objects that
  // GameData lists. Assets are therefore shared across singletons and not loaded once for each.
  EXPECT_EQ(items->Elites,
            (std::vector<MonsterSettings*>{data->AllMonsters[1], data->AllMonsters[2], data->AllMonsters[3]}));
  ASSERT_EQ(items->Sets.size(), 1u);
  EXPECT_EQ(items->Sets[0]->WeaponClass, CardType::Gun);
  ASSERT_EQ(items->Sets[0]->SetBonuses.size(), 2u);
  EXPECT_EQ(items->Sets[0]->SetBonuses[1].Effects[0], data->CharacterEffects[0]);
  EXPECT_EQ(items->Sets[0]->SetBonuses[1].Effects[1]->Key, "stat_range");
  EXPECT_EQ(items->LevelMaskBackground.size(), 4u);
}

TEST(DataAssets, TheEnemyScalingHasItsValuesOrOne) {
  UseCatalogue("catalogue");
  ProgressData* progress = ProgressData::Instance();
  ASSERT_NE(progress, nullptr);
  EXPECT_FLOAT_EQ(progress->EnemyScaling.Health, 1.5f);
  EXPECT_FLOAT_EQ(progress->EnemyScaling.Damage, 2.0f);
  EXPECT_FLOAT_EQ(progress->EnemyScaling.Speed, 0.75f);
  // Built directly, without a file, so it shows the defaults that stand behind any field left out
  // of the data.
  EnemyScaling fresh;
  EXPECT_EQ(fresh.Health, 1.0f);
  EXPECT_EQ(fresh.Damage, 1.0f);
  EXPECT_EQ(fresh.Speed, 1.0f);
}

TEST(DataAssets, DifficultySettingsAreClampedToTheTable) {
  UseCatalogue("catalogue");
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  struct Case {
    int difficulty;
    const char* name;
  };
  // The table ends at index 4, so 4 and 5 test both sides of its upper edge. Values outside are
  // moved to the nearest end: -1 gives D0, while 5 and 7 give D4.
  for (Case c : {Case{-1, "D0"}, Case{0, "D0"}, Case{2, "D2"}, Case{4, "D4"}, Case{5, "D4"}, Case{7, "D4"}}) {
    const GameDifficultySettings* settings = data->GetGameDifficultySettings(c.difficulty);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->DifficultyName, c.name) << c.difficulty;
  }
  EXPECT_EQ(data->GetGameDifficultySettings(2)->MaxEnemies, 120);
  EXPECT_EQ(data->GetGameDifficultySettings(0)->MaxEnemies, 100);
  EXPECT_EQ(data->GetGameDifficultySettings(4)->LevelTime, (std::vector<int>{15, 20}));
}

TEST(DataAssets, TierColoursAreLookedUpByTheirIndexRules) {
  UseCatalogue("catalogue");
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->LevelTextColors.size(), 4u);
  const engine::Color first = data->LevelTextColors[0];
  // Text colours are indexed from 0. An index outside the four entries, on either side, falls back
  // to the first one; 4 does not become the last entry as it would with the clamped difficulties.
  // The requested alpha applies to the fallback as well.
  EXPECT_EQ(data->GetLevelTextColor(-1, 0.5f), first.WithAlpha(0.5f));
  EXPECT_EQ(data->GetLevelTextColor(4, 0.5f), first.WithAlpha(0.5f));
  EXPECT_EQ(data->GetLevelTextColor(2, 1.0f), (engine::Color{0.75f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(data->GetLevelTextColor(3, 0.2f), (engine::Color{1.0f, 0.0f, 0.0f, 0.2f}));  // its own alpha replaced
  // The table entry has an alpha of its own, about 0.5, and still has it after the lookup above
  // returned 0.2: the lookup changes a copy.
  EXPECT_NEAR(data->LevelTextColors[3].a, 128.0f / 255.0f, 1e-6f);

  // Level colours count from 1, unlike the text colours: level 1 is entry 0 and level 2 is entry
  // 1. Level 0 and level 5 have no entry and get the first colour.
  EXPECT_EQ(data->GetLevelColor(1), data->LevelColors[0]);
  EXPECT_EQ(data->GetLevelColor(2), data->LevelColors[1]);
  EXPECT_EQ(data->GetLevelColor(0), data->LevelColors[0]);
  EXPECT_EQ(data->GetLevelColor(5), data->LevelColors[0]);
  // The authored channels are bytes, each divided by 255: 0x3D is 61, which gives about 0.239.
  EXPECT_EQ(data->LevelColors[1], (engine::Color{0x3D / 255.0f, 0x85 / 255.0f, 0xC6 / 255.0f, 1.0f}));
}

TEST(DataAssets, FaultsInAFileAreLoggedWithTheFileAndFieldAndTheFieldKeepsItsDefault) {
  UseCatalogue("broken");
  engine::LogCapture log;
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);

  // Most of these fragments give the file, then the path to the field, then the reason. For
  // example, assets.weapon_ok.CardTypes[1] is the second entry of that list in the asset
  // weapon_ok. The order of the entries here does not matter, since each is searched for on its
  // own.
  const char* expected[] = {
      "Singletons/GameData: LevelColors[0]: expected a colour",
      "Singletons/GameData: PlayerStats: expected an asset id",
      "Singletons/GameData: FlashMaterial: expected a resource path",
      "Singletons/GameData: assets.weapon_ok.InGameSprite: expected a resource path",
      "missing asset",  // the material path that names no file
      "Singletons/GameData: AllWeapon[1]: no asset with the id \"weapon_missing\"",
      "Singletons/GameData: AllMonsters: expected a list",
      "Singletons/GameData: assets.weapon_ok.AttackType: unknown value \"LASER\"",
      "Singletons/GameData: assets.weapon_ok.WeaponLevel: expected a whole number",
      "Singletons/GameData: assets.weapon_ok.CardTypes[1]: unknown value \"Laser\"",
      "Singletons/GameData: assets.weapon_ok.Stats: \"armor_fx\" is of class Effect, which this field does not hold",
      "Singletons/GameData: assets.armor_fx.EffectSign: unknown value \"SIDEWAYS\"",
      "Singletons/GameData: assets.strange.$type: unknown asset class \"NoSuchClass\"",
  };
  // All these errors come from a single load, so one fault must not stop the reading of the fields
  // after it.
  for (const char* line : expected) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
  // An unknown field is only a warning: no field of the card loses its value through it.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Singletons/GameData: assets.weapon_ok.Colour: unknown field"));

  EXPECT_EQ(data->LevelColors.size(), 1u);
  EXPECT_EQ(data->PlayerStats, nullptr);
  EXPECT_EQ(data->FlashMaterial, nullptr);
  EXPECT_EQ(data->OutLineMaterial, nullptr);
  EXPECT_TRUE(data->AllMonsters.empty());
  // The second entry names an asset that does not exist and is dropped, so the list is shorter
  // than authored and holds no null in its place.
  ASSERT_EQ(data->AllWeapon.size(), 1u);
  WeaponCard* weapon = data->AllWeapon[0];
  EXPECT_EQ(weapon->AttackType, AttackType::SHOOT);
  EXPECT_EQ(weapon->WeaponLevel, 0);
  EXPECT_EQ(weapon->BaseWeaponPrice, 12);
  // The unknown second type is left out in the same way, and the valid one before it stays.
  EXPECT_EQ(weapon->CardTypes, (std::vector<CardType>{CardType::Gun}));
  // The id exists but belongs to an Effect, so the pointer stays null and does not hold an object
  // of the wrong class.
  EXPECT_EQ(weapon->Stats, nullptr);
  EXPECT_EQ(weapon->InGameSprite, nullptr);
  ASSERT_EQ(weapon->Effects.size(), 1u);
  // The bad sign costs this effect only that one field. The effect itself is still listed by the
  // weapon and keeps its value of 2.
  EXPECT_EQ(weapon->Effects[0]->EffectSign, Sign::FROM_VALUE);
  EXPECT_EQ(weapon->Effects[0]->value, 2);
}

TEST(DataAssets, AMissingMalformedOrMistypedSingletonIsLoggedAndAbsent) {
  UseCatalogue("broken");
  {
    engine::LogCapture log;
    // The file is there, but its root object is of another class, so it is refused as a whole; a
    // faulty field would only have lost its own value.
    EXPECT_EQ(ProgressData::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Singletons/ProgressData: $type: the file must hold a ProgressData"));
  }
  {
    engine::LogCapture log;
    EXPECT_EQ(ItemService::Instance(), nullptr);
    // Only the path is checked for the malformed file, so the wording of the parser's message can
    // change freely.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Singletons/ItemService"));
  }
  // GameData has not been asked for yet in this test, so its first load is tried under this root.
  UseCatalogue("no_such_catalogue");
  engine::LogCapture log;
  EXPECT_EQ(GameData::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Singletons/GameData: no data file"));
  // Callers ask on every frame: the failed load is neither tried nor told again.
  log.Clear();
  // ProgressData failed under the previous root. The log must stay empty for it too, so a change
  // of root alone does not bring another attempt.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GameData::Instance(), nullptr);
    EXPECT_EQ(ProgressData::Instance(), nullptr);
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

namespace {

// Empty on purpose: coroutines are started through a component, and this one exists only to run
// them.
class Loader : public engine::Component {};

TEST(DataAssets, AnAsynchronousLoadAnswersNullUntilItHasRead) {
  UseCatalogue("catalogue");
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
  loader->StartCoroutine(ProgressData::AsyncLoadData());
  // Elsewhere Instance() reads the file on first use. While an asynchronous load is pending it
  // answers null instead, and that null is not kept as a failure, as the next lines show.
  EXPECT_EQ(ProgressData::Instance(), nullptr);
  // A single frame of 1/60 second is enough for the pending load to finish.
  engine::Engine::Step(1.0f / 60.0f);
  ProgressData* loaded = ProgressData::Instance();
  ASSERT_NE(loaded, nullptr);
  EXPECT_FLOAT_EQ(loaded->EnemyScaling.Health, 1.5f);

  // Once loaded, another asynchronous load changes nothing.
  loader->StartCoroutine(ProgressData::AsyncLoadData());
  // Checked without another frame in between: the second load must not put the singleton back to
  // null while it runs, nor replace the object that callers may already hold.
  EXPECT_EQ(ProgressData::Instance(), loaded);
}

}  // namespace
