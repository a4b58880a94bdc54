/*
 * Checks how the arena's size, camera bounds and theme colour are set up and changed. Most tests
 * build the arena by hand and call SetMapSize, while the last one loads it from a JSON scene
 * document. A living arena also serves as the static Instance and supplies CurMapSize to the
 * shared position helpers, so those tests depend on when it is created and destroyed. The theme is
 * drawn in the first frame, so themes and scripted random numbers have to be set before the first
 * step.
 */
#include <gtest/gtest.h>

#include "combat/match/MapMananger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/time/Engine.h"
#include "run_model/base/ExtensionsProviders.h"
#include "run_model/stats/ExtensionsStatic.h"

using engine::Vector2;

namespace {

// Plain pointers to objects in the world; going out of scope destroys neither of them.
struct Arena {
  MapMananger* map = nullptr;
  engine::GameObject* bounds = nullptr;
};

// The sizes are half extents, measured from the centre. They are assigned after AddComponent but
// before any frame has run.
Arena MakeArena(Vector2 half = {1000, 600}) {
  Arena a;
  auto* go = engine::GameObject::Create("Map");
  a.map = go->AddComponent<MapMananger>();
  a.map->MapSize = half;
  a.bounds = engine::GameObject::Create("CameraBounds");
  a.map->CameraBounds = a.bounds;
  return a;
}

// The cases run on one arena in turn, which shows that the factor applies to the authored MapSize
// and does not build up: 50 % after −20 % gives 1500, not 1200. A smaller arena leaves the camera
// bounds at 1.
TEST(MapManangerTest, SizeFactorScalesArenaAndCameraBoundsNeverBelowOne) {
  Arena a = MakeArena();
  struct Case {
    int map_size;  // the "map_size" effect, a percentage
    Vector2 half;
    float bounds;
  };
  for (const Case& c : {Case{0, {1000, 600}, 1.0f}, Case{-20, {800, 480}, 1.0f}, Case{50, {1500, 900}, 1.5f}}) {
    SCOPED_TRACE(c.map_size);
    const Vector2 got = a.map->SetMapSize(1.0f + c.map_size * 0.01f);
    EXPECT_FLOAT_EQ(got.x, c.half.x);
    EXPECT_FLOAT_EQ(got.y, c.half.y);
    EXPECT_FLOAT_EQ(a.map->CurMapSize().x, c.half.x);
    EXPECT_FLOAT_EQ(a.map->transform()->localScale().x, 1.0f + c.map_size * 0.01f);
    EXPECT_FLOAT_EQ(a.bounds->transform()->localScale().x, c.bounds);
    EXPECT_FLOAT_EQ(a.bounds->transform()->localScale().y, c.bounds);
  }
}

TEST(MapManangerTest, StronglyNegativeSizeIsClampedWithALogLine) {
  Arena a = MakeArena();
  engine::LogCapture log;
  // −150 % gives a factor of −0.5, which would turn the arena inside out, so the minimum scale is
  // used instead.
  const Vector2 got = a.map->SetMapSize(1.0f + -150 * 0.01f);
  EXPECT_FLOAT_EQ(got.x, 1000 * MapMananger::MIN_MAP_SCALE);
  EXPECT_FLOAT_EQ(got.y, 600 * MapMananger::MIN_MAP_SCALE);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "too small"));
  EXPECT_FLOAT_EQ(a.bounds->transform()->localScale().x, 1.0f);
  // Zero as well: nothing may divide or draw over an empty arena.
  EXPECT_GT(a.map->SetMapSize(0.0f).x, 0.0f);
}

TEST(MapManangerTest, SharedPositionHelpersReadTheCurrentArena) {
  Arena a = MakeArena({400, 300});
  ASSERT_TRUE(ExtensionsProviders::CurMapSize);
  EXPECT_FLOAT_EQ(ExtensionsProviders::CurMapSize().x, 400);  // authored size before any wave
  a.map->SetMapSize(2.0f);
  EXPECT_FLOAT_EQ(ExtensionsProviders::CurMapSize().y, 600);
  // Doubling 400 × 300 gives 800 × 600, and positions must keep 64 away from each edge. They are
  // random, so many are drawn.
  for (int i = 0; i < 200; ++i) {
    const Vector2 p = ExtensionsStatic::GetRandPos(64);
    ASSERT_LE(std::abs(p.x), 800 - 64);
    ASSERT_LE(std::abs(p.y), 600 - 64);
  }
  EXPECT_EQ(MapMananger::Instance(), a.map);
  engine::Destroy(a.map->gameObject());
  // Destruction takes effect when the frame ends; until then the provider and the instance are
  // still set.
  engine::Engine::Step(1.0f / 60);
  EXPECT_FALSE(ExtensionsProviders::CurMapSize);
  EXPECT_EQ(MapMananger::Instance(), nullptr);
}

TEST(MapManangerTest, ThemeColourIsDrawnOnceWhenTheArenaFirstRuns) {
  Arena a = MakeArena();
  a.map->mapInfors = {
      {"Grass", engine::Color::green()}, {"Sand", engine::Color::yellow()}, {"Ice", engine::Color::cyan()}};
  // The scripted 2 is the index of the drawn theme, here Ice. The second step below must keep that
  // colour rather than draw again.
  engine::Random::Script({2});
  engine::Engine::Step(1.0f / 60);
  EXPECT_EQ(a.map->MapColor(), engine::Color::cyan());
  engine::Engine::Step(1.0f / 60);
  EXPECT_EQ(a.map->MapColor(), engine::Color::cyan());
  // An arena without themes keeps a plain colour and says so.
  Arena b = MakeArena();
  engine::LogCapture log;
  b.map->RandomSpawnMap();
  EXPECT_EQ(b.map->MapColor(), engine::Color::white());
  EXPECT_TRUE(log.Contains("no colour themes"));
}

}  // namespace

namespace {

// The three-number colour gets an alpha of 1, while the four-number one keeps its own. The
// scripted 1 picks Night, the second theme.
TEST(MapManangerTest, SizeThemesAndCameraBoundsComeFromTheSceneDocument) {
  const auto document = nlohmann::json::parse(R"({
    "name": "Arena",
    "components": [ { "type": "MapMananger", "fields": {
        "MapSize": [900, 500],
        "mapInfors": [ { "Name": "Dusk", "Color": [0.5, 0.25, 0] }, { "Name": "Night", "Color": [0, 0, 0.2, 1] } ],
        "CameraBounds": { "ref": "Bounds" } } } ],
    "children": [ { "name": "Bounds" } ] })");
  auto made = engine::Template::FromJson(document, "arena test");
  ASSERT_TRUE(made && made->root());
  engine::Random::Script({1});
  auto* arena = engine::Instantiate(made->root())->GetComponent<MapMananger>();
  ASSERT_NE(arena, nullptr);
  EXPECT_FLOAT_EQ(arena->CurMapSize().x, 900);
  ASSERT_EQ(arena->mapInfors.size(), 2u);
  EXPECT_EQ(arena->mapInfors[0].Name, "Dusk");
  EXPECT_EQ(arena->mapInfors[0].Color, (engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
  engine::Engine::Step(1.0f / 60);
  EXPECT_EQ(arena->MapColor(), (engine::Color{0.0f, 0.0f, 0.2f, 1.0f}));
  ASSERT_TRUE(arena->CameraBounds);
  // Scaling the bounds proves that the reference by name led to a real object.
  arena->SetMapSize(2.0f);
  EXPECT_FLOAT_EQ(arena->CameraBounds->transform()->localScale().x, 2.0f);

  // A malformed theme list is refused whole and logged; the arena keeps none.
  engine::LogCapture log;
  auto broken = engine::Template::FromJson(nlohmann::json::parse(R"({
    "name": "Arena", "components": [ { "type": "MapMananger", "fields": {
        "mapInfors": [ { "Name": "Dusk", "Color": "red" } ] } } ] })"),
                                           "broken arena");
  ASSERT_TRUE(broken && broken->root());
  EXPECT_TRUE(broken->root()->GetComponent<MapMananger>()->mapInfors.empty());
  EXPECT_TRUE(log.Contains("mapInfors"));
}

}  // namespace
