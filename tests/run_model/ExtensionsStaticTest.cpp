/*
 * Pins down the results of the ExtensionsStatic helpers: random positions and elements, rounding,
 * text and enum conversion, camera visibility and small geometric tests. The helpers read the
 * arena and the camera through replaceable functions in ExtensionsProviders, so a test installs a
 * lambda there before it calls them. Random results become exact by queuing draws with
 * Random::Script, and LogCapture collects the messages a call leaves. The tests for a missing
 * arena or camera need the matching provider to be unset when they start.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/effects/Effect.h"
#include "run_model/stats/ExtensionsStatic.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

// Takes half sizes: {1000, 600} is an arena from -1000 to 1000 by -600 to 600. The lambda captures
// by value because it stays installed after this function returns.
void SetArena(Vector2 halfExtents) {
  ExtensionsProviders::CurMapSize = [halfExtents] { return halfExtents; };
}

struct Box {
  float xmin, xmax, ymin, ymax;
};

// Scripted extreme draws land on the range's ends; free draws stay inside.
template <class Draw>
void ExpectRange(Draw draw, Box box) {
  // Two values are queued because one position takes two draws, x before y.
  Random::Script({-1e9, -1e9});
  Vector2 lo = draw();
  EXPECT_FLOAT_EQ(lo.x, box.xmin);
  EXPECT_FLOAT_EQ(lo.y, box.ymin);
  Random::Script({1e9, 1e9});
  Vector2 hi = draw();
  EXPECT_FLOAT_EQ(hi.x, box.xmax);
  EXPECT_FLOAT_EQ(hi.y, box.ymax);
  // The queue is used up by now, so these draws are free.
  for (int i = 0; i < 2000; ++i) {
    Vector2 p = draw();
    ASSERT_GE(p.x, box.xmin);
    ASSERT_LE(p.x, box.xmax);
    ASSERT_GE(p.y, box.ymin);
    ASSERT_LE(p.y, box.ymax);
  }
}

}  // namespace

TEST(ExtensionsStatic, RandomPositionsStayInsideTheArenaLessTheEdge) {
  struct Case {
    Vector2 half;
    int edge;
    Box box;
  };
  // Each limit is half - edge, but at least half / 2 + 1. With half 1000, edge 50 gives 950; edge
  // 800 leaves only 200, so 1000 / 2 + 1 = 501 is used. Edge 2000 makes the difference negative
  // and ends on the same floor.
  const Case cases[] = {
      {{1000, 600}, 50, {-950, 950, -550, 550}},
      {{1000, 1000}, 800, {-501, 501, -501, 501}},  // never below +-(h/2 + 1)
      {{1000, 600}, 0, {-1000, 1000, -600, 600}},
      {{1000, 600}, 2000, {-501, 501, -301, 301}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    SetArena(c.half);
    ExpectRange([&] { return ExtensionsStatic::GetRandPos(c.edge); }, c.box);
  }
}

TEST(ExtensionsStatic, RandomPositionsInAnAreaKeepTheSquareInsideTheArena) {
  struct Case {
    Vector2 centre;
    float area;
    int edge;
    Box box;
  };
  // The centre is clamped to +-(half - edge - area / 2), then the draw moves it by up to area / 2.
  // First row: 1000 - 50 - 50 = 900, so x runs from 850 to 950. In the last row the limit is 1000
  // - 50 - 1000 = -50, so the lower bound is +50 and the upper -50; the centre becomes 50 and x
  // runs from -950 to 1050.
  const Case cases[] = {
      {{990, 0}, 100, 50, {850, 950, -50, 50}},  // centre x clamped to 900
      {{-2000, 580}, 100, 50, {-950, -850, 450, 550}},
      {{10, -20}, 40, 64, {-10, 30, -40, 0}},        // centre far from the border: unchanged
      {{0, 0}, 2000, 50, {-950, 1050, -550, 1450}},  // does not fit: the lower bound wins
  };
  SetArena({1000, 600});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    ExpectRange([&] { return ExtensionsStatic::GetRandPosInArea(c.centre, c.area, c.edge); }, c.box);
  }
}

TEST(ExtensionsStatic, RandomPositionsDrawXThenY) {
  SetArena({1000, 600});
  Random::Script({100, -200});
  Vector2 p = ExtensionsStatic::GetRandPos(50);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, -200);
  // The count matters as well as the order: an extra draw would shift the values later callers get
  // from the same sequence.
  EXPECT_EQ(Random::drawCount(), 2);
}

TEST(ExtensionsStatic, WithoutAnArenaRandomPositionsUseAZeroSizedOneAndSaySoOnce) {
  engine::LogCapture log;
  for (int i = 0; i < 50; ++i) {
    // With a zero half size only the floor of 0 / 2 + 1 = 1 is left, so points stay within one
    // unit of the origin.
    Vector2 p = ExtensionsStatic::GetRandPos(50);
    ASSERT_LE(std::abs(p.x), 1.0f);
    ASSERT_LE(std::abs(p.y), 1.0f);
  }
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no arena"));
}

TEST(ExtensionsStatic, RandomElementsComeFromAUniformIndex) {
  const std::vector<std::string> list = {"a", "b", "c", "d"};
  const std::array<int, 3> array = {7, 8, 9};
  // The queued values are the indices themselves, used up across the three calls below.
  Random::Script({2, 0, 3});
  EXPECT_EQ(ExtensionsStatic::GetRandomElementList(list), "c");
  EXPECT_EQ(ExtensionsStatic::GetRandomElementArray(array), 7);
  EXPECT_EQ(ExtensionsStatic::GetRandomElementList(list), "d");

  std::vector<int> seen(3, 0);
  // Subtracting 7 turns the values 7 to 9 into slots 0 to 2. An even spread gives about 1000 each,
  // so 800 leaves ample room for chance.
  for (int i = 0; i < 3000; ++i) ++seen[ExtensionsStatic::GetRandomElementArray(array) - 7];
  for (int n : seen) EXPECT_GT(n, 800);
}

TEST(ExtensionsStatic, ARandomElementOfAnEmptyCollectionIsLoggedAndDefault) {
  engine::LogCapture log;
  EXPECT_EQ(ExtensionsStatic::GetRandomElementList(std::vector<std::string>{}), "");
  EXPECT_EQ(ExtensionsStatic::GetRandomElementArray(std::vector<int>{}), 0);
  // One message per call: unlike the missing arena, this is reported each time.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ExtensionsStatic, FloatToIntRoundsHalvesToEven) {
  const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2}, {-2.5f, -2}, {2.5f, 2}, {3.5f, 4},
                                         {-0.4f, 0}, {2.6f, 3}, {-2.6f, -3}, {7.0f, 7}};
  for (auto [in, out] : cases) EXPECT_EQ(ExtensionsStatic::FloatToInt(in), out) << in;
}

TEST(ExtensionsStatic, TextConversions) {
  // Empty text counts as zero or false and does not throw, while a lone space is refused in the
  // next test.
  EXPECT_EQ(ExtensionsStatic::StringToInt(""), 0);
  EXPECT_EQ(ExtensionsStatic::StringToInt("42"), 42);
  EXPECT_EQ(ExtensionsStatic::StringToInt(" -7 "), -7);
  EXPECT_EQ(ExtensionsStatic::StringToInt("+3"), 3);
  EXPECT_EQ(ExtensionsStatic::StringToFloat(""), 0.0f);
  EXPECT_EQ(ExtensionsStatic::StringToFloat("1.5"), 1.5f);
  EXPECT_EQ(ExtensionsStatic::StringToFloat("-2e3"), -2000.0f);
  EXPECT_FALSE(ExtensionsStatic::StringToBool(""));
  EXPECT_TRUE(ExtensionsStatic::StringToBool("TRUE"));
  EXPECT_TRUE(ExtensionsStatic::StringToBool(" true "));
  EXPECT_FALSE(ExtensionsStatic::StringToBool("False"));
}

TEST(ExtensionsStatic, TextThatIsNoNumberIsLoggedAndPassedOnAsAFailure) {
  // The whole text must be one integer: a fraction, a second sign or trailing letters are refused,
  // and 99999999999 does not fit a 32-bit int.
  for (const char* text : {"abc", "1.5", "99999999999", "+-1", " ", "12x"}) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    EXPECT_THROW(ExtensionsStatic::StringToInt(text), std::invalid_argument);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, text));
  }
  EXPECT_THROW(ExtensionsStatic::StringToFloat("one"), std::invalid_argument);
  EXPECT_THROW(ExtensionsStatic::StringToBool("yes"), std::invalid_argument);
}

TEST(ExtensionsStatic, EnumerationValuesByTheirExactName) {
  EXPECT_EQ(ExtensionsStatic::ToEnum<Sign>("NEGATIVE"), Sign::NEGATIVE);
  EXPECT_EQ(ExtensionsStatic::ToEnum<Sign>("FROM_VALUE"), Sign::FROM_VALUE);
  EXPECT_EQ(ExtensionsStatic::ToEnum<EffectOwnerType>("PROP"), EffectOwnerType::PROP);
  for (const char* name : {"negative", " NEGATIVE", "3", ""}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    EXPECT_EQ(ExtensionsStatic::ToEnum<Sign>(name), Sign::POSITIVE);
    // The quotes make the check meaningful for the empty name, which must show up as "" in the
    // message.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("\"") + name + "\""));
  }
}

TEST(ExtensionsStatic, OutCameraTestsTheMainCameraViewport) {
  // A camera 100 units wide and high, centred on the origin.
  ExtensionsProviders::WorldToViewportPoint = [](const Vector3& p) {
    return Vector3{p.x / 100.0f + 0.5f, p.y / 100.0f + 0.5f, 0.0f};
  };
  // Both edges count as on screen: 50 maps to exactly 1.0, while 51 maps to 1.01 and is out.
  const std::pair<Vector3, bool> cases[] = {
      {{0, 0, 0}, false},  {{50, 50, 0}, false}, {{-50, -50, 3}, false}, {{51, 0, 0}, true},
      {{-51, 0, 0}, true}, {{0, 51, 0}, true},   {{0, -51, 0}, true},
  };
  for (auto [p, out] : cases) EXPECT_EQ(ExtensionsStatic::OutCamera(p), out) << p.x << "," << p.y;
}

TEST(ExtensionsStatic, WithoutACameraEveryPointIsOnScreenAndThatIsSaidOnce) {
  engine::LogCapture log;
  EXPECT_FALSE(ExtensionsStatic::OutCamera({5000, 0, 0}));
  EXPECT_FALSE(ExtensionsStatic::OutCamera({0, 0, 0}));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ExtensionsStatic, GeometricTests) {
  EXPECT_TRUE(ExtensionsStatic::VectorsApproxEqual({3, 4}, {3, 4}, 0));
  // The distance from (0, 0) to (3, 4) is exactly 5, and a distance equal to the tolerance still
  // passes.
  EXPECT_TRUE(ExtensionsStatic::VectorsApproxEqual({0, 0}, {3, 4}, 5));
  EXPECT_FALSE(ExtensionsStatic::VectorsApproxEqual({0, 0}, {3, 4}, 4.99f));

  // The last argument decides whether both end points belong to the range.
  EXPECT_FALSE(ExtensionsStatic::IsBetween(5, 5, 10, false));
  EXPECT_TRUE(ExtensionsStatic::IsBetween(5, 5, 10, true));
  EXPECT_TRUE(ExtensionsStatic::IsBetween(10, 5, 10, true));
  EXPECT_FALSE(ExtensionsStatic::IsBetween(10, 5, 10, false));
  EXPECT_TRUE(ExtensionsStatic::IsBetween(5.01f, 5, 10, false));
  EXPECT_FALSE(ExtensionsStatic::IsBetween(10.01f, 5, 10, true));

  // Right means strictly between -90 and 90 degrees; straight up and straight down count as not
  // right.
  const std::pair<float, bool> facing[] = {{90, false},    {-89.9f, true}, {-90, false}, {0, true},
                                           {89.99f, true}, {180, false},   {270, false}};
  for (auto [angle, right] : facing) EXPECT_EQ(ExtensionsStatic::IsFacingRight(angle), right) << angle;
}
