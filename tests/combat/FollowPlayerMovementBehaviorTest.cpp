/*
 * Tests the chase movement at two depths. The first test moves the enemy around a fixed player and
 * reads the wanted movement straight from the behaviour, without running frames; the second runs
 * frames and judges the result by position and animation. The player is placed before the enemy is
 * spawned in both.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyFixture.h"
#include "combat/enemies/FollowPlayerMovementBehavior.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace combat_test {
namespace {

class FollowPlayerTest : public EnemyTest {};

TEST_F(FollowPlayerTest, AFollowerStandsWithinFiveUnitsAndOtherwiseHeadsForThePlayer) {
  PlacePlayer({100, 50, 0});
  MonsterController* gnat = Spawn("Gnat", {100, 50, 0});
  auto* follow = gnat->gameObject()->GetComponent<FollowPlayerMovementBehavior>();
  ASSERT_EQ(gnat->MovementSource(), follow);
  ASSERT_EQ(follow->Parent(), gnat);
  struct Case {
    engine::Vector3 offset;  // of the enemy from the player
    engine::Vector2 movement;
  };
  // clang-format off
  const Case cases[] = {
      {{4, 0, 0},    {0, 0}},
      {{0, -4.9f, 0}, {0, 0}},
      {{6, 0, 0},    {-6, 0}},
      {{-3, 4.5f, 0}, {3, -4.5f}},
      {{0, 0, 0},    {0, 0}},
      {{300, 400, 0}, {-300, -400}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
    // The expected movement is the offset negated and not scaled to unit length: (300, 400) gives
    // (-300, -400). The five units are a distance, not a limit per axis: (-3, 4.5) is about 5.4
    // away and moves, though neither axis reaches 5.
    gnat->transform()->SetPosition(engine::Vector3{100, 50, 0} + c.offset);
    const engine::Vector2 v = follow->GetMovement();
    EXPECT_NEAR(v.x, c.movement.x, 1e-4f);
    EXPECT_NEAR(v.y, c.movement.y, 1e-4f);
  }
}

TEST_F(FollowPlayerTest, AnEnemyChasesThePlayerAtItsSpeedAndStandsWithoutOne) {
  stats->Speed = 120;
  PlacePlayer({600, 0, 0});
  MonsterController* gnat = Spawn("Gnat", {0, 0, 0});
  Frames(60);
  EXPECT_NEAR(gnat->transform()->position().x, 120.0f, 4.0f);  // a second at 120 units a second
  EXPECT_NEAR(gnat->transform()->position().y, 0.0f, 0.01f);
  EXPECT_EQ(gnat->AnimationPlayer()->lastAnimationName(), "Walk");

  player->transform()->SetPosition({120, -600, 0});  // the player runs off: it turns
  Frames(30);
  // At 120 units a second, 30 frames cover about 60 units, so the bound of 50 leaves room for the
  // turn.
  EXPECT_LT(gnat->transform()->position().y, -50.0f);

  engine::Destroy(player);  // no player: it stands
  // One frame passes before the resting position is read, so the destruction has taken effect by
  // then.
  Frame();
  const engine::Vector3 at = gnat->transform()->position();
  Frames(10);
  EXPECT_NEAR(gnat->transform()->position().x, at.x, 0.01f);
  EXPECT_NEAR(gnat->transform()->position().y, at.y, 0.01f);
  EXPECT_EQ(gnat->AnimationPlayer()->lastAnimationName(), "Idle");
}

}  // namespace
}  // namespace combat_test
