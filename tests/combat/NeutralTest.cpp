/*
 * Checks how a Neutral unit dies: after a set number of damaging touches, when its health runs
 * out, or at once when it has no skeleton. Each test spawns units by name and hits them through
 * Touch, which calls the hurt box handler directly, so nothing has to overlap in the physics
 * world. Listeners added to the unit record when the death is announced and when the unit is given
 * back to the pool, and Frames moves the death animation along between those two moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "combat/units/HitBox.h"
#include "combat/units/MovementBehavior.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run_model/run/RunData.h"

namespace combat_test {
namespace {

class NeutralTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // High enough that eight touches of 1 leave 92, so the touch count decides the death and not
    // the health. The values are set before a unit is spawned.
    stats->Health = 100;
  }
  // A damaging touch of 1 by a far-away hit box (so physics adds none).
  void Touch(Neutral* tree) { tree->OnHurtBoxAreaEntered(hit ? hit : (hit = MakeHitBox({5000, 0, 0}, 1))); }
  // Made by the first Touch and reused by the later ones. GoogleTest builds a new fixture for each
  // test, so it starts null again.
  HitBox* hit = nullptr;
};

TEST_F(NeutralTest, ATreeFallsAfterItsNumberOfDamagingTouchesOrAtTheFirstWithOneShotTrees) {
  struct Case {
    int hitsBeforeDying, oneShot, touchesToFall;
  };
  for (const Case& c : {Case{8, 0, 8}, Case{3, 0, 3}, Case{8, 1, 1}, Case{1, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.hitsBeforeDying) + " one shot " + std::to_string(c.oneShot));
    RunData::Effects.SetInt("one_shot_trees", c.oneShot);
    Neutral* tree = Spawn<Neutral>("Stump");
    ASSERT_NE(tree, nullptr);
    tree->NumberOfHitsBeforeDying = c.hitsBeforeDying;
    int unitDead = 0;
    tree->AddUnitDead([&](Unit*) { ++unitDead; });
    // Stops one touch short: for 8 touches it gives 7, the tree must still stand, and the eighth
    // below fells it.
    for (int touch = 1; touch < c.touchesToFall; ++touch) Touch(tree);
    EXPECT_FALSE(tree->IsDead);
    Touch(tree);
    EXPECT_TRUE(tree->IsDead);
    EXPECT_EQ(unitDead, 1);
    EXPECT_EQ(tree->CurrentStats.health, 100 - c.touchesToFall);
    Touch(tree);  // the dead take nothing and do not die twice
    EXPECT_EQ(unitDead, 1);
  }
}

TEST_F(NeutralTest, ATreeKilledByItsHealthDiesOnceAndIsPooledAtTheEndOfItsAnimation) {
  stats->Health = 1;
  Neutral* tree = Spawn<Neutral>("Stump");
  std::vector<std::string> heard;
  tree->AddUnitDead([&](Unit*) { heard.push_back("loot"); });
  tree->AddUnitDead([&](Unit*) { heard.push_back("range"); });
  tree->AddDeadAction([&](Entity*) { heard.push_back("pool"); });
  Touch(tree);  // the touch kills; the count's own death does not run again
  // The reverse of the order they were added in: the last listener runs first.
  EXPECT_EQ(heard, (std::vector<std::string>{"range", "loot"}));
  EXPECT_EQ(tree->Armature()->animation().lastAnimationName(), "Die");
  Frames(10);
  tree->Die({}, true);  // the wave's clean-up: it is falling already
  Frames(17);           // "Die" lasts 0.5 s from the first death
  // At 60 frames a second the 0.5 s animation takes 30 frames, and 27 have passed. Had the second
  // Die restarted it at frame 10, it would end at frame 40 and the check after 37 frames would
  // fail.
  EXPECT_EQ(heard.size(), 2u);
  Frames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"range", "loot", "pool"}));
  EXPECT_FALSE(tree->gameObject()->activeSelf());

  tree->Init();  // back from the pool: standing, counting afresh
  EXPECT_EQ(tree->CurrentNumberOfHits(), 0);
  EXPECT_EQ(tree->Armature()->animation().lastAnimationName(), "Idle");
  EXPECT_FALSE(tree->IsDead);
}

TEST_F(NeutralTest, ATreeHasNoMovementOrContactHitAndDrawsWithTheFlashMaterial) {
  Neutral* tree = Spawn<Neutral>("Stump");
  EXPECT_EQ(tree->gameObject()->GetComponentInChildren<HitBox>(), nullptr);
  EXPECT_EQ(tree->MovementSource(), nullptr);
  const auto& material = tree->BodyMesh()->sharedMaterial();
  EXPECT_EQ(material->shader(), "Sprites/Flash");
  EXPECT_EQ(material->mainTexture(), tree->Armature()->atlasTexture());
  EXPECT_EQ(material->GetFloat("_hint_range"), 0.0f);
  EXPECT_TRUE(tree->DiesByAnimation());
}

TEST_F(NeutralTest, ATreeWithoutASkeletonIsToldOnceAndFallsAtOnce) {
  engine::LogCapture log;
  Neutral* first = Spawn<Neutral>("Sapling");
  Spawn<Neutral>("Sapling");
  std::vector<std::string> errors;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  // Two units were spawned under this name, yet there is one line.
  EXPECT_EQ(errors, (std::vector<std::string>{"Neutral 'Sapling': no armature; its death ends at once"}));
  int pooled = 0;
  first->AddDeadAction([&](Entity*) { ++pooled; });
  first->NumberOfHitsBeforeDying = 1;
  Touch(first);
  EXPECT_EQ(pooled, 1);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

}  // namespace
}  // namespace combat_test
