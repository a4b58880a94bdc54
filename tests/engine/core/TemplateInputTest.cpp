/*
 * Feeds template documents with wrong kinds, throwing field readers and too much nesting to the
 * loader, and checks that it logs the field at fault and still returns a usable template. A bad
 * value is treated as if the key were missing, so its default stays and its neighbours are read as
 * usual. Nesting is limited to 64 levels, whether it comes from children within one document or
 * from files that copy each other. The chain tests write their files to a temporary folder, which
 * must be made the resource root before Template::Load is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/Fixtures.h"

namespace enginetest {
namespace {
using namespace engine;
using nlohmann::json;

// A game type whose own field reader trusts the kind of what it is given.
struct Trusting {
  // A marker that no document here contains, so a test can tell that the reader never wrote the
  // field.
  std::string text = "unset";
};
bool ReadTemplateField(const json& j, Trusting& out) {
  // For a value that is not a string, get throws before the assignment, so out keeps its old text.
  // The loader has to catch that exception.
  out.text = j.at("text").get<std::string>();
  return true;
}

class Bolt : public Component {
 public:
  int size = 0;
  Trusting note;
};
ARENA_REGISTER_TYPE(Bolt, ARENA_FIELD(size), ARENA_FIELD(note));

int ErrorsContaining(const LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const auto& line : log.Lines())
    n += line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos;
  return n;
}

// Levels of objects from the root down the first child.
int Depth(const GameObject* go) {
  int depth = 0;
  // A lone root gives 1. Siblings are not looked at, so the result is the full depth only for
  // chains with one child per level.
  for (const Transform* t = go->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr) ++depth;
  return depth;
}

TEST(TemplateInput, AKeyOfTheWrongKindIsLoggedWithItsFieldAndReadAsAbsent) {
  struct Case {
    const char* document;
    const char* field;
  };
  // The second string is the path the error must name, with dots between keys and indexes from
  // zero. The layer cases cover a number that is too large, a negative one, and the largest
  // unsigned 64-bit value, which would turn into -1 in a signed conversion.
  const Case cases[] = {
      {R"({"name": 5})", "name"},
      {R"({"name": "R", "active": "yes"})", "active"},
      {R"({"name": "R", "tag": 3})", "tag"},
      {R"({"name": "R", "layer": 99})", "layer"},
      {R"({"name": "R", "layer": -1})", "layer"},
      {R"({"name": "R", "layer": 18446744073709551615})", "layer"},
      {R"({"name": "R", "position": "here"})", "position"},
      {R"({"name": "R", "scale": [1, "2"]})", "scale"},
      {R"({"name": "R", "eulerZ": "90"})", "eulerZ"},
      {R"({"name": "R", "mirrored": 1})", "mirrored"},
      {R"({"name": "R", "components": {"type": "Bolt"}})", "components"},
      {R"({"name": "R", "components": [{"type": 7}]})", "components[0].type"},
      {R"({"name": "R", "components": [{"type": ["Bolt"]}]})", "components[0].type"},
      {R"({"name": "R", "components": [{"type": "Bolt", "enabled": "no"}]})", "components[0].enabled"},
      {R"({"name": "R", "components": [{"type": "Bolt", "fields": [1]}]})", "components[0].fields"},
      {R"({"name": "R", "children": 5})", "children"},
      {R"({"name": "R", "children": [3]})", "children[0]"},
      {R"({"name": "R", "children": [{"name": {"a": 1}}]})", "children[0].name"},
      {R"({"name": "R", "children": [{"name": "C", "components": [{"type": false}]}]})",
       "children[0].components[0].type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    LogCapture log;
    std::shared_ptr<Template> t;
    ASSERT_NO_THROW(t = Template::FromJson(json::parse(c.document), "Prefabs/Odd"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ErrorsContaining(log, "Template 'Prefabs/Odd': field '" + std::string(c.field) + "'"), 1);
    // Counts lines of all levels, so one wrong value must not set off a second complaint.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(Instantiate(t->root()), nullptr);
  }
}

TEST(TemplateInput, WrongKeysLeaveTheDefaults) {
  LogCapture log;
  auto t = Template::FromJson(json::parse(R"({"name": 5, "layer": 40, "position": [1, "x"], "scale": "big",
      "components": [{"type": 7}, {"type": "Bolt", "enabled": "no", "fields": {"size": 3}}],
      "children": [{"name": ["a"], "active": 0}]})"),
                              "Prefabs/Odd");
  ASSERT_NE(t, nullptr);
  GameObject* root = t->root();
  EXPECT_EQ(root->name(), "GameObject");
  EXPECT_EQ(root->layer(), 0);
  // The document gives [1, "x"]. A vector with one bad element is dropped whole, so the good 1 is
  // not kept.
  EXPECT_EQ(root->transform()->localPosition().x, 0.0f);
  EXPECT_EQ(root->transform()->localScale().x, 1.0f);
  ASSERT_EQ(root->components().size(), 2u);  // the transform and the one good entry
  Bolt* bolt = root->GetComponent<Bolt>();
  ASSERT_NE(bolt, nullptr);
  EXPECT_TRUE(bolt->enabled());
  // The wrong "enabled" in the same entry does not keep its fields from being read.
  EXPECT_EQ(bolt->size, 3);
  ASSERT_EQ(root->transform()->childCount(), 1);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "GameObject");
  // The number 0 is not a boolean, so it does not switch the object off.
  EXPECT_TRUE(root->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST(TemplateInput, AFileOfWrongKindsLoadsWithALinePerField) {
  LogCapture log;
  std::shared_ptr<Template> t;
  ASSERT_NO_THROW(t = Template::LoadFile(TestFixtureDir() + "/templates/WrongKinds.json"));
  ASSERT_NE(t, nullptr);
  // Each path must be reported exactly once, and the streamed name tells which one failed.
  for (const char* field : {"name", "layer", "components[0].type", "children[0].name", "children[0].active",
                            "children[0].components[0].type", "children[1]"})
    EXPECT_EQ(ErrorsContaining(log, "WrongKinds.json': field '" + std::string(field) + "'"), 1) << field;
  EXPECT_EQ(t->GetComponent<Bolt>()->size, 4);
  // The second child entry is not an object and adds no child, not even an empty one.
  EXPECT_EQ(t->root()->transform()->childCount(), 1);
}

TEST(TemplateInput, AFieldReaderThatThrowsIsLoggedWithItsFieldAndTheRestIsSet) {
  LogCapture log;
  std::shared_ptr<Template> t;
  ASSERT_NO_THROW(t = Template::FromJson(json::parse(R"({"name": "R", "components": [{"type": "Bolt",
                          "fields": {"note": {"text": 4}, "size": 2}}]})"),
                                         "Prefabs/Odd"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(ErrorsContaining(log, "Template 'Prefabs/Odd': field 'Bolt.note' could not be read"), 1);
  EXPECT_EQ(t->GetComponent<Bolt>()->note.text, "unset");
  EXPECT_EQ(t->GetComponent<Bolt>()->size, 2);
}

// Far deeper than the stack would take one frame set per level.
json DeepChildren(int levels) {
  json node = {{"name", "Leaf"}};
  // Builds from the leaf outwards in a loop and moves each node into its parent, so neither
  // recursion nor a copy of the growing subtree is needed. The result has levels + 1 objects, the
  // leaf included.
  for (int i = 0; i < levels; ++i) node = json{{"name", "Level"}, {"children", json::array({std::move(node)})}};
  return node;
}

TEST(TemplateInput, ChildrenDeeperThanTheBoundAreCutWithOneLine) {
  for (int levels : {63, 64, 200, 100000}) {
    SCOPED_TRACE(levels);
    LogCapture log;
    auto t = Template::FromJson(DeepChildren(levels), "Prefabs/Deep");
    ASSERT_NE(t, nullptr);
    // The leaf counts too: 63 levels make 64 objects and just fit, 64 make 65 and lose the last.
    const bool cut = levels + 1 > 64;
    EXPECT_EQ(Depth(t->root()), cut ? 64 : levels + 1);
    EXPECT_EQ(ErrorsContaining(log, "deeper than 64 levels"), cut ? 1 : 0);
    if (cut) {
      std::string field = "Template 'Prefabs/Deep': field '";
      // Sixty-four steps down from the root lead to the 65th object, the first one left out, and
      // that is the path the error names.
      for (int i = 0; i < 64; ++i) field += i ? ".children[0]" : "children[0]";
      EXPECT_EQ(ErrorsContaining(log, field + "'"), 1);
    }
    GameObject* copy = Instantiate(t->root());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Depth(copy), Depth(t->root()));
  }
}

class NestedChain : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the fixture's address keep the folders of different runs and tests apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("template_chain_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
    Resources::SetRoot(dir_.string());
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }
  // <folder>/L0 ... L<n-1>, each copying the next: as its one child, or
  // (atRoot) as the variant its root is, where no entry has a parent.
  void WriteChain(int n, const std::string& folder = "Chain", bool atRoot = false) {
    std::filesystem::create_directories(dir_ / folder);
    for (int i = 0; i < n; ++i) {
      json doc = {{"name", "L" + std::to_string(i)}};
      const std::string next = folder + "/L" + std::to_string(i + 1);
      if (i + 1 < n && atRoot) doc["template"] = next;
      // The inner braces make the object with its one key and the outer ones the list of elements.
      // With one pair fewer the entry would become an array of two strings.
      if (i + 1 < n && !atRoot) doc["children"] = json::array({{{"template", next}}});
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything loads it.
      std::ofstream(dir_ / folder / ("L" + std::to_string(i) + ".json")) << doc.dump();
    }
  }
  std::filesystem::path dir_;
};

TEST_F(NestedChain, ChainsPastTheBoundAreCutWithOneLineNamingTheFile) {
  struct Case {
    const char* folder;
    bool atRoot;
    int files;
    const char* cutLine;
    int depth;
  };
  // In the child chain the root of L<k> is level 2k + 1 and its child entry level 2k + 2. The
  // entry in L31 is level 64 and stays as a plain object, while the root of L32 would be level 65
  // and is cut. That leaves 32 named objects and the plain one, 33 in all. In the root chain a
  // file takes one level, so L63 is the 64th and its own "template" key is not followed.
  const Case cases[] = {
      // Each file is a child entry and the root of its copy: two of the 64.
      {"Chain", false, 200, "Template 'Chain/L32': field '(root)'", 33},
      // Variants of variants make one object; the 64th stays a plain one.
      {"Root", true, 5000, "Template 'Root/L63'", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    WriteChain(c.files, c.folder, c.atRoot);
    LogCapture log;
    auto t = Template::Load(std::string(c.folder) + "/L0");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ErrorsContaining(log, "deeper than 64 levels"), 1);
    EXPECT_EQ(ErrorsContaining(log, c.cutLine), 1);
    EXPECT_EQ(ErrorsContaining(log, "a copy made for '" + std::string(c.folder) + "/L0'"), 1);
    // Every file in the chain has a name of its own, so this also shows that a variant's name wins
    // over the one it copies.
    EXPECT_EQ(t->root()->name(), "L0");
    EXPECT_EQ(Depth(t->root()), c.depth);
    EXPECT_NE(Instantiate(t->root()), nullptr);
  }
}

TEST_F(NestedChain, AShortChainIsBuiltWhole) {
  WriteChain(20);
  LogCapture log;
  auto t = Template::Load("Chain/L0");
  ASSERT_NE(t, nullptr);
  // A child entry and the root it copies end up as one object, so 20 files give 20 levels. They
  // use 39 of the 64 allowed, hence the empty log.
  EXPECT_EQ(Depth(t->root()), 20);
  EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
}  // namespace enginetest
