/*
 * Loads assets by a path below a root folder, as plain, ordered or typed JSON, XML or text, and
 * checks what the cache does with them. A load hands out a shared pointer to one cached object,
 * and a failed load gives null, logs the file and is remembered too. The root has to be set before
 * loading, which the fixture does; unloading or a reset empties the cache in part or in whole. The
 * last test covers the JSON parser on its own.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/Fixtures.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

const std::string kRoot = TestFixtureDir() + "/resources";

struct Catalogue {
  std::vector<std::string> LevelColors;
  int MaxEnemies = 0;
  std::string Name;
};
// The JSON library finds this function by its argument types. at() and get_to() throw on a missing
// key or a wrong kind, which the typed load has to turn into null and a log line.
void from_json(const nlohmann::json& j, Catalogue& c) {
  j.at("LevelColors").get_to(c.LevelColors);
  j.at("MaxEnemies").get_to(c.MaxEnemies);
  j.at("Name").get_to(c.Name);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(kRoot); }
};

}  // namespace

TEST_F(ResourcesTest, JsonByPathIsLoadedOnceAndShared) {
  auto first = Resources::LoadJson("Singletons/GameData");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["MaxEnemies"], 100);
  // Comparing addresses shows that the second load returns the same object, not an equal copy.
  EXPECT_EQ(Resources::LoadJson("Singletons/GameData").get(), first.get());
  // Kept even when no caller holds it, until unused assets are released.
  const auto* address = first.get();
  // After this the cache is the one remaining owner; the next load must still give the old
  // address.
  first.reset();
  auto again = Resources::LoadJson("Singletons/GameData");
  EXPECT_EQ(again.get(), address);
  again.reset();
  Resources::UnloadUnusedAssets();
  auto held = Resources::LoadJson("Singletons/GameData");
  ASSERT_TRUE(held);
  // Here a caller still holds the asset, so unloading must keep it in the cache. Otherwise a
  // second copy would appear beside the held one.
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::LoadJson("Singletons/GameData").get(), held.get());
}

TEST_F(ResourcesTest, OrderedReaderKeepsDocumentOrder) {
  auto doc = Resources::LoadOrderedJson("AdConfig");
  ASSERT_TRUE(doc);
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc->items()) keys.push_back(key);
  // This is the order of the keys in the file, neither sorted nor reversed.
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));
  // The plain reader sorts; the ordered one is what the ad registry needs.
  auto plain = Resources::LoadJson("AdConfig");
  EXPECT_EQ(plain->begin().key(), "alpha");
}

TEST_F(ResourcesTest, TypedAssetsAreSharedObjects) {
  auto data = Resources::Load<Catalogue>("Singletons/GameData");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Name, "catalogue");
  EXPECT_EQ(data->LevelColors.size(), 2u);
  // Authored assets are shared: a change is seen by every later load.
  data->MaxEnemies = 7;
  EXPECT_EQ(Resources::Load<Catalogue>("Singletons/GameData")->MaxEnemies, 7);

  LogCapture log;
  // The file has content that does not fit Catalogue. The result is null, not a half-filled
  // object.
  EXPECT_FALSE(Resources::Load<Catalogue>("Singletons/Mistyped"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Singletons/Mistyped.json"));
}

TEST_F(ResourcesTest, XmlAndTextAssets) {
  auto xml = Resources::LoadXml("Settings");
  ASSERT_TRUE(xml);
  EXPECT_STREQ(xml->child("PlayerSave").child("LanguageCode").text().get(), "简体中文");

  auto emoji = Resources::LoadText("emoji");
  ASSERT_TRUE(emoji);
  // The mark would take three bytes at the front, so finding the word at position 0 shows that it
  // is gone.
  EXPECT_EQ(emoji->substr(0, 6), "token\t");  // byte-order mark dropped
  auto table = Resources::LoadText("texts/table");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, "a,b\n1,2\n");
  // A text asset can be named with its extension as well as without it.
  EXPECT_TRUE(Resources::LoadText("emoji.txt"));
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsLogTheFileOnceAndGiveNull) {
  struct Case {
    std::function<bool()> load;
    std::string file;
    std::string why;
  };
  // The same broken file appears for both the plain and the ordered reader and is expected to log
  // for each, so failures are remembered per kind of reader. A missing text is named without an
  // extension, since none was given.
  std::vector<Case> cases = {
      {[] { return bool(Resources::LoadJson("Singletons/Nothing")); }, "Singletons/Nothing.json", "missing"},
      {[] { return bool(Resources::LoadJson("Singletons/Broken")); }, "Singletons/Broken.json", "cannot parse"},
      {[] { return bool(Resources::LoadOrderedJson("Singletons/Broken")); }, "Singletons/Broken.json", "cannot parse"},
      {[] { return bool(Resources::LoadXml("Broken")); }, "Broken.xml", "cannot parse"},
      {[] { return bool(Resources::LoadXml("Nothing")); }, "Nothing.xml", "missing"},
      {[] { return bool(Resources::LoadText("nothing")); }, "nothing", "missing"},
      {[] { return bool(Resources::Load<Catalogue>("Singletons/Absent")); }, "Singletons/Absent.json", "missing"},
  };
  for (auto& c : cases) {
    // A new capture per case makes the count cover just its own two loads.
    LogCapture log;
    EXPECT_FALSE(c.load()) << c.file;
    EXPECT_FALSE(c.load()) << c.file;
    ASSERT_EQ(log.Lines().size(), 1u) << c.file;  // a failed load is remembered, logged once
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(kRoot + "/" + c.file), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(c.why), std::string::npos) << log.Lines()[0].text;
  }
}

TEST_F(ResourcesTest, RootDefaultsToTheDataFolderAndResets) {
  EXPECT_EQ(Resources::root(), kRoot);
  EXPECT_EQ(Resources::FileFor("Singletons/GameData", ".json"), kRoot + "/Singletons/GameData.json");
  // Holding the old object keeps its address in use, so the object loaded after the reset cannot
  // land on the same one and spoil the comparison.
  auto held = Resources::LoadJson("Singletons/GameData");
  engine::ResetForTests();
  EXPECT_EQ(Resources::root(), Resources::DefaultRoot());
  Resources::SetRoot(kRoot);
  EXPECT_NE(Resources::LoadJson("Singletons/GameData").get(), held.get());  // cache was emptied
}

TEST(Json, ParseNeverThrowsAndNamesTheSource) {
  LogCapture log;
  // A cut-off text gives a null result and not an exception; the second argument is the name used
  // in the log.
  EXPECT_FALSE(engine::Json::Parse("{\"a\": ", "remote configuration"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "remote configuration"));
  auto ordered = engine::Json::ParseOrdered(R"({"b": 1, "a": 2})", "x");
  ASSERT_TRUE(ordered);
  EXPECT_EQ(ordered->begin().key(), "b");
  EXPECT_EQ((*engine::Json::Parse("[1]", "y"))[0], 1);
}
