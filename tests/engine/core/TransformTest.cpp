/*
 * Builds small trees of game objects and checks that poses set through a Transform read back
 * rightly in local and in world terms. Setters take local or world values, and the getters compose
 * a child's own pose with its parent's, so the expected numbers follow from the parent's position,
 * angle, scale and mirror flag. Later tests cover what rests on that hierarchy: a change mark that
 * rises with the object's own changes and its parent's, and the transform that components hand
 * out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
using namespace engine;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, RotationReadsBackInZeroTo360) {
  // Angles wrap into a range that holds 0 but not 360: -90 + 360 = 270, 725 - 2 x 360 = 5, and 360
  // itself reads 0.
  struct Case {
    float set, read;
  } cases[] = {{0, 0}, {-90, 270}, {360, 0}, {725, 5}, {-360, 0}, {359.5f, 359.5f}, {-0.0f, 0}};
  Transform* t = GameObject::Create("T")->transform();
  for (auto c : cases) {
    t->SetLocalEulerZ(c.set);
    EXPECT_FLOAT_EQ(t->localEulerZ(), c.read) << c.set;
    EXPECT_FLOAT_EQ(t->rotation(), c.read) << c.set;
  }
}

TEST(Transform, ChildPoseComposesWithParentAndPointsMapBothWays) {
  Transform* parent = GameObject::Create("P")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetLocalEulerZ(90);
  parent->SetLocalScale({2, 2, 1});
  Transform* child = GameObject::Create("C", parent)->transform();
  child->SetLocalPosition({1, 0, 5});
  child->SetLocalEulerZ(30);
  // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds (10, 0). Depth
  // passes through unscaled, as the z scale is 1.
  ExpectNear(child->position(), {10, 2, 5});
  EXPECT_FLOAT_EQ(child->rotation(), 120);
  ExpectNear(parent->TransformPoint({1, 1, 0}), {8, 2, 0});
  ExpectNear(parent->InverseTransformPoint({8, 2, 0}), {1, 1, 0});
  ExpectNear(child->lossyScale(), {2, 2, 1});
  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  // The world setter has to undo the parent: (0, 0) - (10, 0) = (-10, 0), turned back by 90
  // degrees is (0, 10), halved is (0, 5).
  ExpectNear(child->localPosition(), {0, 5, 0});
}

TEST(Transform, MirrorFlipsTheSubtreeHorizontally) {
  Transform* root = GameObject::Create("R")->transform();
  Transform* gun = GameObject::Create("Gun", root)->transform();
  gun->SetLocalPosition({2, 1, 0});
  gun->SetLocalEulerZ(30);
  root->SetLocalMirrored(true);
  ExpectNear(gun->position(), {-2, 1, 0});
  EXPECT_TRUE(gun->mirrored());
  EXPECT_FLOAT_EQ(gun->rotation(), 30);
  // Unmirrored, the right axis at 30 degrees is (0.866, 0.5). The mirror negates its x while
  // rotation() still reads 30, so an angle alone does not tell which way an object faces.
  ExpectNear(gun->right(), {-0.8660254f, 0.5f, 0});
  // World rotation set under a mirrored parent reads back the same.
  gun->SetRotation(200, false);
  EXPECT_NEAR(gun->rotation(), 200, 1e-4);
  EXPECT_FALSE(gun->mirrored());
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalPose) {
  Transform* a = GameObject::Create("A")->transform();
  a->SetPosition({5, 5, 0});
  a->SetLocalEulerZ(90);
  Transform* b = GameObject::Create("B")->transform();
  b->SetPosition({6, 5, 0});
  b->SetLocalEulerZ(100);
  b->SetParent(a);
  ExpectNear(b->position(), {6, 5, 0});
  EXPECT_NEAR(b->rotation(), 100, 1e-4);
  // The world offset (6, 5) - (5, 5) = (1, 0), turned back by a's 90 degrees, is (0, -1).
  ExpectNear(b->localPosition(), {0, -1, 0});
  Transform* c = GameObject::Create("C")->transform();
  c->SetPosition({1, 0, 0});
  c->SetParent(a, false);
  ExpectNear(c->localPosition(), {1, 0, 0});
  // With false the local (1, 0) is kept and the world position moves: turned by 90 degrees it is
  // (0, 1), plus (5, 5) gives (5, 6).
  ExpectNear(c->position(), {5, 6, 0});
  EXPECT_EQ(a->childCount(), 2);
  // Moving c to the front pushes b from index 0 to 1.
  c->SetSiblingIndex(0);
  EXPECT_EQ(a->GetChild(0), c);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  // A cycle is refused.
  a->SetParent(c);
  EXPECT_EQ(a->parent(), nullptr);
  b->SetParent(nullptr);
  ExpectNear(b->position(), {6, 5, 0});
  EXPECT_EQ(a->childCount(), 1);
}

}  // namespace

namespace {
TEST(Transform, EverySetterAndEveryParentChangeMovesTheChangeMark) {
  Transform* parent = GameObject::Create("P")->transform();
  Transform* other = GameObject::Create("Q")->transform();
  Transform* child = GameObject::Create("C", parent)->transform();
  // clang-format off
  const std::function<void()> changes[] = {
      [&] { child->SetLocalPosition({1, 2, 0}); },   [&] { child->SetPosition({3, 4, 0}); },
      [&] { child->SetLocalEulerZ(30); },            [&] { child->SetLocalMirrored(true); },
      [&] { child->SetLocalRotation(10, false); },   [&] { child->SetRotation(45); },
      [&] { child->SetLocalScale({2, 2, 1}); },      [&] { parent->SetLocalPosition({5, 0, 0}); },
      [&] { parent->SetLocalEulerZ(90); },           [&] { parent->SetLocalScale({3, 1, 1}); },
      [&] { child->SetParent(other); }, [&] { other->SetPosition({0, 7, 0}); },
  };
  // clang-format on
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // The changes pile up on the same objects, so their order matters: other becomes an ancestor
    // of child only through SetParent, and its own move can count only after that.
    const std::uint64_t before = child->changeMark();
    changes[i]();
    EXPECT_GT(child->changeMark(), before) << "change " << i;
  }
  // Reading the pose or changing an unrelated object leaves it as it was.
  const std::uint64_t settled = child->changeMark();
  (void)child->position();
  (void)child->localToWorldMatrix();
  // By now child hangs under other, so its former parent is an unrelated object.
  parent->SetLocalPosition({9, 9, 0});
  EXPECT_EQ(child->changeMark(), settled);
  EXPECT_LE(settled, Transform::changeClock());
}
// Components keep their object's transform at hand; every way of making one
// must hand it the right one.
TEST(Transform, EveryComponentReachesItsOwnObjectsTransform) {
  // Marker adds nothing of its own, so the transform it returns can only come from Component.
  struct Marker : Component {};
  GameObject* made = GameObject::Create("Made");
  GameObject* child = GameObject::Create("Child", made->transform());
  GameObject* templ = GameObject::CreateTemplate("Template");
  for (GameObject* go : {made, child, templ}) {
    go->AddComponent<Marker>();
    // A Transform is asked for its transform like other components, and must answer with itself.
    EXPECT_EQ(go->transform()->transform(), go->transform()) << go->name();
    EXPECT_EQ(go->GetComponent<Marker>()->transform(), go->transform()) << go->name();
  }
  GameObject* copy = Instantiate(made);
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  for (GameObject* go : {copy, copiedChild}) {
    ASSERT_NE(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->transform()->transform(), go->transform());
    EXPECT_EQ(go->GetComponent<Marker>()->transform(), go->transform());
  }
  EXPECT_NE(copy->transform(), made->transform());
}

}  // namespace
