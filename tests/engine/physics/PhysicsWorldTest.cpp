#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyType;
using engine::PhysicsHandle;
using engine::PhysicsWorld;
using engine::WorldShape;

constexpr float kStep = 0.02f;

// Writes "+a:b" / "-a:b" lines with the colliders' names (their user data).
struct Recorder : engine::ContactListener {
  PhysicsWorld* world = nullptr;
  std::vector<std::string> log;
  std::function<void(PhysicsHandle, PhysicsHandle, bool)> then;

  std::string Name(PhysicsHandle h) { return static_cast<const char*>(world->UserData(h)); }
  void OnContactEnter(PhysicsHandle a, PhysicsHandle b) override {
    log.push_back("+" + Name(a) + ":" + Name(b));
    if (then) then(a, b, true);
  }
  void OnContactExit(PhysicsHandle a, PhysicsHandle b) override {
    log.push_back("-" + Name(a) + ":" + Name(b));
    if (then) then(a, b, false);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.world = &world;
    world.SetListener(&rec);
  }
  PhysicsHandle Trigger(const WorldShape& s, const char* name) {
    PhysicsHandle h = world.CreateCollider(s, const_cast<char*>(name));
    world.SetTrigger(h, true);
    return h;
  }
  PhysicsWorld world;
  Recorder rec;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsWorldTest, CirclesPassingThroughEachOtherEnterAndExitOnce) {
  PhysicsHandle a = Trigger(WorldShape::Circle(-100, 0, 10), "a");
  PhysicsHandle bodyA = world.CreateBody(BodyType::Dynamic, -100, 0);
  world.SetColliderBody(a, bodyA);
  world.SetVelocity(bodyA, 500, 0);  // 10 units a step
  Trigger(WorldShape::Circle(0, 0, 10), "b");
  Log all;
  for (int i = 0; i < 30; ++i) {
    world.Step(kStep);
    for (auto& line : rec.Take()) all.push_back(line + "@" + std::to_string(i));
  }
  // Overlap while the centres are closer than 20: from x = -10 (step 8) until x = 20 (step 11).
  EXPECT_EQ(all, (Log{"+a:b@8", "-a:b@11"}));
  float x, y;
  world.GetBodyPosition(bodyA, x, y);
  EXPECT_NEAR(x, 200, 1e-3);
}

TEST_F(PhysicsWorldTest, SolidPairsReportNothingAndTriggerMeetsSolid) {
  world.CreateCollider(WorldShape::Circle(0, 0, 10), const_cast<char*>("wall"));
  world.CreateCollider(WorldShape::Circle(5, 0, 10), const_cast<char*>("rock"));
  world.Step(kStep);
  EXPECT_TRUE(rec.Take().empty());
  Trigger(WorldShape::Circle(0, 5, 3), "hurt");
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+wall:hurt", "+rock:hurt"}));
}

TEST_F(PhysicsWorldTest, ReportsComeExitsFirstThenInCreationOrder) {
  PhysicsHandle mover = Trigger(WorldShape::Circle(0, 0, 5), "m");
  Trigger(WorldShape::Circle(0, 0, 5), "p");
  PhysicsHandle q = Trigger(WorldShape::Circle(100, 0, 5), "q");
  PhysicsHandle r = Trigger(WorldShape::Circle(100, 0, 5), "r");
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+m:p", "+q:r"}));
  world.SetShape(mover, WorldShape::Circle(100, 0, 5));
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"-m:p", "+m:q", "+m:r"}));
  (void)q;
  (void)r;
}

TEST_F(PhysicsWorldTest, DeactivatingEndsContactsAndReactivatingInsideEntersAgain) {
  PhysicsHandle a = Trigger(WorldShape::Circle(0, 0, 10), "a");
  Trigger(WorldShape::Circle(5, 0, 10), "b");
  Trigger(WorldShape::Circle(-5, 0, 10), "c");
  world.Step(kStep);
  rec.Take();
  world.SetColliderActive(a, false);
  EXPECT_EQ(rec.Take(), (Log{"-a:b", "-a:c"}));
  world.Step(kStep);
  EXPECT_TRUE(rec.Take().empty());
  world.SetColliderActive(a, true);
  EXPECT_TRUE(rec.Take().empty());
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+a:b", "+a:c"}));
  world.DestroyCollider(a);
  EXPECT_EQ(rec.Take(), (Log{"-a:b", "-a:c"}));
  world.Step(kStep);
  EXPECT_TRUE(rec.Take().empty());
  // Freed slots are handed out once each.
  PhysicsHandle lone = Trigger(WorldShape::Circle(900, 0, 1), "lone");
  world.DestroyCollider(lone);
  PhysicsHandle d = Trigger(WorldShape::Circle(0, 0, 1), "d");
  PhysicsHandle e = Trigger(WorldShape::Circle(0, 0, 1), "e");
  EXPECT_NE(d.index, e.index);
  EXPECT_EQ(world.ColliderCount(), 4u);
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+b:d", "+b:e", "+c:d", "+c:e", "+d:e"}));
}

TEST_F(PhysicsWorldTest, CollidersOfOneBodyNeverTouch) {
  PhysicsHandle body = world.CreateBody(BodyType::Dynamic, 0, 0);
  PhysicsHandle hurt = Trigger(WorldShape::Circle(0, 0, 10), "hurt");
  PhysicsHandle hit = Trigger(WorldShape::Box(0, 0, 10, 10, 0), "hit");
  PhysicsHandle solid = world.CreateCollider(WorldShape::Circle(0, 0, 8), const_cast<char*>("solid"));
  for (auto h : {hurt, hit, solid}) world.SetColliderBody(h, body);
  // Body-less colliders sharing a group behave alike.
  PhysicsHandle g1 = Trigger(WorldShape::Circle(50, 0, 10), "g1");
  PhysicsHandle g2 = Trigger(WorldShape::Circle(50, 0, 10), "g2");
  world.SetGroup(g1, 7);
  world.SetGroup(g2, 7);
  world.Step(kStep);
  EXPECT_TRUE(rec.Take().empty());
  EXPECT_EQ(world.PairCount(), 0u);
  // Once the body is gone they are separate colliders and meet.
  world.DestroyBody(body);
  world.SetGroup(g2, 8);
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+hurt:hit", "+hurt:solid", "+hit:solid", "+g1:g2"}));
}

TEST_F(PhysicsWorldTest, LayerMatrixFiltersPairs) {
  PhysicsHandle a = Trigger(WorldShape::Circle(0, 0, 10), "a");
  PhysicsHandle b = Trigger(WorldShape::Circle(0, 0, 10), "b");
  world.SetLayer(a, 8);
  world.SetLayer(b, 9);
  world.SetLayersMeet(9, 8, false);
  EXPECT_FALSE(world.LayersMeet(8, 9));
  EXPECT_TRUE(world.LayersMeet(8, 8));
  world.Step(kStep);
  EXPECT_TRUE(rec.Take().empty());
  world.SetLayersMeet(8, 9, true);
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+a:b"}));
  // Turning the pair off while touching ends it at the next step.
  world.SetLayersMeet(8, 9, false);
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"-a:b"}));
}

TEST_F(PhysicsWorldTest, ListenerEndingContactsDuringDispatchKeepsReportsPaired) {
  PhysicsHandle a = Trigger(WorldShape::Circle(0, 0, 10), "a");
  PhysicsHandle b = Trigger(WorldShape::Circle(1, 0, 10), "b");
  PhysicsHandle c = Trigger(WorldShape::Circle(2, 0, 10), "c");
  // On a's first enter, b switches itself off: b's pending enter with c is
  // dropped, its reported contact with a ends with an exit.
  bool once = true;
  rec.then = [&](PhysicsHandle, PhysicsHandle, bool enter) {
    if (enter && once) {
      once = false;
      world.SetColliderActive(b, false);
    }
  };
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+a:b", "-a:b", "+a:c"}));
  // Switched back on inside the dispatch: seen at the next step only.
  rec.then = [&](PhysicsHandle, PhysicsHandle, bool) { world.SetColliderActive(b, true); };
  world.SetShape(a, WorldShape::Circle(500, 0, 10));
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"-a:c"}));
  rec.then = nullptr;
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+b:c"}));
  // A collider destroyed mid-dispatch still gets its owed exits, once.
  world.SetShape(a, WorldShape::Circle(0, 0, 10));
  world.Step(kStep);
  rec.Take();
  world.SetShape(a, WorldShape::Circle(500, 0, 10));
  world.SetShape(c, WorldShape::Circle(900, 0, 10));
  rec.then = [&](PhysicsHandle, PhysicsHandle, bool enter) {
    if (!enter && world.IsColliderAlive(c)) world.DestroyCollider(c);
  };
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"-a:b", "-a:c", "-b:c"}));
  EXPECT_FALSE(world.IsColliderAlive(c));
}

TEST_F(PhysicsWorldTest, DynamicBodyStopsAtWallAndSlidesAlongIt) {
  // Wall: a box from x = 100 to 140, tall.
  world.CreateCollider(WorldShape::Box(120, 0, 20, 500, 0), const_cast<char*>("wall"));
  PhysicsHandle body = world.CreateBody(BodyType::Dynamic, 0, 0);
  PhysicsHandle solid = world.CreateCollider(WorldShape::Circle(0, 0, 10), const_cast<char*>("player"));
  world.SetColliderBody(solid, body);
  world.SetVelocity(body, 600, 300);
  for (int i = 0; i < 50; ++i) world.Step(kStep);
  float x, y, vx, vy;
  world.GetBodyPosition(body, x, y);
  world.GetVelocity(body, vx, vy);
  EXPECT_NEAR(x, 90, 1e-3);  // touching the wall's face
  EXPECT_GT(y, 250);         // the sideways part went on
  EXPECT_FLOAT_EQ(vx, 0);
  EXPECT_FLOAT_EQ(vy, 300);
  EXPECT_NEAR(world.GetShape(solid).cx, x, 1e-4);
}

TEST_F(PhysicsWorldTest, BodyInArenaCornerStaysInside) {
  // Four walls around a 200 x 200 room, like the arena's edges.
  world.CreateCollider(WorldShape::Box(0, 150, 200, 50, 0));
  world.CreateCollider(WorldShape::Box(0, -150, 200, 50, 0));
  world.CreateCollider(WorldShape::Box(150, 0, 50, 200, 0));
  world.CreateCollider(WorldShape::Box(-150, 0, 50, 200, 0));
  PhysicsHandle body = world.CreateBody(BodyType::Dynamic, 0, 0);
  PhysicsHandle box = world.CreateCollider(WorldShape::Box(0, 0, 10, 10, 0));
  world.SetColliderBody(box, body);
  world.SetVelocity(body, 400, 400);
  for (int i = 0; i < 40; ++i) world.Step(kStep);
  float x, y;
  world.GetBodyPosition(body, x, y);
  EXPECT_NEAR(x, 90, 1e-3);
  EXPECT_NEAR(y, 90, 1e-3);
}

TEST_F(PhysicsWorldTest, DynamicBodiesPushEachOtherOnlyWhenTheirLayersAsk) {
  PhysicsHandle shapeA;
  auto make = [&](float x, int layer) {
    PhysicsHandle body = world.CreateBody(BodyType::Dynamic, x, 0);
    PhysicsHandle c = world.CreateCollider(WorldShape::Circle(x, 0, 10));
    world.SetColliderBody(c, body);
    world.SetLayer(c, layer);
    if (!shapeA) shapeA = c;
    return body;
  };
  PhysicsHandle a = make(0, 3), b = make(10, 3);
  world.Step(kStep);
  float ax, ay, bx, by;
  world.GetBodyPosition(a, ax, ay);
  world.GetBodyPosition(b, bx, by);
  EXPECT_FLOAT_EQ(ax, 0);
  EXPECT_FLOAT_EQ(bx, 10);
  world.SetLayersPush(3, 3, true);
  world.Step(kStep);
  world.GetBodyPosition(a, ax, ay);
  world.GetBodyPosition(b, bx, by);
  EXPECT_NEAR(ax, -5, 1e-4);  // each gives way by half
  EXPECT_NEAR(bx, 15, 1e-4);
  // A kinematic body is a wall to a dynamic one and does not move.
  world.SetBodyType(a, BodyType::Kinematic);
  world.SetBodyPosition(a, 10, 0);
  world.SetShape(shapeA, WorldShape::Circle(10, 0, 10));
  world.Step(kStep);
  world.GetBodyPosition(a, ax, ay);
  world.GetBodyPosition(b, bx, by);
  EXPECT_FLOAT_EQ(ax, 10);
  EXPECT_NEAR(bx, 30, 1e-4);
}

TEST_F(PhysicsWorldTest, FastTriggerHitsAThinTriggerItCrossesBetweenTwoSteps) {
  // 6,000 units a second is 120 units a step: the 20-unit "gap" lies between
  // two step positions; the path finds it in the step that crosses it, and
  // the exit follows at the next step.
  PhysicsHandle body = world.CreateBody(BodyType::Dynamic, 0, 0);
  PhysicsHandle bullet = Trigger(WorldShape::Circle(0, 0, 2), "bullet");
  world.SetColliderBody(bullet, body);
  world.SetVelocity(body, 6000, 0);
  Trigger(WorldShape::Box(180, 0, 10, 100, 0), "gap");   // between x = 120 and 240
  Trigger(WorldShape::Box(240, 0, 10, 100, 0), "land");  // under the step at 240
  Trigger(WorldShape::Box(60, 30, 10, 10, 0), "above");  // beside the path: never hit
  Log all;
  for (int i = 0; i < 4; ++i) {
    world.Step(kStep);
    for (auto& line : rec.Take()) all.push_back(line + "@" + std::to_string(i));
  }
  EXPECT_EQ(all, (Log{"+bullet:gap@1", "+bullet:land@1", "-bullet:gap@2", "-bullet:land@2"}));
}

TEST(SweptShape, PathsMeetWhatTheyCrossAndMissWhatTheyPass) {
  using engine::ShapesOverlapAlong;
  struct Case {
    const char* what;
    WorldShape mover;
    float dx, dy;
    WorldShape other;
    bool meets;
  };
  const Case cases[] = {
      {"circle through circle", WorldShape::Circle(100, 0, 2), 200, 0, WorldShape::Circle(0, 0, 5), true},
      {"circle passing a circle", WorldShape::Circle(100, 8, 2), 200, 0, WorldShape::Circle(0, 0, 5), false},
      {"circle through a thin box", WorldShape::Circle(100, 0, 1), 200, 0, WorldShape::Box(0, 0, 0.5f, 50, 0), true},
      {"circle past a box corner", WorldShape::Circle(100, 12, 1), 200, 0, WorldShape::Box(0, 0, 10, 10, 0), false},
      {"circle grazing a turned box", WorldShape::Circle(100, 15, 1), 200, 0, WorldShape::Box(0, 0, 10, 10, 45), true},
      {"circle stopping short", WorldShape::Circle(-20, 0, 2), 100, 0, WorldShape::Box(0, 0, 10, 10, 0), false},
      {"box through a circle", WorldShape::Box(100, 0, 3, 3, 0), 200, 0, WorldShape::Circle(0, 0, 2), true},
      {"box beside a circle", WorldShape::Box(100, 7, 3, 3, 0), 200, 0, WorldShape::Circle(0, 0, 2), false},
      // clang-format off
      {"box through a box, diagonally", WorldShape::Box(100, 100, 2, 2, 30), 200, 200, WorldShape::Box(0, 0, 4, 4, 0), true},
      {"box past a box, diagonally", WorldShape::Box(100, 120, 2, 2, 0), 200, 200, WorldShape::Box(0, 0, 4, 4, 0), false},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(ShapesOverlapAlong(c.mover, c.dx, c.dy, c.other), c.meets) << c.what;
}

TEST_F(PhysicsWorldTest, LargeShapesMeetSmallOnesAcrossTheGrid) {
  // Weapon range circles of radius 800 span many cells.
  PhysicsHandle range = Trigger(WorldShape::Circle(0, 0, 800), "range");
  (void)range;
  Trigger(WorldShape::Circle(790, 0, 5), "near");
  // clang-format off
  Trigger(WorldShape::Circle(560, 560, 5), "diag");   // |(560,560)| ≈ 792
  Trigger(WorldShape::Circle(580, 580, 5), "out");    // ≈ 820, inside the bounds only
  // clang-format on
  Trigger(WorldShape::Circle(-1500, 0, 800), "other");
  world.Step(kStep);
  EXPECT_EQ(rec.Take(), (Log{"+range:near", "+range:diag", "+range:other"}));
}

}  // namespace

namespace {

// Many shapes of all sizes moving about, some fast, some switched off and
// on, and a crowd of dynamic bodies pushing each other: after every step the
// world's pairs are exactly those a brute-force check finds, and every pair
// has had one more enter than exits; one switched off has heard all its
// exits before the call returns. A trigger that moved farther than its
// own size also meets what its path crossed, for one step, when they were
// not touching before.
TEST(PhysicsWorldOracle, PairsMatchABruteForceCheckOverManySteps) {
  PhysicsWorld world;
  struct Counter : engine::ContactListener {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> open;
    void OnContactEnter(PhysicsHandle a, PhysicsHandle b) override { ++open[{a.index, b.index}]; }
    void OnContactExit(PhysicsHandle a, PhysicsHandle b) override { --open[{a.index, b.index}]; }
  } counter;
  world.SetListener(&counter);
  std::uint32_t seed = 12345;
  auto rnd = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  struct Item {
    PhysicsHandle h, body;
    float x, y, vx, vy, size;
    bool box, trigger;
    int layer;
    bool wasActive = false;
    float lastX = 0, lastY = 0;  // centre at the last step
  };
  constexpr int kCrowd = 5;  // the pushing bodies' layer
  std::vector<Item> items;
  for (int i = 0; i < 200; ++i) {
    const bool crowd = i >= 160;
    const bool fast = i % 10 == 5;
    // clang-format off
    Item it{{}, {}, rnd(-600, 600), rnd(-400, 400), rnd(-300, 300), rnd(-300, 300),
            i % 40 == 0 ? rnd(300, 700) : rnd(2, 40), i % 3 == 0, i % 4 != 0, static_cast<int>(rnd(0, 4))};
    // clang-format on
    if (fast) {
      it.vx *= 12;
      it.vy *= 12;
      it.size = rnd(2, 8);
      it.trigger = true;
    }
    if (crowd) {
      it.trigger = false;
      it.layer = kCrowd;
      it.size = rnd(10, 25);
      it.x *= 0.3f;
      it.y *= 0.3f;
    }
    WorldShape s = it.box ? WorldShape::Box(it.x, it.y, it.size, it.size * 0.5f, rnd(0, 360))
                          : WorldShape::Circle(it.x, it.y, it.size);
    it.h = world.CreateCollider(s);
    world.SetTrigger(it.h, it.trigger);
    world.SetLayer(it.h, it.layer);
    if (crowd) {
      it.body = world.CreateBody(BodyType::Dynamic, it.x, it.y);
      world.SetColliderBody(it.h, it.body);
    }
    items.push_back(it);
  }
  world.SetLayersMeet(1, 2, false);
  world.SetLayersMeet(3, 3, false);
  world.SetLayersPush(kCrowd, kCrowd, true);
  auto grown = [](WorldShape s) {
    s.radius += 1;
    s.hx += 1;
    s.hy += 1;
    s.UpdateBounds();
    return s;
  };
  // Whether `a`, coming by (rx, ry), met `b` on the way: in 257 places.
  auto metOnTheWay = [](WorldShape a, float rx, float ry, const WorldShape& b) {
    for (int k = 0; k <= 256; ++k) {
      WorldShape at = a;
      const float back = 1.0f - static_cast<float>(k) / 256.0f;
      at.Translate(-rx * back, -ry * back);
      if (engine::ShapesOverlap(at, b)) return true;
    }
    return false;
  };
  std::vector<std::vector<char>> touching(items.size(), std::vector<char>(items.size(), 0));
  int swept = 0, pushed = 0, switchedOff = 0;
  for (int step = 0; step < 120; ++step) {
    for (Item& it : items) {
      if (it.body) {
        // Everyone presses towards the middle, so the crowd keeps pushing.
        float bx, by;
        world.GetBodyPosition(it.body, bx, by);
        world.SetVelocity(it.body, -bx * 2 + it.vy * 0.3f, -by * 2 - it.vx * 0.3f);
        continue;
      }
      it.x += it.vx * kStep;
      it.y += it.vy * kStep;
      if (it.x < -700 || it.x > 700) it.vx = -it.vx;
      if (it.y < -500 || it.y > 500) it.vy = -it.vy;
      world.SetShape(it.h, it.box ? WorldShape::Box(it.x, it.y, it.size, it.size * 0.5f, step * 3.0f)
                                  : WorldShape::Circle(it.x, it.y, it.size));
    }
    // Now and then a collider drops out and comes back; a body's too.
    Item& blink = items[step % 160];
    Item& body = items[160 + step % 40];
    auto touchingAny = [&](PhysicsHandle h) {
      for (const auto& [pair, open] : counter.open)
        if (open > 0 && (pair.first == h.index || pair.second == h.index)) return true;
      return false;
    };
    const bool blinkWasIn = touchingAny(blink.h), bodyWasIn = touchingAny(body.h);
    const bool blinkWasOn = world.IsColliderActive(blink.h), bodyWasOn = world.IsColliderActive(body.h);
    world.SetColliderActive(blink.h, step % 2 == 0);
    world.SetColliderActive(body.h, step % 3 != 0);
    // Switching off sends its exits at once, not at the next step.
    for (const PhysicsHandle off : {blink.h, body.h}) {
      if (world.IsColliderActive(off)) continue;
      ASSERT_FALSE(touchingAny(off)) << "step " << step << " collider " << off.index << " still touching";
    }
    switchedOff += (blinkWasOn && blinkWasIn && step % 2 != 0) + (bodyWasOn && bodyWasIn && step % 3 == 0);
    std::vector<float> bodyX(items.size()), bodyY(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].body) world.GetBodyPosition(items[i].body, bodyX[i], bodyY[i]);
    world.Step(kStep);
    // Each shape's path this step: zero unless swept.
    std::vector<float> sx(items.size(), 0), sy(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& it = items[i];
      const bool active = world.IsColliderActive(it.h);
      const WorldShape& s = world.GetShape(it.h);
      if (active && it.trigger && it.wasActive) {
        const float dx = s.cx - it.lastX, dy = s.cy - it.lastY;
        const float size = std::min(s.maxX - s.minX, s.maxY - s.minY);
        if (dx * dx + dy * dy > size * size) {
          sx[i] = dx;
          sy[i] = dy;
        }
      }
      it.wasActive = active;
      it.lastX = s.cx;
      it.lastY = s.cy;
      if (it.body) {
        // The collider went wherever its body went.
        float bx, by;
        world.GetBodyPosition(it.body, bx, by);
        ASSERT_NEAR(s.cx, bx, 1e-2) << "step " << step << " body " << i;
        ASSERT_NEAR(s.cy, by, 1e-2) << "step " << step << " body " << i;
        const float vx = (bx - bodyX[i]) / kStep;
        float wantVx, wantVy;
        world.GetVelocity(it.body, wantVx, wantVy);
        if (std::fabs(vx - wantVx) > 1) ++pushed;
      }
    }
    std::size_t expected = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const Item& a = items[i];
        const Item& b = items[j];
        const WorldShape& sa = world.GetShape(a.h);
        const WorldShape& sb = world.GetShape(b.h);
        const bool may = (a.trigger || b.trigger) && world.LayersMeet(a.layer, b.layer) &&
                         world.IsColliderActive(a.h) && world.IsColliderActive(b.h);
        const float rx = sx[i] - sx[j], ry = sy[i] - sy[j];
        bool want = may && engine::ShapesOverlap(sa, sb);
        const bool path = may && !want && !touching[i][j] && (rx != 0 || ry != 0);
        const bool got = world.AreTouching(a.h, b.h);
        if (path && got != metOnTheWay(sa, rx, ry, sb)) {
          // Sampling may miss a graze; a hit must still be near the path.
          ASSERT_TRUE(got) << "step " << step << " pair " << i << "," << j << " missed along the path";
          ASSERT_TRUE(metOnTheWay(grown(sa), rx, ry, grown(sb))) << "step " << step << " pair " << i << "," << j;
        }
        if (path && got) {
          want = true;
          ++swept;
        }
        expected += want;
        touching[i][j] = want;
        ASSERT_EQ(got, want) << "step " << step << " pair " << i << "," << j;
      }
    ASSERT_EQ(world.PairCount(), expected) << "step " << step;
  }
  for (auto& [pair, open] : counter.open) ASSERT_TRUE(open == 0 || open == 1);
  EXPECT_GT(counter.open.size(), 400u);  // the motion made and ended many contacts
  EXPECT_GT(swept, 20);                  // fast shapes met things only their paths crossed
  EXPECT_GT(pushed, 100);                // and the crowd was pushed about
  EXPECT_GT(switchedOff, 30);            // colliders with contacts were switched off
}

}  // namespace

namespace {

// Bodies that push no bodies, against a few walls, are tested wall by wall
// instead of through the sweep over all solids; the order in which contacts
// are resolved decides where a body wedged in a corner ends up, so both ways
// must resolve the same contacts in the same order, to the last bit.
TEST(PhysicsWorldPushOut, FewWallsResolveAsTheSweepDoes) {
  struct Run {
    std::vector<float> x, y;
  };
  auto run = [](bool manyFixed) {
    PhysicsWorld world;
    constexpr int kWall = 1, kBody = 2, kOther = 3;
    world.SetLayersMeet(kBody, kBody, false);
    auto solid = [&](const WorldShape& s, int layer) {
      PhysicsHandle h = world.CreateCollider(s);
      world.SetLayer(h, layer);
      return h;
    };
    // Walls that overlap at the corners, one turned, so bodies meet two at once.
    solid(WorldShape::Box(0, 310, 420, 20, 0), kWall);
    solid(WorldShape::Box(0, -310, 420, 20, 0), kWall);
    solid(WorldShape::Box(410, 0, 20, 330, 0), kWall);
    solid(WorldShape::Box(-400, 0, 20, 330, 8), kWall);
    // Far away: enough fixed solids to take the sweep, touching nothing.
    if (manyFixed)
      for (int i = 0; i < 12; ++i) solid(WorldShape::Box(5000.0f + 100.0f * i, 5000, 10, 10, 0), kOther);
    std::vector<PhysicsHandle> bodies;
    std::uint32_t seed = 99;
    auto rnd = [&](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 120; ++i) {
      // Some share a column, so that equal left edges meet the same wall.
      const float x = i % 6 == 0 ? 250.0f : rnd(-350, 350), y = rnd(-250, 250);
      WorldShape s =
          i % 4 == 0 ? WorldShape::Box(x, y, rnd(4, 12), rnd(4, 12), rnd(0, 90)) : WorldShape::Circle(x, y, rnd(4, 16));
      PhysicsHandle c = solid(s, kBody);
      PhysicsHandle b = world.CreateBody(BodyType::Dynamic, x, y);
      world.SetColliderBody(c, b);
      // Into the corners, fast enough to sink into two walls at once.
      world.SetVelocity(b, x > 0 ? rnd(300, 900) : -rnd(300, 900), y > 0 ? rnd(300, 900) : -rnd(300, 900));
      bodies.push_back(b);
    }
    Run out;
    for (int step = 0; step < 40; ++step) {
      world.Step(kStep);
      // Everyone keeps pressing into the corner nearest to it.
      for (PhysicsHandle b : bodies) {
        float bx, by;
        world.GetBodyPosition(b, bx, by);
        world.SetVelocity(b, bx > 0 ? 600.0f : -600.0f, by > 0 ? 600.0f : -600.0f);
      }
    }
    for (PhysicsHandle b : bodies) {
      float bx, by;
      world.GetBodyPosition(b, bx, by);
      out.x.push_back(bx);
      out.y.push_back(by);
    }
    return out;
  };
  const Run few = run(false), sweep = run(true);
  int pinned = 0;
  for (std::size_t i = 0; i < few.x.size(); ++i) {
    ASSERT_EQ(few.x[i], sweep.x[i]) << "body " << i;
    ASSERT_EQ(few.y[i], sweep.y[i]) << "body " << i;
    pinned += std::fabs(few.x[i]) > 330 && std::fabs(few.y[i]) > 240;
  }
  EXPECT_GT(pinned, 60);  // many ended up in a corner, against two walls
}

}  // namespace

namespace {

// Range circles over a crowd, as turrets over enemies: thousands of pairs
// that last from step to step while a few start and end. Whatever changes
// between steps (a run of the crowd leaving at once, newcomers, colliders
// switched off or made again in freed slots), the reports are those of the
// overlap sets' difference: exits then enters, each in creation order.
class CrowdInRange {
 public:
  CrowdInRange() {
    rec_.world = &world_;
    world_.SetListener(&rec_);
    for (int i = 0; i < 6; ++i) Add(WorldShape::Circle(static_cast<float>(i) * 20.0f, 0, 500), true);
    for (int i = 0; i < 40; ++i) Add(Spot(i));
  }
  static WorldShape Spot(int i) {
    const float a = static_cast<float>(i) * 0.7f;
    const float r = 50.0f + static_cast<float>(i % 7) * 50.0f;
    return WorldShape::Circle(std::cos(a) * r, std::sin(a) * r, 5);
  }
  // The range circles (0 … 5) are triggers; the crowd (6 … ) is solid, as
  // enemies' bodies, so its members never pair with each other.
  std::size_t Add(const WorldShape& s, bool trigger = false) {
    names_.push_back("c" + std::to_string(made_++));
    Member m{world_.CreateCollider(s, names_.back().data()), made_, true, trigger, 0, 0};
    world_.SetTrigger(m.h, trigger);
    members_.push_back(m);
    return members_.size() - 1;
  }
  void Move(std::size_t i, const WorldShape& s) { world_.SetShape(members_[i].h, s); }
  const WorldShape& Shape(std::size_t i) const { return world_.GetShape(members_[i].h); }
  void SetTrigger(std::size_t i, bool trigger) {
    world_.SetTrigger(members_[i].h, trigger);
    members_[i].trigger = trigger;
  }
  void SetLayer(std::size_t i, int layer) {
    world_.SetLayer(members_[i].h, layer);
    members_[i].layer = layer;
  }
  void SetGroup(std::size_t i, std::uint64_t group) {
    world_.SetGroup(members_[i].h, group);
    members_[i].group = group;
  }
  PhysicsWorld& world() { return world_; }
  // Switching off or destroying ends the collider's contacts at once, in
  // creation order.
  void SetActive(std::size_t i, bool on) {
    world_.SetColliderActive(members_[i].h, on);
    if (!on) Ended(i);
    members_[i].on = on;
  }
  void Destroy(std::size_t i) {
    world_.DestroyCollider(members_[i].h);
    Ended(i);
  }
  std::size_t size() const { return members_.size(); }

  // Steps and returns what was reported since the last call, next to what
  // the overlap sets say it should be.
  std::pair<Log, Log> Step() {
    world_.Step(kStep);
    std::set<std::pair<int, int>> now;
    for (std::size_t i = 0; i < members_.size(); ++i)
      for (std::size_t j = i + 1; j < members_.size(); ++j)
        if (members_[i].on && members_[j].on && (members_[i].trigger || members_[j].trigger) &&
            world_.LayersMeet(members_[i].layer, members_[j].layer) &&
            (members_[i].group == 0 || members_[i].group != members_[j].group) &&
            engine::ShapesOverlap(world_.GetShape(members_[i].h), world_.GetShape(members_[j].h)))
          now.insert({members_[i].serial, members_[j].serial});
    Log expected = std::exchange(ended_, {});
    for (const auto& p : touching_)
      if (!now.count(p)) expected.push_back(Line('-', p));
    for (const auto& p : now)
      if (!touching_.count(p)) expected.push_back(Line('+', p));
    touching_ = now;
    return {rec_.Take(), expected};
  }

 private:
  struct Member {
    PhysicsHandle h;
    int serial;  // creation order, from 1
    bool on;
    bool trigger;
    int layer;
    std::uint64_t group;
  };
  static std::string Line(char sign, const std::pair<int, int>& p) {
    return sign + std::string("c") + std::to_string(p.first - 1) + ":c" + std::to_string(p.second - 1);
  }
  void Ended(std::size_t i) {
    const int serial = members_[i].serial;
    members_[i].on = false;
    for (auto it = touching_.begin(); it != touching_.end();)
      if (it->first == serial || it->second == serial) {
        ended_.push_back(Line('-', *it));
        it = touching_.erase(it);
      } else {
        ++it;
      }
  }
  PhysicsWorld world_;
  Recorder rec_;
  std::deque<std::string> names_;
  std::vector<Member> members_;
  std::set<std::pair<int, int>> touching_;
  Log ended_;
  int made_ = 0;
};

TEST(PhysicsWorldSteadyPairs, ReportsFollowTheOverlapSetsWhateverChangesBetweenSteps) {
  struct Case {
    const char* name;
    std::function<void(CrowdInRange&, int step)> change;
  };
  const WorldShape away = WorldShape::Circle(5000, 5000, 5);
  const std::vector<Case> cases = {
      {"nothing changes", [](CrowdInRange&, int) {}},
      {"a run of the crowd leaves, then comes back",
       [&](CrowdInRange& s, int step) {
         for (std::size_t i = 10; i < 22; ++i) {
           if (step == 2) s.Move(i, away);
           if (step == 4) s.Move(i, CrowdInRange::Spot(static_cast<int>(i) - 6));
         }
       }},
      {"newcomers among them",
       [](CrowdInRange& s, int step) {
         if (step == 2 || step == 3)
           for (int k = 0; k < 8; ++k) s.Add(CrowdInRange::Spot(100 + k + step * 8));
       }},
      {"every third switched off, then on",
       [](CrowdInRange& s, int step) {
         for (std::size_t i = 6 + step % 3; i < s.size(); i += 3) s.SetActive(i, step % 2 == 0);
       }},
      {"destroyed and made again in their slots",
       [](CrowdInRange& s, int step) {
         if (step == 2)
           for (std::size_t i = 8; i < 30; i += 2) s.Destroy(i);
         if (step == 3)
           for (int k = 0; k < 11; ++k) s.Add(CrowdInRange::Spot(200 + k));
       }},
      {"a range circle walks off and back",
       [](CrowdInRange& s, int step) { s.Move(step % 6, WorldShape::Circle(step % 2 ? 900.0f : 0.0f, 0, 500)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrowdInRange scene;
    for (int step = 0; step < 8; ++step) {
      c.change(scene, step);
      const auto [heard, expected] = scene.Step();
      EXPECT_EQ(heard, expected) << "step " << step;
      if (step == 0) {
        EXPECT_GT(heard.size(), 200u);  // the range circles meet the crowd
      }
    }
  }
}

}  // namespace

namespace {

// Pairs deep inside each other last from step to step without being tested
// again; however slowly the shapes creep apart, and whatever else changes
// about one of them, they end in the step in which the overlap does.
TEST(PhysicsWorldSteadyPairs, DeepPairsEndWhenTheirShapesOrSettingsSayTheyDo) {
  struct Case {
    const char* name;
    std::function<void(CrowdInRange&, int step)> change;
  };
  const std::vector<Case> cases = {
      {"the crowd creeps outwards past the range's edge",
       [](CrowdInRange& s, int) {
         for (std::size_t i = 6; i < s.size(); ++i) {
           const WorldShape& at = s.Shape(i);
           s.Move(i, WorldShape::Circle(at.cx * 1.02f + 1.5f, at.cy * 1.02f, at.radius));
         }
       }},
      {"a range circle shrinks a little every step",
       [](CrowdInRange& s, int step) {
         s.Move(2, WorldShape::Circle(40, 0, 500.0f - 9.0f * static_cast<float>(step)));
       }},
      {"a far crowd member shrinks away from the ranges",
       [](CrowdInRange& s, int step) {
         s.Move(9, WorldShape::Circle(900, 0, 410.0f - 4.0f * static_cast<float>(step)));
       }},
      {"the crowd's members swing on a wide circle",
       [](CrowdInRange& s, int step) {
         for (std::size_t i = 6; i < s.size(); ++i) {
           const float a = static_cast<float>(i) + static_cast<float>(step) * 0.05f;
           s.Move(i, WorldShape::Circle(std::cos(a) * 480.0f, std::sin(a) * 480.0f, 5));
         }
       }},
      {"a member's layer stops meeting the ranges, then meets them again",
       [](CrowdInRange& s, int step) {
         if (step == 0) s.world().SetLayersMeet(0, 3, false);
         if (step == 10) s.SetLayer(12, 3);
         if (step == 14) s.SetLayer(12, 0);
       }},
      {"the ranges' and the crowd's layers stop meeting, then meet again",
       [](CrowdInRange& s, int step) {
         if (step == 8) {
           for (std::size_t i = 6; i < s.size(); ++i) s.SetLayer(i, 2);
         }
         if (step == 10) s.world().SetLayersMeet(0, 2, false);
         if (step == 13) s.world().SetLayersMeet(0, 2, true);
       }},
      {"a range circle turns solid and back",
       [](CrowdInRange& s, int step) {
         if (step == 9) s.SetTrigger(1, false);
         if (step == 12) s.SetTrigger(1, true);
       }},
      {"a member joins a range's group",
       [](CrowdInRange& s, int step) {
         if (step == 3) s.SetGroup(4, 7);
         if (step == 9) s.SetGroup(20, 7);
         if (step == 15) s.SetGroup(20, 0);
       }},
      {"a range circle becomes a box",
       [](CrowdInRange& s, int step) {
         if (step == 11) s.Move(3, WorldShape::Box(60, 0, 120, 120, 30));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrowdInRange scene;
    std::size_t exits = 0;
    for (int step = 0; step < 40; ++step) {
      c.change(scene, step);
      const auto [heard, expected] = scene.Step();
      EXPECT_EQ(heard, expected) << "step " << step;
      if (heard != expected) break;  // the next case still runs
      for (const std::string& line : heard) exits += line[0] == '-';
    }
    EXPECT_GT(exits, 0u);  // each change ended some contacts
  }
}

}  // namespace
