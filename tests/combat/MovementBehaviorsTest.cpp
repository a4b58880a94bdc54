/*
 * Checks the movement kinds that tell an enemy which way to walk. A kind draws its distance when
 * it is initialised, and GetMovement then returns the vector from the walker to its target, or
 * zero where it should stand. The tests script or seed the random draws, put the walker somewhere
 * by hand and read the vector or the target back, mostly without running frames. The order
 * matters: draws meant for Init are scripted before the walker is made, draws meant for a target
 * after it. Walkers are kept within bounds that lie 50 inside the arena's edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CombatTestSupport.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/enemies/FollowRandPosAroundPlayerMovementBehavior.h"
#include "combat/enemies/PatrolEdgesOfMapMovementBehavior.h"
#include "combat/enemies/StayInRangeFromPlayerMovementBehavior.h"
#include "combat/enemies/TargetRandPosAroundPlayerMovementBehavior.h"
#include "combat/enemies/TargetRandPosMovementBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run_model/base/ExtensionsProviders.h"

namespace combat_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Bounds of every walker: 50 inside an arena of half-extents 1000 x 600.
constexpr Vector2 kMin{-950, -550}, kMax{950, 550};

// Supplies an arena of half-extents 1000 x 600, a player at the origin and a builder for walkers.
// `walker` points to the walker made last, so PlaceWalker moves that one even if a test has made
// several.
class MovementBehaviorsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The kinds ask for the arena's size through this hook, which stands in for a loaded map. The
    // values are half-extents, measured from the centre.
    ExtensionsProviders::CurMapSize = [] { return Vector2{1000, 600}; };
    player = engine::GameObject::Create("Player")->transform();
    CurrentPlayer::Set(player);
  }

  // An enemy walking by movement kind K, placed at `at`. The kinds read the
  // unit they sit on, so the enemy's controller is not needed for Init.
  template <class K, class Setup>
  K* Walker(Vector3 at, Setup setup) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(5);
    K* kind = go->AddComponent<K>();
    // The caller's field values must be in place before Init, because Init draws the distance from
    // the range and its randomization.
    setup(*kind);
    walker = go->AddComponent<TestEnemy>();
    walker->Stats = stats.get();
    // Drawn when the enemy is made, before its first life.
    kind->Init(nullptr);
    walker->Init();
    walker->InitCurrentStats();
    // Puts the walker among the units the stepper drives, which the test that runs frames depends
    // on.
    stepper->units.push_back(walker);
    return kind;
  }
  template <class K>
  K* Walker(Vector3 at) {
    return Walker<K>(at, [](K&) {});
  }

  void PlaceWalker(Vector2 at) { walker->transform()->SetPosition({at.x, at.y, 0}); }

  static bool Inside(Vector3 p) { return p.x >= kMin.x && p.x <= kMax.x && p.y >= kMin.y && p.y <= kMax.y; }

  engine::Transform* player = nullptr;
  TestEnemy* walker = nullptr;
};

TEST_F(MovementBehaviorsTest, TemplatesSetEachKindsFields) {
  auto movers = engine::Template::Load("Templates/Movers");
  ASSERT_TRUE(movers);
  engine::GameObject* go = engine::Instantiate(movers->root());
  auto* follow = go->GetComponent<FollowRandPosAroundPlayerMovementBehavior>();
  auto* stay = go->GetComponent<StayInRangeFromPlayerMovementBehavior>();
  auto* around = go->GetComponent<TargetRandPosAroundPlayerMovementBehavior>();
  auto* patrol = go->GetComponent<PatrolEdgesOfMapMovementBehavior>();
  // One template object carries all five kinds, so a single instance is enough to check that the
  // fields of one do not end up in another.
  ASSERT_TRUE(follow && stay && around && patrol && go->GetComponent<TargetRandPosMovementBehavior>());
  EXPECT_EQ(follow->RangeAroundPlayer, 120);
  EXPECT_EQ(follow->RangeRandomization, 7);
  EXPECT_FALSE(follow->AllowWithin);
  EXPECT_EQ(stay->TargetRange, 420);
  EXPECT_EQ(stay->TargetRangeRandomization, 60);
  EXPECT_EQ(around->RangeAroundPlayer, 250);
  EXPECT_EQ(around->RangeRandomization, 25);
  EXPECT_EQ(patrol->EdgeDistance, 150);
  EXPECT_EQ(patrol->EdgeRandomization, 30);
  EXPECT_EQ(patrol->DetectionRange, 90);
  EXPECT_EQ(patrol->MaxTargetDistance, 80);
}

TEST_F(MovementBehaviorsTest, DistancesAreDrawnOnceFromTheRangeAndItsRandomization) {
  // [-100, 100): a draw of -100 gives 200, the top of the range 399.
  struct Case {
    double draw;
    int expected;
  };
  // The default range is 300 with a randomization of 100, so the distance is 300 plus the draw. A
  // scripted 1000 is cut to 99, the largest whole number below the open end, which gives 399.
  for (const Case c : {Case{-100, 200}, Case{1000, 399}, Case{0, 300}}) {
    SCOPED_TRACE(c.draw);
    engine::Random::Script({c.draw});
    auto* around = Walker<TargetRandPosAroundPlayerMovementBehavior>({});
    EXPECT_EQ(around->Actual(), c.expected);
    // The script is set again for each kind, so that all three start from the same draw.
    engine::Random::Script({c.draw});
    auto* stay = Walker<StayInRangeFromPlayerMovementBehavior>({});
    EXPECT_FLOAT_EQ(stay->ActualTargetRange(), static_cast<float>(c.expected));
    engine::Random::Script({c.draw});
    auto* patrol = Walker<PatrolEdgesOfMapMovementBehavior>({});
    EXPECT_EQ(patrol->Actual(), c.expected);
  }
}

TEST_F(MovementBehaviorsTest, AFollowerKeepsItsOffsetThroughThePooledUnitsLives) {
  struct Case {
    bool allowWithin;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.allowWithin);
    for (int seed = 1; seed <= 20; ++seed) {
      // A fixed seed makes a failing round repeatable, and twenty of them cover offsets in many
      // directions.
      engine::Random::InitState(seed);
      auto* follow = Walker<FollowRandPosAroundPlayerMovementBehavior>({}, [&](auto& k) {
        k.RangeAroundPlayer = 200;
        k.RangeRandomization = 50;
        k.AllowWithin = c.allowWithin;
      });
      const int actual = follow->Actual();
      ASSERT_GE(actual, 150);
      ASSERT_LT(actual, 250);
      const Vector3 offset = follow->DistanceFormPlayer();
      // With AllowWithin the offset may fall anywhere in a square reaching `actual` along each
      // axis; without it the offset is exactly `actual` long. A distance of 200 drawn with 50
      // either way lies in 150 to 249.
      if (c.allowWithin) {
        EXPECT_LE(std::abs(offset.x), actual);
        EXPECT_LE(std::abs(offset.y), actual);
      } else {
        EXPECT_NEAR(offset.magnitude(), actual, 1e-3);
      }
      // A new life of the pooled enemy keeps what was drawn at creation.
      walker->Die({}, true);
      walker->Init();
      EXPECT_EQ(follow->Actual(), actual);
      EXPECT_EQ(follow->DistanceFormPlayer(), offset);
    }
  }
}

TEST_F(MovementBehaviorsTest, AFollowerTrailsThePlayerAtItsOffsetAndStandsOnIt) {
  // The offset (30, -40) is 50 long although the range is 100. It is kept as drawn because
  // AllowWithin is left at its default here.
  engine::Random::Script({0, 30, -40});  // no randomization, then the offset (30, -40)
  auto* follow = Walker<FollowRandPosAroundPlayerMovementBehavior>({}, [](auto& k) {
    k.RangeAroundPlayer = 100;
    k.RangeRandomization = 0;
  });
  ASSERT_EQ(follow->DistanceFormPlayer(), (Vector3{30, -40, 0}));
  player->SetPosition({500, 100, 0});
  struct Case {
    Vector2 at;
    Vector2 expected;
  };
  // The spot is the player's place plus the offset: (500, 100) + (30, -40) = (530, 60). The
  // movement is the plain difference, not a unit vector, so 20 off gives a length of 20.
  const Case cases[] = {
      {{530, 60}, {0, 0}},    // on its spot
      {{538, 60}, {0, 0}},    // within 10
      {{530, 80}, {0, -20}},  // 20 off
      {{0, 0}, {530, 60}},    // far: straight at its spot
  };
  for (const Case& c : cases) {
    PlaceWalker(c.at);
    EXPECT_EQ(follow->GetMovement(), c.expected) << c.at.x << "," << c.at.y;
  }
}

TEST_F(MovementBehaviorsTest, AStayAtDistanceEnemyBacksAwayStandsOrClosesIn) {
  auto* stay = Walker<StayInRangeFromPlayerMovementBehavior>({}, [](auto& k) {
    k.TargetRange = 300;
    k.TargetRangeRandomization = 0;
  });
  ASSERT_FLOAT_EQ(stay->ActualTargetRange(), 300);
  struct Case {
    float distance;
    float expectedX;  // along the line to the player (who stands at the origin)
  };
  // The walker stands on the +x side, so a positive x leads away from the player. At 100 it is 200
  // too near and gets 200; at 500 it is 200 too far and gets -200; 5 off on either side counts as
  // being there.
  for (const Case c : {Case{100, 200}, Case{295, 0}, Case{305, 0}, Case{500, -200}}) {
    PlaceWalker({c.distance, 0});
    const Vector2 m = stay->GetMovement();
    EXPECT_NEAR(m.x, c.expectedX, 1e-3) << c.distance;
    EXPECT_NEAR(m.y, 0, 1e-3) << c.distance;
  }
  // Standing on the player it still backs away.
  PlaceWalker({0, 0});
  // On the same point there is no direction to back away in, so only the length is checked: the
  // whole range of 300.
  EXPECT_NEAR(stay->GetMovement().magnitude(), 300, 1e-3);
}

TEST_F(MovementBehaviorsTest, AStayAtDistanceEnemyWalksToItsRangeThroughTheFrames) {
  Walker<StayInRangeFromPlayerMovementBehavior>({100, 0, 0}, [](auto& k) {
    k.TargetRange = 300;
    k.TargetRangeRandomization = 0;
  });
  Run(2.0f);
  const Vector3 p = walker->transform()->position();
  // The enemy stops once it is close enough to its range, so the tolerance allows for that gap and
  // a little more. It starts on the x axis and must not drift off it.
  EXPECT_NEAR(Vector2(p.x, p.y).magnitude(), 300, 12);
  EXPECT_NEAR(p.y, 0, 1e-3);
}

TEST_F(MovementBehaviorsTest, ARandomPointNearThePlayerIsClampedInsideAndKeptUntilReached) {
  auto* around = Walker<TargetRandPosAroundPlayerMovementBehavior>({}, [](auto& k) {
    k.RangeAroundPlayer = 300;
    k.RangeRandomization = 0;
  });
  ASSERT_EQ(around->Actual(), 300);
  player->SetPosition({900, 500, 0});
  // Scripted after the walker is made, as the target is drawn by the first GetMovement and not by
  // Init. The raw point is (900 + 299, 500 + 299) = (1199, 799), which the bounds cut to (950,
  // 550).
  engine::Random::Script({299, 299});  // towards the corner: clamped 50 inside the edges
  PlaceWalker({0, 0});
  EXPECT_EQ(around->GetMovement(), (Vector2{950, 550}));
  EXPECT_EQ(around->CurrentTarget(), (Vector3{950, 550, 0}));

  // The player runs off: the enemy keeps walking to its old target.
  player->SetPosition({-900, -500, 0});
  PlaceWalker({900, 500});
  EXPECT_EQ(around->GetMovement(), (Vector2{50, 50}));
  EXPECT_EQ(around->CurrentTarget(), (Vector3{950, 550, 0}));

  // On arrival (within 10) the next is drawn around the player's new place.
  engine::Random::Script({-300, 10});
  // This is 5 off on both axes, about 7.1 in all, so it counts as arrived. The new point is (-900
  // - 300, -500 + 10) = (-1200, -490), and its x is cut to -950.
  PlaceWalker({945, 545});
  around->GetMovement();
  EXPECT_EQ(around->CurrentTarget(), (Vector3{-950, -490, 0}));
}

TEST_F(MovementBehaviorsTest, ARandomPointOfTheArenaIsDrawnInsideTheBoundsOnArrival) {
  auto* arena = Walker<TargetRandPosMovementBehavior>({});
  // Both values lie far outside the ranges and are cut to their ends. As the walker is at the
  // origin, the movement equals the target itself.
  engine::Random::Script({-1e9, 1e9});  // the ends of both ranges
  EXPECT_EQ(arena->GetMovement(), (Vector2{-950, 550}));
  for (int i = 0; i < 50; ++i) {
    const Vector3 target = arena->m_CurrentTarget;
    PlaceWalker({target.x + 20, target.y});
    arena->GetMovement();  // 20 away: the same target
    EXPECT_EQ(arena->m_CurrentTarget, target);
    PlaceWalker({target.x + 5, target.y});
    arena->GetMovement();  // arrived: a new one
    EXPECT_TRUE(Inside(arena->m_CurrentTarget));
  }
}

TEST_F(MovementBehaviorsTest, APatrolWalksAlongTheEdgesItsDistanceInsideAndNeverAcross) {
  auto* patrol = Walker<PatrolEdgesOfMapMovementBehavior>({}, [](auto& k) {
    k.EdgeDistance = 100;
    k.EdgeRandomization = 0;
  });
  ASSERT_EQ(patrol->Actual(), 100);
  // The patrol path is the bounds drawn in by the edge distance: x from -850 to 850 and y from
  // -450 to 450. Edges are numbered 0 bottom, 1 right, 2 top and 3 left.
  const float left = kMin.x + 100, right = kMax.x - 100, bottom = kMin.y + 100, top = kMax.y - 100;
  std::set<int> edges;
  int previous = -1;
  for (int i = 0; i < 200; ++i) {
    patrol->GetMovement();
    const Vector3 t = patrol->CurrentTarget();
    const int edge = patrol->CurrentEdge();
    edges.insert(edge);
    const bool onPath = (std::abs(t.y - bottom) < 1e-3f && edge == 0) || (std::abs(t.x - right) < 1e-3f && edge == 1) ||
                        (std::abs(t.y - top) < 1e-3f && edge == 2) || (std::abs(t.x - left) < 1e-3f && edge == 3);
    EXPECT_TRUE(onPath) << t.x << "," << t.y << " edge " << edge;
    EXPECT_TRUE(t.x >= left - 1e-3f && t.x <= right + 1e-3f && t.y >= bottom - 1e-3f && t.y <= top + 1e-3f);
    if (previous >= 0) {
      // A difference of 2 modulo 4 means the opposite edge, for example 3 to 1: (1 - 3 + 4) % 4 =
      // 2. Staying on the edge or turning to a neighbour gives 0, 1 or 3.
      EXPECT_NE((edge - previous + 4) % 4, 2) << "crossed the arena";
    }
    previous = edge;
    // Not there yet: the same target; there: the next.
    PlaceWalker({t.x, t.y + 15});
    patrol->GetMovement();
    EXPECT_EQ(patrol->CurrentTarget(), t);
    // Being 8 away counts as arrived, while 15 did not. The next target is picked by the
    // GetMovement that opens the next round.
    PlaceWalker({t.x, t.y + 8});
  }
  EXPECT_EQ(edges.size(), 4u);
}

TEST_F(MovementBehaviorsTest, APatrolInANarrowArenaKeepsToTheMiddle) {
  ExtensionsProviders::CurMapSize = [] { return Vector2{200, 600}; };  // bounds -150 ... 150 across
  // An edge distance of 300 is more than the 150 from the centre to either side, so the left and
  // right lines would change places, at 150 and -150. The target's x then has to settle at the
  // middle, 0.
  auto* patrol = Walker<PatrolEdgesOfMapMovementBehavior>({}, [](auto& k) {
    k.EdgeDistance = 300;
    k.EdgeRandomization = 0;
  });
  for (int i = 0; i < 20; ++i) {
    patrol->GetMovement();
    EXPECT_FLOAT_EQ(patrol->CurrentTarget().x, 0.0f);
    const Vector3 t = patrol->CurrentTarget();
    PlaceWalker({t.x, t.y});
  }
}

TEST_F(MovementBehaviorsTest, WithoutAPlayerTheKindsThatFollowItStand) {
  CurrentPlayer::Set(nullptr);
  EXPECT_EQ(Walker<FollowRandPosAroundPlayerMovementBehavior>({100, 0, 0})->GetMovement(), Vector2::zero());
  EXPECT_EQ(Walker<StayInRangeFromPlayerMovementBehavior>({100, 0, 0})->GetMovement(), Vector2::zero());
  EXPECT_EQ(Walker<TargetRandPosAroundPlayerMovementBehavior>({100, 0, 0})->GetMovement(), Vector2::zero());
  // A player made after the enemy is found then.
  auto* stay =
      Walker<StayInRangeFromPlayerMovementBehavior>({100, 0, 0}, [](auto& k) { k.TargetRangeRandomization = 0; });
  CurrentPlayer::Set(player);
  EXPECT_NEAR(stay->GetMovement().x, 200, 1e-3);
}

}  // namespace
}  // namespace combat_test
