// The shipped data folder, checked as a whole: everything loads without a
// single warning or error, and the catalogues hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/enemies/MonsterController.h"
#include "combat/projectiles/Projectile.h"
#include "combat/structures/Structure.h"
#include "combat/units/AttackBehavior.h"
#include "combat/units/MovementBehavior.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneSettings.h"
#include "engine/text/Localization.h"
#include "interface/text/EmojiText.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/content/ProgressData.h"
#include "run_model/data/AssetTypes.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/run/ItemService.h"
#include "support/ResourceFiles.h"

using test_support::FilesUnder;

namespace {

// Every warning and error line, one per line, for a readable failure.
std::string Faults(const engine::LogCapture& log) {
  std::string out;
  // Info lines are dropped, so a log holding nothing worse gives "", the value callers compare
  // with; otherwise the failure message shows the faulty lines themselves.
  for (const auto& line : log.Lines())
    if (line.level != engine::LogLevel::Info) out += line.text + "\n";
  return out;
}

// GoogleTest builds a new fixture object for each test, so the root and the layer settings are set
// again before every test and none depends on what an earlier one did.
class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    // Templates name layers: the game scene's settings come first, as in play.
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
  }
};

TEST_F(ShippedData, EveryFileLoadsWithoutAWarningOrAnError) {
  // Declared ahead of the first load in this test, since the last check reads what was logged in
  // between.
  engine::LogCapture log;
  std::vector<std::string> failed;
  // Records the name and goes on instead of asserting, so one run lists all the files that failed
  // and not just the first.
  auto check = [&](const std::string& what, bool loaded) {
    if (!loaded) failed.push_back(what);
  };
  check(GameData::Path(), GameData::Instance() != nullptr);
  check(ItemService::Path(), ItemService::Instance() != nullptr);
  check(ProgressData::Path(), ProgressData::Instance() != nullptr);
  // FilesUnder is given the extension to look for but hands back paths without it, such as
  // "Armatures/Tree", and the loaders take them in that form.
  for (const auto& p : FilesUnder("Textures", ".svg")) check(p, engine::Texture::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Sprites", ".json")) check(p, engine::Sprite::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Materials", ".json")) check(p, engine::Material::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Gradients", ".json")) check(p, engine::Gradient::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Particles", ".json")) check(p, engine::ParticleSettings::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Animations", ".json")) check(p, engine::AnimationClip::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Animators", ".json")) check(p, engine::AnimatorController::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Armatures", ".json")) check(p, engine::ArmatureData::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Sounds", ".json")) check(p, engine::AudioClip::Load(p) != nullptr);
  for (const auto& p : FilesUnder("Prefabs", ".json")) check(p, engine::Template::Load(p) != nullptr);
  // Scenes go through the same Template loader as prefabs.
  for (const auto& p : FilesUnder("Scenes", ".json")) check(p, engine::Template::Load(p) != nullptr);
  check("Localization/Texts", engine::Localization::LoadFile(engine::Localization::DefaultTablePath()));
  check("emoji", !EmojiText::EmojiTable().empty());

  // Both checks are needed: a loader may return an object and still have logged a warning, and a
  // null result is listed here whether or not it was logged.
  EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
  EXPECT_EQ(Faults(log), "");
}

TEST_F(ShippedData, ThePathsTheCataloguesNameLoad) {
  engine::LogCapture log;
  const GameData* data = GameData::Instance();
  const ItemService* items = ItemService::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(items, nullptr);
  std::vector<std::string> missing;
  // An empty path counts as missing without a load being tried. The quotes in the message make it
  // visible, as in GameData.BurningParticles: "".
  auto templ = [&](const std::string& what, const std::string& path) {
    if (path.empty() || !engine::Template::Load(path)) missing.push_back(what + ": \"" + path + "\"");
  };
  templ("GameData.LocalPlayerTemplate", data->LocalPlayerTemplate);
  templ("GameData.BurningParticles", data->BurningParticles);
  templ("ItemService.PickupTemplate", items->PickupTemplate);
  for (const MonsterSettings* monster : data->AllMonsters) {
    // These two are ASSERTs because the lines after them dereference the pointers; a null ends the
    // test here instead of crashing it.
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(monster->Settings, nullptr) << monster->Name;
    templ(monster->Name + ".UnitTemplatePath", monster->Settings->UnitTemplatePath);
  }
  for (const WeaponCard* weapon : data->AllWeapon) {
    ASSERT_NE(weapon, nullptr);
    // A missing sprite is collected and the loop goes on, while null Stats on the line after ends
    // the test at once.
    if (!weapon->InGameSprite) missing.push_back(weapon->ItemName + ".InGameSprite");
    ASSERT_NE(weapon->Stats, nullptr) << weapon->ItemName;
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_EQ(Faults(log), "");
}

// Each listed card's ID is its place in its list.
template <class Card>
std::vector<std::string> IdsNotPositions(const std::vector<Card*>& cards, const std::string& list) {
  std::vector<std::string> wrong;
  // A null entry is reported like a wrong ID, and is tested first so that it is not dereferenced.
  // Cards with IDs 0, 2, 2 give "[1]" alone, after the list's name. As positions are unique, a
  // list that passes has no duplicate IDs and can be indexed by ID.
  for (size_t i = 0; i < cards.size(); ++i)
    if (!cards[i] || cards[i]->ID != static_cast<int>(i)) wrong.push_back(list + "[" + std::to_string(i) + "]");
  return wrong;
}

TEST_F(ShippedData, IdsArePositionsAndCardNumbersBelongToOneKind) {
  const GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  std::vector<std::string> wrong;
  // The six result lists are built before the loop starts and merged into one, so a failure names
  // the bad places of all the lists together.
  for (auto list :
       {IdsNotPositions(data->AllCharacter, "AllCharacter"), IdsNotPositions(data->AllWeapon, "AllWeapon"),
        IdsNotPositions(data->AllProp, "AllProp"), IdsNotPositions(data->AllDifficulty, "AllDifficulty"),
        IdsNotPositions(data->AllLevelUpCards, "AllLevelUpCards"), IdsNotPositions(data->AllMonsters, "AllMonsters")})
    wrong.insert(wrong.end(), list.begin(), list.end());
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);

  // One CardNumber is one weapon kind (all its tiers) or one item, never two.
  std::map<int, std::string> owner;
  // Messages for numbers or item names that two different kinds lay claim to.
  std::vector<std::string> shared;
  // The first name to claim a number owns it, and the same name may claim it again, which is how
  // the tiers of one weapon share a number. The "weapon " and "item " prefixes keep the two sorts
  // apart even when their ItemName is equal: number 7 claimed by "weapon A" and then by "item A"
  // is reported as "7: weapon A, item A".
  auto claim = [&](int number, const std::string& name) {
    auto [it, fresh] = owner.emplace(number, name);
    if (!fresh && it->second != name) shared.push_back(std::to_string(number) + ": " + it->second + ", " + name);
  };
  for (const WeaponCard* weapon : data->AllWeapon) claim(weapon->CardNumber, "weapon " + weapon->ItemName);
  for (const PropCard* item : data->AllProp) claim(item->CardNumber, "item " + item->ItemName);
  // claim() accepts a repeat of the same number and name, so an item listed twice would pass it.
  // This set catches that, and also one name used under two numbers. Weapons are left out because
  // their tiers share a name.
  std::set<std::string> itemNames;
  for (const PropCard* item : data->AllProp)
    if (!itemNames.insert(item->ItemName).second) shared.push_back("two items named " + item->ItemName);
  EXPECT_TRUE(shared.empty()) << ::testing::PrintToString(shared);
}

TEST_F(ShippedData, WeaponTiersChainOneStepUpWithinTheirKind) {
  // Walks the weapon list once and checks each card against its direct successor; since every
  // listed card gets its turn, whole chains are covered without following them.
  const GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_FALSE(data->AllWeapon.empty());
  // Holds pointers, so a higher card has to be the very object in AllWeapon; a copy with equal
  // fields does not count.
  const std::set<const WeaponCard*> listed(data->AllWeapon.begin(), data->AllWeapon.end());
  std::vector<std::string> broken;
  for (const WeaponCard* weapon : data->AllWeapon) {
    const std::string name = weapon->ItemName + " tier " + std::to_string(weapon->WeaponLevel);
    // A tier out of range is recorded without skipping the card, so faults in its link are
    // reported in the same run.
    if (weapon->WeaponLevel < 1 || weapon->WeaponLevel > 4) broken.push_back(name + ": tier outside 1..4");
    const WeaponCard* up = weapon->HigherLevelCard;
    // Tier 4 ends a chain. The continue skips the link checks, which would otherwise add further
    // messages about a link that should not exist.
    if (weapon->WeaponLevel == 4) {
      if (up) broken.push_back(name + ": the top tier names a higher card");
      continue;
    }
    if (!up) continue;  // a kind may start above tier 1 or stop early
    if (!listed.count(up)) broken.push_back(name + ": its higher card is not in AllWeapon");
    // A tier 2 card has to name a tier 3 card; naming tier 4 or tier 2 is a fault. The strict step
    // also rules out loops, because the tier rises with every link.
    if (up->WeaponLevel != weapon->WeaponLevel + 1) broken.push_back(name + ": its higher card is not one tier up");
    // Number, name and attack type have to stay the same along the chain, so a merge changes a
    // weapon's tier and not its kind.
    if (up->CardNumber != weapon->CardNumber) broken.push_back(name + ": its higher card has another CardNumber");
    if (up->ItemName != weapon->ItemName) broken.push_back(name + ": its higher card has another ItemName");
    if (up->AttackType != weapon->AttackType) broken.push_back(name + ": its higher card attacks another way");
  }
  EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

TEST_F(ShippedData, EveryDifficultyPlaysTwentyWavesOfMonstersItKnows) {
  const GameData* data = GameData::Instance();
  const ItemService* items = ItemService::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(items, nullptr);
  // The number of waves and the length of each LevelTime list below are both fixed at 20. Adding a
  // wave means changing both in the data and both numbers here.
  EXPECT_EQ(data->AllWaveData.size(), 20u);
  EXPECT_GE(data->AllDifficulty.size(), 5u);
  EXPECT_EQ(data->AllGameDifficultySettings.size(), data->AllDifficulty.size());
  for (const GameDifficultySettings& settings : data->AllGameDifficultySettings)
    EXPECT_EQ(settings.LevelTime.size(), 20u) << settings.DifficultyName;

  // Units are matched by address against this set, so a monster built apart from the catalogue is
  // a stray even if its name is the same.
  const std::set<const MonsterSettings*> monsters(data->AllMonsters.begin(), data->AllMonsters.end());
  std::vector<std::string> strays;
  // Adds one message for each bad unit, so a group with two strays appears twice. The null test
  // comes first because UnitData is read through the pointer. A group with no units adds nothing.
  auto group = [&](const WaveGroupData& g, const std::string& where) {
    for (const WaveUnitData* unit : g.wave_units_data)
      if (!unit || !monsters.count(unit->UnitData)) strays.push_back(where + " " + g.WaveUnitsContents);
  };
  for (size_t i = 0; i < data->AllWaveData.size(); ++i) {
    ASSERT_NE(data->AllWaveData[i], nullptr);
    // Not fatal: an empty wave is reported and the loop after it simply runs zero times. Waves are
    // counted from 1 in messages, so index 0 reads "wave 1".
    EXPECT_FALSE(data->AllWaveData[i]->GroupsData.empty()) << "wave " << i + 1;
    for (const WaveGroupData& g : data->AllWaveData[i]->GroupsData) group(g, "wave " + std::to_string(i + 1));
  }
  // Groups kept outside the per-wave lists go through the same lookup, with a label in place of
  // the wave number.
  for (const WaveGroupData& g : data->GroupsDataInAllWaves) group(g, "all waves");
  for (const WaveGroupData& g : data->HordeGroups) group(g, "horde");
  group(data->EliteGroup, "elite group");
  // The elites are the very monsters of the catalogue, not copies.
  for (const MonsterSettings* elite : items->Elites)
    if (!monsters.count(elite)) strays.push_back("ItemService.Elites");
  EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

// Calls `visit` with every card of the catalogue's five lists.
void ForEachCard(const GameData& data, const std::function<void(const CardBase&)>& visit) {
  // Every pointer is dereferenced without a test, so the lists must hold no null. The visitor gets
  // a CardBase and sees just the fields the five card kinds share.
  for (const auto* card : data.AllCharacter) visit(*card);
  for (const auto* card : data.AllWeapon) visit(*card);
  for (const auto* card : data.AllProp) visit(*card);
  for (const auto* card : data.AllDifficulty) visit(*card);
  for (const auto* card : data.AllLevelUpCards) visit(*card);
}

// Calls `visit` with every JSON object of the shipped templates under the
// folders, and the template it is in.
void ForEachTemplateObject(std::initializer_list<const char*> folders,
                           const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
  // A std::function rather than a plain lambda, because it calls itself by name. An object is
  // visited before its children, and strings, numbers and other scalars end the descent. For {"a":
  // [{"b": 1}]} the visitor is called twice, first with the outer object and then with the inner
  // one.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                            const std::string& file) {
    if (node.is_object()) {
      visit(node, file);
      for (const auto& [key, value] : node.items()) walk(value, file);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value, file);
    }
  };
  // A document that does not load is passed over without a word, so a visitor sees readable ones
  // alone. For Prefabs and Scenes the load test is where such a file shows up.
  for (const char* folder : folders)
    for (const auto& p : FilesUnder(folder, ".json"))
      if (auto doc = engine::Resources::LoadJson(p)) walk(*doc, p);
}

TEST_F(ShippedData, SummonsNameMonstersOfTheCatalogue) {
  const GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  // Summons refer to monsters by Name and not by ID or pointer, so renaming a monster in the
  // catalogue breaks each template that still writes the old name.
  std::set<std::string> names;
  for (const MonsterSettings* monster : data->AllMonsters) names.insert(monster->Name);
  // The summoning field is read from the template documents as written.
  std::vector<std::string> unknown;
  // The key is matched at any depth of the document. is_string() is tested before
  // get<std::string>(), which throws on other JSON types, and dump() can print a value of any type
  // in the message.
  ForEachTemplateObject({"Prefabs"}, [&](const nlohmann::json& node, const std::string& file) {
    for (const auto& [key, value] : node.items())
      if (key == "EnemyToSpawnName" && (!value.is_string() || !names.count(value.get<std::string>())))
        unknown.push_back(file + ": " + value.dump());
  });
  EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

// The raw cells of the shipped text table, by term.
std::map<std::string, std::vector<std::string>> TextCells(std::vector<std::string>& header) {
  // Binary mode keeps line endings as they are in the file on every platform; the carriage return
  // is then removed by hand. If the file cannot be opened the result is empty, which the callers
  // catch with their ASSERT on the rows.
  std::ifstream file(engine::Resources::root() / "Localization" / "Texts.tsv", std::ios::binary);
  std::map<std::string, std::vector<std::string>> rows;
  std::string line;
  bool first = true;
  while (std::getline(file, line)) {
    // Done before the empty test, so that a line holding just a carriage return is skipped as
    // blank too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream split(line);
    std::string cell;
    while (std::getline(split, cell, '\t')) cells.push_back(cell);
    // std::getline gives no last cell when the text ends with the separator: a row of "a", tab,
    // "b", tab splits into two cells. The extra empty cell makes it three, so an empty last column
    // is still present.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    // The first line that is not blank is the header and does not become a row.
    if (first) {
      header = cells;
      first = false;
    } else if (!cells.empty()) {
      // emplace keeps the first row of a repeated term; later ones are dropped here without a
      // report.
      rows.emplace(cells[0], cells);
    }
  }
  return rows;
}

// Accepts flat pairs of braces only. "{0} of {1}" passes; "{{0}}" fails at its second brace, "}{"
// at its first character, and "{0" at the end, where the depth is still 1. Text with no braces
// passes.
bool BracesBalance(const std::string& text) {
  int depth = 0;
  for (char c : text) {
    if (c == '{' && ++depth > 1) return false;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

TEST_F(ShippedData, EveryTermHasEnglishAndChineseWithBalancedPlaceholders) {
  std::vector<std::string> header;
  const auto rows = TextCells(header);
  ASSERT_FALSE(rows.empty());
  // A code that is not in the header gives header.size(), one past the last index, which is what
  // the two ASSERT_LT checks below look for before the index is used.
  const auto column = [&](const std::string& code) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), code) - header.begin());
  };
  const size_t en = column("en"), zh = column("zh-CN");
  ASSERT_LT(en, header.size());
  ASSERT_LT(zh, header.size());
  std::vector<std::string> faults;
  for (const auto& [term, cells] : rows) {
    for (size_t c : {en, zh}) {
      // A row may have fewer cells than the header. A cell past its end is read as empty and so
      // reported as a missing text, not accessed out of range.
      const std::string text = c < cells.size() ? cells[c] : "";
      if (text.empty())
        faults.push_back(term + ": no " + header[c]);
      else if (!BracesBalance(text))
        faults.push_back(term + " (" + header[c] + "): unbalanced braces");
    }
  }
  // Every term the catalogue's cards name is in the table.
  const GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  // A card's ItemName doubles as its term in the table. Cards and effects with an empty term are
  // left alone, so leaving a name out is not a fault here, but naming an unknown term is.
  ForEachCard(*data, [&](const CardBase& card) {
    if (!card.ItemName.empty() && !rows.count(card.ItemName)) faults.push_back(card.ItemName + ": not in the table");
    // An effect's own description term, when it names one, is there too.
    for (const Effect* effect : card.Effects)
      if (effect && !effect->TextKey.empty() && !rows.count(effect->TextKey))
        faults.push_back(card.ItemName + ": effect text " + effect->TextKey + " not in the table");
  });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// A page's caption names its term through a LocalizedText; a Text written with
// a term's key would show the key itself.
TEST_F(ShippedData, EveryCaptionTermIsInTheTableAndNoTextShowsARawKey) {
  std::vector<std::string> header;
  const auto rows = TextCells(header);
  ASSERT_FALSE(rows.empty());
  std::vector<std::string> faults;
  // One pass checks two opposite mistakes: a plain Text holding a key, and a LocalizedText whose
  // key has no row.
  ForEachTemplateObject({"Prefabs", "Scenes"}, [&](const nlohmann::json& node, const std::string& file) {
    const auto type = node.find("type");
    const auto fields = node.find("fields");
    // Visitors get every object of a document, most of which need not be components. Whatever
    // lacks a string "type" and an object "fields" is left here, so the lines below can search the
    // fields freely.
    if (type == node.end() || !type->is_string() || fields == node.end() || !fields->is_object()) return;
    const auto text = fields->find("text");
    // The type has to equal "Text" exactly, so a LocalizedText is not caught by this. Keys are
    // recognised by the prefix "Txt_" alone, whether or not the table knows them.
    if (*type == "Text" && text != fields->end() && text->is_string() && text->get<std::string>().starts_with("Txt_"))
      faults.push_back(file + ": a Text shows the key " + text->get<std::string>());
    const auto term = fields->find("Term");
    // A LocalizedText that writes no Term, or one that is not a string, is not judged. The end
    // test has to stand before the uses of term.
    if (*type == "LocalizedText" && term != fields->end() && term->is_string() && !rows.count(term->get<std::string>()))
      faults.push_back(file + ": " + term->get<std::string>() + " is not in the table");
  });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// A text with inline icons draws them from its material's atlas; without one
// every icon would be its placeholder glyph.
TEST_F(ShippedData, EveryInlineIconTextNamesAMaterialWithTheIconAtlas) {
  std::vector<std::string> faults;
  int texts = 0;
  ForEachTemplateObject({"Prefabs", "Scenes"}, [&](const nlohmann::json& node, const std::string& file) {
    const auto type = node.find("type");
    const auto fields = node.find("fields");
    if (type == node.end() || *type != "EmojiText" || fields == node.end() || !fields->is_object()) return;
    // Counted before the material is looked at, so texts with a faulty material count too.
    ++texts;
    const auto material = fields->find("material");
    // A missing material field, one that is not a string and one that does not load all end as
    // null, and are reported in the same way as a material without the texture.
    const auto loaded = material != fields->end() && material->is_string()
                            ? engine::Material::Load(material->get<std::string>())
                            : nullptr;
    if (!loaded || !loaded->GetTexture("_IconTex"))
      faults.push_back(file + ": an EmojiText's material has no \"_IconTex\"");
  });
  // Without this floor the test would pass if no EmojiText were found at all, for example after
  // the type was renamed in the templates.
  EXPECT_GE(texts, 16) << "the stats panel's rows";
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(ShippedData, NoListOfSoundsInATemplateIsEmpty) {
  // Sound lists are the template fields whose name ends in "Sounds" or "sounds",
  // and the music's tracks.
  std::vector<std::string> empty;
  // Looks in "Singletons" as well, a folder the other template checks leave out.
  ForEachTemplateObject({"Prefabs", "Scenes", "Singletons"}, [&](const nlohmann::json& node, const std::string& file) {
    for (const auto& [key, value] : node.items()) {
      // "HitSounds" and a bare "sounds" match, while "Sound" does not. Six is the length of the
      // suffix itself.
      const bool soundList =
          key.size() >= 6 && (key.ends_with("Sounds") || key.ends_with("sounds") || key == "MusicTracks");
      // Only a list that is written and empty is a fault. A field left out of the template, or
      // holding something other than an array, passes.
      if (soundList && value.is_array() && value.empty()) empty.push_back(file + ": " + key);
    }
  });
  EXPECT_TRUE(empty.empty()) << ::testing::PrintToString(empty);
}

TEST_F(ShippedData, TheMusicHasAtLeastTwoTracksOfTwentyToFortySeconds) {
  const auto doc = engine::Resources::LoadJson("Prefabs/InterfaceSounds");
  ASSERT_NE(doc, nullptr);
  std::vector<std::string> tracks;
  // Searches a single document at any depth, so the test does not depend on which object in the
  // prefab carries the tracks.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      for (const auto& [key, value] : node.items()) {
        // An entry that is not a string is kept as "" instead of being dropped, so it still has to
        // get through the load check below.
        if (key == "MusicTracks" && value.is_array())
          for (const auto& track : value) tracks.push_back(track.is_string() ? track.get<std::string>() : "");
        walk(value);
      }
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  walk(*doc);
  EXPECT_GE(tracks.size(), 2u);
  for (const std::string& path : tracks) {
    SCOPED_TRACE(path);
    auto clip = engine::AudioClip::Load(path);
    ASSERT_NE(clip, nullptr);
    // Both bounds are inclusive: a clip of exactly 20 or 40 seconds passes.
    EXPECT_GE(clip->length(), 20.0f);
    EXPECT_LE(clip->length(), 40.0f);
    // A tune, not silence: its samples move.
    const auto& samples = clip->samples();
    // Fails when the number of zero samples equals the number of samples. One sample other than
    // zero is enough to pass, and a clip with no samples fails because 0 equals 0.
    EXPECT_NE(std::count(samples.begin(), samples.end(), int16_t{0}), static_cast<long>(samples.size()));
  }
}

// Every effect the catalogues' cards carry, by key.
std::set<std::string> CardEffectKeys(const GameData& data) {
  // Takes just the effects that sit directly on a card. Those inside a structure, a starting item
  // or a weapon set are not followed here; the coverage test below does that.
  std::set<std::string> keys;
  ForEachCard(data, [&](const CardBase& card) {
    for (const Effect* effect : card.Effects)
      if (effect) keys.insert(effect->Key);
  });
  return keys;
}

TEST_F(ShippedData, TheCatalogueHoldsARealReleasesWorthOfContent) {
  const GameData* data = GameData::Instance();
  const ItemService* items = ItemService::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(items, nullptr);

  // Six characters, one of them locked until it is earned.
  EXPECT_GE(data->AllCharacter.size(), 6u);
  // Exactly one, not at least one. A false DefaultLockState is what counts as locked, so true
  // means open from the start; WeaponDefaultLock and PropDefaultLock are read the same way further
  // down.
  EXPECT_EQ(std::count_if(data->AllCharacter.begin(), data->AllCharacter.end(),
                          [](const CharacterCard* c) { return !c->DefaultLockState; }),
            1);
  // Every rule a character can bring is some character's.
  std::set<std::string> rules;
  // Gathered from characters alone: a rule carried just by a weapon or an item would not satisfy
  // the list below.
  for (const CharacterCard* c : data->AllCharacter)
    for (const Effect* effect : c->Effects)
      if (effect) rules.insert(effect->Key);
  for (const char* rule :
       {"no_melee_weapons", "no_ranged_weapons", "max_melee_weapons", "hp_shop", "trees", "pacifist"})
    EXPECT_TRUE(rules.count(rule)) << rule;

  // Each tier offers open melee and ranged weapons, six items and eight upgrades.
  for (int tier = 1; tier <= 4; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    int melee = 0, ranged = 0, props = 0, upgrades = 0;
    // The conditional picks which counter to raise. Any attack type other than SHOOT counts as
    // melee, so a new ranged type would need a case here. Locked weapons are in neither count.
    for (const WeaponCard* w : data->AllWeapon)
      if (w->WeaponLevel == tier && w->WeaponDefaultLock) (w->AttackType == AttackType::SHOOT ? ranged : melee)++;
    for (const PropCard* p : data->AllProp)
      if (p->PropLevel == tier && p->PropDefaultLock) ++props;
    // Upgrades are counted by level alone, with no lock flag as for weapons and items.
    for (const LevelUpCard* u : data->AllLevelUpCards)
      if (u->LevelUpCardLevel == tier) ++upgrades;
    EXPECT_GE(melee, 1);
    EXPECT_GE(ranged, 1);
    EXPECT_GE(props, 6);
    EXPECT_GE(upgrades, 8);
  }
  // Asks for more than the loop does: four tiers of six open items make 24. The other eight may be
  // of any tier and may be locked.
  EXPECT_GE(data->AllProp.size(), 32u);

  // Every weapon class a weapon carries has its set of five bonuses.
  for (const WeaponCard* w : data->AllWeapon)
    for (CardType type : w->CardTypes) {
      // The lookup goes from weapon to set, so a class that no weapon carries is not checked. A
      // null set has to end the test because the next line reads through it.
      const SuitCardEffect* set = items->GetSet(type);
      ASSERT_NE(set, nullptr) << w->ItemName;
      EXPECT_EQ(set->SetBonuses.size(), 5u) << w->ItemName;
    }

  // Three elites, hordes, difficulty-only groups, and two bosses for the last wave.
  EXPECT_EQ(items->Elites.size(), 3u);
  EXPECT_GE(data->HordeGroups.size(), 3u);
  int hardOnly = 0;
  for (const WaveData* wave : data->AllWaveData)
    for (const WaveGroupData& g : wave->GroupsData)
      if (g.min_difficulty > 0) ++hardOnly;
  EXPECT_GT(hardOnly, 0);
  // Fatal because back() on an empty vector is undefined; with exactly 20 waves it is wave 20.
  ASSERT_EQ(data->AllWaveData.size(), 20u);
  // The largest boss group, not the sum over groups: one group of two bosses gives 2 and passes,
  // while two groups of one boss each give 1 and fail.
  size_t bosses = 0;
  for (const WaveGroupData& g : data->AllWaveData.back()->GroupsData)
    if (g.is_boss) bosses = std::max(bosses, g.wave_units_data.size());
  EXPECT_GE(bosses, 2u);
  EXPECT_TRUE(CardEffectKeys(*data).count("double_boss"));
}

// The names of the events a controller's state's clip raises.
std::set<std::string> EventsOf(const engine::AnimatorController& controller, const std::string& state) {
  // An unknown state, or one without a clip, gives an empty set, so a caller's count() check fails
  // instead of crashing. Being a set, it says nothing about order or repeats.
  std::set<std::string> names;
  for (const engine::AnimatorState& s : controller.states())
    if (s.name == state && s.clip)
      for (const auto& e : s.clip->events()) names.insert(e.functionName);
  return names;
}

bool HasState(const engine::AnimatorController& controller, const std::string& state) {
  // Looks at the name only; a state without a clip still counts as there.
  const auto& states = controller.states();
  return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
}

TEST_F(ShippedData, AnimationsRaiseTheEventsTheGameWaitsFor) {
  // Enemies: "Idle" and "Die" always; the ones that move and attack "Walk" and
  // "Shoot" too. "Die" ends its burn on its first frame and reports its end on
  // a last frame of no length; "Shoot" raises "StartShoot" then "Shoot".
  for (const std::string& path : FilesUnder("Armatures", ".json")) {
    SCOPED_TRACE(path);
    auto armature = engine::ArmatureData::Load(path);
    ASSERT_NE(armature, nullptr);
    // Points into the armature's own animation list, so the entries are good while the armature of
    // this round is held.
    std::map<std::string, const engine::ArmatureAnimationData*> byName;
    for (const auto& a : armature->animations()) byName[a.name] = &a;
    // Has to come before the lookups with byName[...], which would insert a null pointer for a
    // missing name and then be dereferenced. The checks for "Walk" and "Shoot" below stand where
    // they do for the same reason.
    ASSERT_TRUE(byName.count("Idle"));
    ASSERT_TRUE(byName.count("Die"));
    const auto& die = byName["Die"]->frames;
    // With two frames or more the first and the last are different frames, so the burn's end and
    // the death's end cannot fall on the same one.
    ASSERT_GE(die.size(), 2u);
    EXPECT_NE(std::find(die.front().events.begin(), die.front().events.end(), "DeactivateBurningSpread"),
              die.front().events.end());
    // An exact comparison is meant: the last frame has to be written with a length of zero, not
    // merely a short one.
    EXPECT_EQ(die.back().duration, 0.0f);
    // The event is matched letter by letter in this spelling, here and for the turret below.
    // Changing the spelling in one place breaks the match with the data.
    EXPECT_NE(std::find(die.back().events.begin(), die.back().events.end(), "DeathAniamtionFinished"),
              die.back().events.end());
    // Placed after the "Idle" and "Die" checks, so trees still have to meet those.
    if (path == "Armatures/Tree") continue;  // trees stand still and never attack
    ASSERT_TRUE(byName.count("Walk"));
    ASSERT_TRUE(byName.count("Shoot"));
    std::vector<std::string> shoot;
    // Events are joined in frame order and compared as a whole list, so a swapped order, a repeat
    // or any extra event fails as well as a missing one.
    for (const auto& frame : byName["Shoot"]->frames)
      shoot.insert(shoot.end(), frame.events.begin(), frame.events.end());
    EXPECT_EQ(shoot, (std::vector<std::string>{"StartShoot", "Shoot"}));
  }
  // The explosion says when its damage is over; the player and the structures have their states.
  auto explosion = engine::AnimatorController::Load("Animators/Explosion");
  ASSERT_NE(explosion, nullptr);
  ASSERT_FALSE(explosion->states().empty());
  // Looks at the controller's first state, whatever its name.
  EXPECT_TRUE(EventsOf(*explosion, explosion->states().front().name).count("ShowParticle"));
  auto player = engine::AnimatorController::Load("Animators/Player");
  ASSERT_NE(player, nullptr);
  // Names are compared with their case: the controllers use "idle" where the armatures above use
  // "Idle".
  for (const char* state : {"idle", "Run", "Death"}) EXPECT_TRUE(HasState(*player, state)) << state;
  EXPECT_TRUE(EventsOf(*player, "Run").count("PlayStepSound"));
  auto turret = engine::AnimatorController::Load("Animators/Turret");
  ASSERT_NE(turret, nullptr);
  for (const char* state : {"idle", "Shoot", "Death"}) EXPECT_TRUE(HasState(*turret, state)) << state;
  EXPECT_TRUE(EventsOf(*turret, "Shoot").count("Shoot"));
  EXPECT_TRUE(EventsOf(*turret, "Death").count("DeathAniamtionFinished"));
}

// Coverage: the kinds the code knows are all shipped. Both lists come from the
// code's own tables, so a new kind fails here until some data carries it.

// The class name of every effect kind of the loader's table, by its C++ type.
std::map<std::type_index, std::string> EffectKinds() {
  std::map<std::type_index, std::string> kinds;
  for (const std::string& name : AssetTypes::Names()) {
    // An object is made from each table entry because its C++ type is known only from an instance.
    // typeid on the dereferenced base pointer gives the most derived type, and the dynamic_cast
    // leaves out assets that are not effects.
    std::unique_ptr<DataAsset> asset = AssetTypes::Find(name)->create();
    if (dynamic_cast<const Effect*>(asset.get())) kinds.emplace(std::type_index(typeid(*asset)), name);
  }
  return kinds;
}

TEST_F(ShippedData, EveryEffectKindIsOnSomeCard) {
  const GameData* data = GameData::Instance();
  const ItemService* items = ItemService::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(items, nullptr);
  const auto kinds = EffectKinds();
  // Guards against a hollow pass: with an empty table there would be nothing to miss.
  ASSERT_GT(kinds.size(), 20u);
  std::set<std::string> carried;
  // Effects already visited. It keeps shared ones from being walked again and ends the recursion
  // when effects lead back to each other, as when a starting item's card carries the effect that
  // grants it.
  std::set<const Effect*> seen;
  std::function<void(const Effect*)> reach = [&](const Effect* effect) {
    if (!effect || !seen.insert(effect).second) return;
    // The exact type counts, so an effect of a derived class does not cover its base class. A type
    // that is not in the table is not recorded, but the effects inside it are still followed.
    auto kind = kinds.find(std::type_index(typeid(*effect)));
    if (kind != kinds.end()) carried.insert(kind->second);
    // A structure carries its weapon effects, a starting item its own card's.
    if (auto* structure = dynamic_cast<const StructureEffect*>(effect))
      for (const Effect* inner : structure->Effects) reach(inner);
    if (auto* starting = dynamic_cast<const StartingItemEffect*>(effect); starting && starting->Item)
      for (const Effect* inner : starting->Item->Effects) reach(inner);
  };
  ForEachCard(*data, [&](const CardBase& card) {
    for (const Effect* effect : card.Effects) reach(effect);
  });
  // Weapon sets hang on no card list, so their bonuses are a second starting point for the search.
  for (const SuitCardEffect* set : items->Sets)
    for (const auto& bonus : set->SetBonuses)
      for (const Effect* effect : bonus.Effects) reach(effect);
  std::vector<std::string> missing;
  for (const auto& [type, name] : kinds)
    if (!carried.count(name)) missing.push_back(name);
  // The map is ordered by type_index, whose order the language leaves open and which can change
  // between runs. Sorting by name keeps the failure message stable.
  std::sort(missing.begin(), missing.end());
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The component class names the shipped templates and scenes write.
std::set<std::string> TemplateComponentTypes() {
  std::set<std::string> types;
  ForEachTemplateObject({"Prefabs", "Scenes"}, [&](const nlohmann::json& node, const std::string&) {
    // Reads "type" only from the entries of a "components" array, so objects elsewhere that have a
    // "type" of their own are not taken for components.
    if (auto list = node.find("components"); list != node.end() && list->is_array())
      for (const auto& component : *list)
        if (component.is_object() && component.contains("type") && component["type"].is_string())
          types.insert(component["type"].get<std::string>());
  });
  return types;
}

TEST_F(ShippedData, EveryUnitProjectileAndStructureKindIsInSomeTemplate) {
  // A family's own base class is the shared layer, not a kind of its own.
  struct Family {
    // Used twice: as the registered name to skip and as the heading under which missing kinds are
    // listed.
    const char* base;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    bool (*member)(const engine::Component&);
  };
  const Family families[] = {
      {"MovementBehavior",
       [](const engine::Component& c) { return dynamic_cast<const MovementBehavior*>(&c) != nullptr; }},
      {"AttackBehavior", [](const engine::Component& c) { return dynamic_cast<const AttackBehavior*>(&c) != nullptr; }},
      {"MonsterController",
       [](const engine::Component& c) { return dynamic_cast<const MonsterController*>(&c) != nullptr; }},
      {"Projectile", [](const engine::Component& c) { return dynamic_cast<const Projectile*>(&c) != nullptr; }},
      {"Structure", [](const engine::Component& c) { return dynamic_cast<const Structure*>(&c) != nullptr; }},
  };
  const std::set<std::string> used = TemplateComponentTypes();
  std::map<std::string, std::vector<std::string>> missing;
  // Counts matches of a class with a family, so a class belonging to two families adds two.
  std::size_t kinds = 0;
  for (const std::string& name : engine::TypeRegistry::Names()) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
    // A registered type with no create function cannot be instantiated for the probe and is
    // skipped.
    if (!info || !info->create) continue;
    // Made outside any scene just to ask for its dynamic type, and destroyed at the end of the
    // round.
    std::unique_ptr<engine::Component> probe = info->create();
    for (const Family& family : families) {
      // There is no break after a match, so a class in several families is checked for each. To
      // cover a new family, add a row to the table above.
      if (name == family.base || !family.member(*probe)) continue;
      ++kinds;
      if (!used.count(name)) missing[family.base].push_back(name);
    }
  }
  // Keeps the test from passing when the registry is empty or nearly so, in which case nothing
  // could be reported missing.
  EXPECT_GT(kinds, 30u);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
