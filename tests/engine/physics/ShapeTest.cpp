/*
 * Checks the 2D shape overlap and penetration functions on hand-computed circles and boxes,
 * without a world or a physics step. Boxes are given by centre, half extents and an angle in
 * degrees. Results must be consistent when the two shapes trade places.
 */
#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

namespace {

using engine::Penetration;
using engine::WorldShape;

TEST(Shape, OverlapTableAcrossKinds) {
  struct Case {
    const char* name;
    WorldShape a, b;
    bool overlap;
  };
  // Touching is not overlap: centres 10 apart with radii 5 + 5 give false. Near the box corner
  // (10, 10), a centre at (14, 14) is 5.66 away and misses with radius 5, while (13, 13) is 4.24
  // away and hits.
  const Case cases[] = {
      {"circles apart", WorldShape::Circle(0, 0, 5), WorldShape::Circle(11, 0, 5), false},
      {"circles touching", WorldShape::Circle(0, 0, 5), WorldShape::Circle(10, 0, 5), false},
      {"circles overlapping", WorldShape::Circle(0, 0, 5), WorldShape::Circle(9, 0, 5), true},
      {"circle by box corner", WorldShape::Circle(14, 14, 5), WorldShape::Box(0, 0, 10, 10, 0), false},
      {"circle on box corner", WorldShape::Circle(13, 13, 5), WorldShape::Box(0, 0, 10, 10, 0), true},
      {"circle inside box", WorldShape::Circle(1, 1, 1), WorldShape::Box(0, 0, 10, 10, 0), true},
      // A 45° square reaches √2 × 10 along x.
      {"circle beside turned box", WorldShape::Circle(16, 0, 1), WorldShape::Box(0, 0, 10, 10, 45), false},
      {"circle at turned box tip", WorldShape::Circle(14.5f, 0, 1), WorldShape::Box(0, 0, 10, 10, 45), true},
      {"boxes apart", WorldShape::Box(0, 0, 10, 10, 0), WorldShape::Box(21, 0, 10, 10, 0), false},
      {"boxes overlapping", WorldShape::Box(0, 0, 10, 10, 0), WorldShape::Box(19, 5, 10, 10, 0), true},
      // Bounds overlap, shapes do not: a thin turned blade past a box's corner.
      {"turned blade past corner", WorldShape::Box(0, 0, 10, 10, 0), WorldShape::Box(20, 20, 14, 1, -45), false},
      {"turned blade on corner", WorldShape::Box(0, 0, 10, 10, 0), WorldShape::Box(10.5f, 10.5f, 14, 1, -45), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    EXPECT_EQ(engine::ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
  }
}

TEST(Shape, PenetrationMovesTheFirstShapeOut) {
  Penetration p;
  // The box's left face is at 120 - 20 = 100 and the circle reaches 95 + 10 = 105, so it must move
  // 5 toward -x.
  ASSERT_TRUE(engine::ShapesPenetrate(WorldShape::Circle(95, 3, 10), WorldShape::Box(120, 0, 20, 50, 0), p));
  EXPECT_FLOAT_EQ(p.nx, -1);
  EXPECT_FLOAT_EQ(p.ny, 0);
  EXPECT_FLOAT_EQ(p.depth, 5);
  ASSERT_TRUE(engine::ShapesPenetrate(WorldShape::Box(120, 0, 20, 50, 0), WorldShape::Circle(95, 3, 10), p));
  // The box is now first, so the normal flips while the depth stays.
  EXPECT_FLOAT_EQ(p.nx, 1);
  EXPECT_FLOAT_EQ(p.depth, 5);
  // Centre inside the box: out through the nearest face.
  ASSERT_TRUE(engine::ShapesPenetrate(WorldShape::Circle(0, 45, 2), WorldShape::Box(0, 0, 20, 50, 0), p));
  // The top face is 5 above the centre; adding the radius 2 gives 7.
  EXPECT_FLOAT_EQ(p.ny, 1);
  EXPECT_FLOAT_EQ(p.depth, 7);
  ASSERT_TRUE(engine::ShapesPenetrate(WorldShape::Box(0, 18, 10, 10, 0), WorldShape::Box(0, 0, 30, 10, 0), p));
  // The y overlap of 2 beats the x overlap of 40, so the push is along y.
  EXPECT_NEAR(p.nx, 0, 1e-6);
  EXPECT_FLOAT_EQ(p.ny, 1);
  EXPECT_FLOAT_EQ(p.depth, 2);
}

TEST(Shape, TurnedBoxBoundsAndTranslate) {
  WorldShape s = WorldShape::Box(10, 0, 10, 2, 90);
  // A quarter turn swaps the half extents: x spans 10 ± 2, y spans 0 ± 10.
  EXPECT_NEAR(s.minX, 8, 1e-5);
  EXPECT_NEAR(s.maxX, 12, 1e-5);
  EXPECT_NEAR(s.minY, -10, 1e-5);
  s.Translate(5, 5);
  EXPECT_NEAR(s.cx, 15, 1e-5);
  // Translate has to shift the stored bounds along with the centre: 10 + 5.
  EXPECT_NEAR(s.maxY, 15, 1e-5);
}

}  // namespace
