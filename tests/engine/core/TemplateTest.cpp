/*
 * Builds templates in code and from documents, instantiates them and checks what a copy shares
 * with its source and what it gets anew. A template is an object tree that runs no hooks and is
 * not found by searches; Instantiate makes a live copy and wakes it. Refs to something inside the
 * tree are redirected to its counterpart in the copy, while refs to outside objects and shared
 * assets stay as they are. Loading answers a document it cannot use with null and a log line, but
 * a single bad field costs just that field.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "support/Fixtures.h"

namespace enginetest {
namespace {
using namespace engine;

struct Sprite {
  std::string file;
};

class Gunner : public Component {
 public:
  int damage = 0;
  float rate = 0;
  std::string label;
  bool armed = false;
  Ref<GameObject> muzzle;
  Ref<Gunner> body;
  Ref<GameObject> outside;               // an object outside the template
  std::shared_ptr<const Sprite> sprite;  // an asset
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};
// Registration decides what a document can set by name. The fields outside and sprite are not
// listed and still arrive in copies, so Instantiate does not depend on this list.
ARENA_REGISTER_TYPE(Gunner, ARENA_FIELD(damage), ARENA_FIELD(rate), ARENA_FIELD(label), ARENA_FIELD(armed),
                    ARENA_FIELD(muzzle), ARENA_FIELD(body));

TEST(Templates, CopiesPointInsideThemselvesAndShareAssets) {
  GameObject* world = GameObject::Create("World");
  GameObject* proto = GameObject::CreateTemplate("Enemy");
  // Giving it a parent inside the template makes the eye part of the template, and so part of each
  // copy.
  GameObject* eye = GameObject::Create("Eye", proto->transform());
  auto* g = proto->AddComponent<Gunner>();
  g->muzzle = eye;
  g->body = g;
  g->outside = world;
  g->sprite = std::make_shared<Sprite>(Sprite{"enemy.png"});
  g->damage = 3;
  EXPECT_EQ(g->awakeCount, 0);  // templates never run hooks
  EXPECT_FALSE(proto->activeInHierarchy());
  EXPECT_EQ(FindObjectOfType<Gunner>(), nullptr);

  // Passing a component copies its whole object and returns the matching component of the copy.
  Gunner* a = Instantiate(g, Vector3{5, 0, 0}, 0.0f);
  Gunner* b = Instantiate(g);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, g);
  // The template's own count stays 0, so 1 means that Awake ran exactly once on the copy.
  EXPECT_EQ(a->awakeCount, 1);
  EXPECT_EQ(a->damage, 3);
  EXPECT_EQ(a->muzzle.get(), a->transform()->Find("Eye")->gameObject());
  EXPECT_NE(a->muzzle.get(), eye);
  EXPECT_NE(a->muzzle.get(), b->muzzle.get());
  EXPECT_EQ(a->body.get(), a);
  EXPECT_EQ(a->outside.get(), world);
  EXPECT_EQ(a->sprite.get(), g->sprite.get());
  EXPECT_EQ(a->transform()->position().x, 5.0f);
  EXPECT_EQ(g->muzzle.get(), eye);  // the template is untouched
  // Copy of a live copy works the same way.
  GameObject* c = Instantiate(a->gameObject(), a->transform());
  EXPECT_EQ(c->GetComponent<Gunner>()->muzzle.get(), c->transform()->Find("Eye")->gameObject());
  EXPECT_EQ(c->transform()->parent(), a->transform());
}

TEST(Templates, LoadFromDocumentWithFieldsReferencesAndHierarchy) {
  LogCapture log;
  auto turret = Template::LoadFile(TestFixtureDir() + "/templates/Turret.json");
  ASSERT_NE(turret, nullptr);
  // The unknown component and the unknown field cost a log line each, and the rest of the document
  // is still loaded.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no field 'bogus'"));

  GameObject* copy = Instantiate(turret->root());
  ASSERT_NE(copy, nullptr);
  auto* g = copy->GetComponent<Gunner>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->damage, 12);
  EXPECT_FLOAT_EQ(g->rate, 0.5f);
  EXPECT_EQ(g->label, "basic");
  EXPECT_TRUE(g->armed);
  EXPECT_EQ(copy->layer(), 9);
  EXPECT_TRUE(copy->CompareTag("Structure"));
  Transform* muzzle = copy->transform()->Find("Barrel/Muzzle");
  ASSERT_NE(muzzle, nullptr);
  // The document names an object deeper in the tree, and the ref has to follow it into the copy,
  // even though that object is inactive.
  EXPECT_EQ(g->muzzle.get(), muzzle->gameObject());
  EXPECT_EQ(g->body.get(), g);
  EXPECT_FALSE(muzzle->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(copy->transform()->Find("Barrel")->localEulerZ(), 90.0f);
  EXPECT_TRUE(copy->transform()->Find("Barrel")->localMirrored());
  // Barrel turned a quarter and mirrored: local (0, 3) lands at (3, 0) from the root.
  EXPECT_NEAR(muzzle->position().x, 1 + 3.0f, 1e-5f);
  EXPECT_NEAR(muzzle->position().y, 2.0f, 1e-5f);
}

TEST(Templates, BadDocumentsAreLoggedAndGiveNothing) {
  LogCapture log;
  EXPECT_EQ(Template::LoadFile(TestFixtureDir() + "/templates/Broken.json"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json' could not be read"));
  EXPECT_EQ(Template::LoadFile(TestFixtureDir() + "/templates/Missing.json"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.json' could not be opened"));
  // A top level that is not an object leaves nothing to build from, unlike the wrong field kind
  // below, which still gives a template.
  EXPECT_EQ(Template::FromJson(nlohmann::json::array(), "inline"), nullptr);
  // The cast gives the null pointer a type, so that the overload for objects is the one called.
  EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
  auto wrongKind = Template::FromJson(
      nlohmann::json::parse(R"({"name":"X","components":[{"type":"Gunner","fields":{"damage":"lots"}}]})"), "inline");
  ASSERT_NE(wrongKind, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Gunner.damage' has a value of the wrong kind"));
  EXPECT_EQ(wrongKind->GetComponent<Gunner>()->damage, 0);
  // A number beyond the field's range clamps instead of wrapping.
  auto huge = Template::FromJson(
      nlohmann::json::parse(R"({"name":"X","components":[{"type":"Gunner","fields":{"damage":1e30,"rate":-1e300}}]})"),
      "inline");
  ASSERT_NE(huge, nullptr);
  // 1e30 does not fit an int, and a plain conversion would be undefined behaviour. In the same way
  // -1e300 is beyond float and has to end at the lowest finite value, not at minus infinity.
  EXPECT_EQ(huge->GetComponent<Gunner>()->damage, std::numeric_limits<int>::max());
  EXPECT_EQ(huge->GetComponent<Gunner>()->rate, std::numeric_limits<float>::lowest());
}

TEST(Templates, UncopyableComponentIsLeftOutWithALogLine) {
  struct Unique : Component {
    // A unique_ptr member deletes the copy constructor, which is what makes this component
    // uncopyable.
    std::unique_ptr<int> owned;
  };
  GameObject* proto = GameObject::CreateTemplate("P");
  proto->AddComponent<Unique>();
  proto->AddComponent<Probe>();
  LogCapture log;
  GameObject* copy = Instantiate(proto);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be copied"));
  EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
  EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
}

}  // namespace
}  // namespace enginetest

#include "engine/io/Resources.h"

namespace enginetest {
namespace {
using namespace engine;

TEST(Templates, LoadedFromTheResourceStoreOnceAndKept) {
  Resources::SetRoot(TestFixtureDir() + "/templates");
  LogCapture log;
  auto a = Template::Load("Turret");
  auto b = Template::Load("Turret");
  ASSERT_NE(a, nullptr);
  // Compares the pointers, so the second load must return the very same template and not an equal
  // one.
  EXPECT_EQ(a, b);
  EXPECT_NE(Instantiate(a->root())->GetComponent<Gunner>(), nullptr);
  EXPECT_EQ(Template::Load("Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nothing"));
}

}  // namespace
}  // namespace enginetest
