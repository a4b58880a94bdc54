/*
 * Loads template documents that name other templates and checks the object trees built from them.
 * Limb carries one plain value and two kinds of reference, so the tests can tell whether overrides
 * were applied and whether each copy refers to its own objects. The fixture points Resources at
 * the test documents and names the layers they use, which must happen before a load. Later tests
 * cover variants, templates that include themselves and faulty entries, using LogCapture to check
 * both the messages and the absence of extra ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/Fixtures.h"

namespace enginetest {
namespace {
using namespace engine;

// Registered below with all three fields, so a document can set them by name. `grip` refers to an
// object and `partner` to a component, which need different lookups when a path is resolved.
class Limb : public Component {
 public:
  int strength = 0;
  Ref<GameObject> grip;
  Ref<Limb> partner;
};
ARENA_REGISTER_TYPE(Limb, ARENA_FIELD(strength), ARENA_FIELD(grip), ARENA_FIELD(partner));

class NestedTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(TestFixtureDir() + "/assets/templates");
    // Layers 3 and 4 get names and the rest stay empty, so any other layer name in a document is
    // unknown.
    std::array<std::string, Layers::kCount> names;
    names[3] = "Hands";
    names[4] = "Claws";
    Layers::SetNames(names);
  }
  static GameObject* Child(GameObject* go, const char* path) {
    // The path is relative to `go` and does not include its name. A missing object gives null,
    // which the tests also use to prove that something was not built.
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static Limb* LimbAt(GameObject* go, const char* path) {
    GameObject* child = Child(go, path);
    // Null means either that the path leads nowhere or that the object there has no Limb.
    return child ? child->GetComponent<Limb>() : nullptr;
  }
  static int ErrorsContaining(const LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.Lines())
      n += line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(NestedTemplates, ChildEntriesCopyTheNamedTemplateWithTheirOverrides) {
  LogCapture log;
  // The capture above is opened before the load, so the last check of this test covers every line
  // logged while the document was read.
  auto creature = Template::Load("Creature");
  ASSERT_NE(creature, nullptr);
  GameObject* root = creature->root();
  Limb* left = LimbAt(root, "Left");
  Limb* right = LimbAt(root, "Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->strength, 2);   // as the arm says
  EXPECT_EQ(right->strength, 7);  // overridden
  EXPECT_EQ(Child(root, "Right")->transform()->localPosition().x, 5.0f);
  // Both hands come from an arm, yet they end on layers 3 and 4, so an override for one copy does
  // not leak into the other.
  EXPECT_EQ(Child(root, "Left/Hand")->layer(), 3);
  EXPECT_EQ(Child(root, "Right/Hand")->layer(), 4);
  // Each arm's own reference points at its own hand; the outer document's
  // references (and an override's) resolve from the outer root.
  EXPECT_EQ(left->grip.get(), Child(root, "Left/Hand"));
  EXPECT_EQ(right->grip.get(), Child(root, "Right/Hand"));
  // The references form a chain: root to the right arm, right arm to the left, and left arm to
  // nothing. The last check guards against an override reaching the wrong arm.
  EXPECT_EQ(root->GetComponent<Limb>()->partner.get(), right);
  EXPECT_EQ(right->partner.get(), left);
  EXPECT_EQ(left->partner.get(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NestedTemplates, CopiesOfANestedTemplatePointIntoThemselves) {
  auto creature = Template::Load("Creature");
  ASSERT_NE(creature, nullptr);
  // Instantiating a tree must redirect the references inside it to the new objects. If they were
  // copied as they are, the arms of both copies would hold the hands of the template.
  GameObject* a = Instantiate(creature->root());
  GameObject* b = Instantiate(creature->root());
  for (GameObject* copy : {a, b}) {
    EXPECT_EQ(LimbAt(copy, "Left")->grip.get(), Child(copy, "Left/Hand"));
    EXPECT_EQ(LimbAt(copy, "Right")->partner.get(), LimbAt(copy, "Left"));
    EXPECT_EQ(copy->GetComponent<Limb>()->partner.get(), LimbAt(copy, "Right"));
    EXPECT_EQ(LimbAt(copy, "Right")->strength, 7);
  }
  // Two copies of one template share no objects, and the next check shows that a copy shares none
  // with the template either.
  EXPECT_NE(Child(a, "Left/Hand"), Child(b, "Left/Hand"));
  EXPECT_NE(LimbAt(a, "Left")->grip.get(), LimbAt(creature->root(), "Left")->grip.get());
}

TEST_F(NestedTemplates, ARootEntryNamingATemplateIsAVariantOfIt) {
  LogCapture log;
  auto big = Template::Load("BigCreature");
  // Loaded as well so that the template the variant builds on can be examined for unwanted
  // changes.
  auto plain = Template::Load("Creature");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(plain, nullptr);
  GameObject* root = big->root();
  // The variant's root takes its own name and scale, while the children and references come from
  // the template it names.
  EXPECT_EQ(root->name(), "BigCreature");
  EXPECT_EQ(root->transform()->localScale().x, 2.0f);
  // Two copied arms and one added tail make three. The check is fatal because GetChild(2) depends
  // on it.
  ASSERT_EQ(root->transform()->childCount(), 3);
  EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "Tail");  // added after the copied ones
  // An override in the variant switches this hand off; the same hand in the plain template must
  // stay on.
  EXPECT_FALSE(Child(root, "Left/Hand")->activeSelf());
  EXPECT_EQ(root->GetComponent<Limb>()->partner.get(), LimbAt(root, "Right"));
  // The template it copies is a separate tree, untouched.
  EXPECT_TRUE(Child(plain->root(), "Left/Hand")->activeSelf());
  EXPECT_NE(Child(plain->root(), "Left/Hand"), Child(root, "Left/Hand"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NestedTemplates, ATemplateThatIncludesItselfIsCutWhereTheCycleClosesWithOneLine) {
  // One self-including document: where the cycle is reported, which objects must still exist, and
  // which path must not.
  struct Case {
    const char* path;
    const char* closingFile;  // the document whose entry closes the cycle
    const char* closingField;
    std::vector<const char*> kept;  // objects built all the same
    const char* gone;               // where the cycle was cut: no deeper copy
  };
  // Loading Loop/A leads to Loop/B, whose second child entry closes the cycle. B/Again is kept as
  // an object, but nothing is copied beneath it, so B/Again/B does not exist. Loop/Self closes its
  // cycle in its own first child.
  const std::vector<Case> cases = {
      {"Loop/A", "Loop/B", "children[1].template", {"B", "B/Keep", "B/Again"}, "B/Again/B"},
      {"Loop/Self", "Loop/Self", "children[0].template", {"Inner"}, "Inner/Inner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    auto t = Template::Load(c.path);
    // A cycle does not make the load fail; the tree is returned with the closing entry cut.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ErrorsContaining(log, "includes itself"), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, std::string("Template '") + c.closingFile + "': field '" + c.closingField + "'"));
    for (const char* kept : c.kept) EXPECT_NE(Child(t->root(), kept), nullptr) << kept;
    EXPECT_EQ(Child(t->root(), c.gone), nullptr);
    // Together with the error count above, this shows that the cycle causes no follow-up errors or
    // warnings.
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST_F(NestedTemplates, BadEntriesAreLoggedNamingFileAndFieldAndTheRestIsBuilt) {
  LogCapture log;
  auto t = Template::Load("Faults");
  ASSERT_NE(t, nullptr);
  // One document holds all these faults, so finding every line also proves that loading goes on
  // after each of them. The field paths use indexes from 0, so 'children[3].overrides[1]' is the
  // second override of the fourth child.
  const std::vector<std::string> expected = {
      "Template 'Faults': field 'children[0].template' is not a template path",
      "Template 'Faults': field 'children[1].template': no template 'Parts/Nowhere'",
      "Broken.json",  // the store names the file that does not parse
      "Template 'Faults': field 'children[3].overrides[0].path': no object 'Finger'",
      "Template 'Faults': field 'children[3].overrides[1].component': unknown component type 'NoSuchType'",
      "Template 'Faults': field 'children[3].overrides[2].component': 'Hand' has no 'Limb'",
      "Template 'Faults': field 'children[4].layer': unknown layer 'Nobody'",
      "Template 'Faults': field 'children[5].layer' is neither a layer number nor a layer name",
  };
  // Exactly one error for each fault: neither lost nor repeated.
  for (const auto& line : expected) EXPECT_EQ(ErrorsContaining(log, line), 1) << line;
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Template 'Faults': field 'Limb.strength' has a value of the wrong kind"));
  // Entries whose copy failed stay plain objects; the good arm keeps its values.
  for (const char* name : {"NotAPath", "Missing", "Unreadable", "Odd", "Wrong"})
    EXPECT_NE(Child(t->root(), name), nullptr) << name;
  // The override of the wrong kind is dropped with a warning, which leaves the arm's own value of
  // 2.
  EXPECT_EQ(LimbAt(t->root(), "Arm")->strength, 2);
  EXPECT_EQ(Child(t->root(), "Odd")->layer(), 0);
}

}  // namespace
}  // namespace enginetest
