#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "SpawnerFixture.h"
#include "combat/audio/AudioManager.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/spawn/SpawnData.h"
#include "combat/structures/Structure.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneManager.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/effects/EffectLists.h"
#include "run_model/events/EventHelper.h"

ARENA_REGISTER_TYPE(SpawnTestUnit);

namespace {
// A structure that counts the spawner's steps.
class SpawnTestStructure : public Structure {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  void OnUpdate() override { ++updates; }
  void OnFixUpdate() override { ++fixedUpdates; }
};
}  // namespace
ARENA_REGISTER_TYPE(SpawnTestStructure);

using engine::Random;
using engine::Vector2;

namespace {

float Dist(Vector2 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// ---- requests from a group -------------------------------------------------

TEST(EntitySpawnerManagerTest, EnemyCountFollowsNumberOfEnemiesEffect) {
  struct Case {
    int number_of_enemies;
    int min_number, max_number;
    int expected;
  };
  // -100: each of three draws below 1 removes one, but one stays; +100: three
  // draws below 1 each add one.
  for (const Case& c :
       {Case{0, 3, 3, 3}, Case{-100, 3, 3, 1}, Case{100, 3, 3, 6}, Case{-100, 1, 1, 1}, Case{50, 2, 2, 3}}) {
    SCOPED_TRACE(c.number_of_enemies);
    engine::ResetForTests();
    SpawnerFixture f;
    RunData::Effects.SetInt("number_of_enemies", c.number_of_enemies);
    auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, c.min_number, c.max_number);
    f.EnterWave();
    if (c.number_of_enemies == 50) {
      // count 2, draws = ceil(2 * max(1, 0.5)) = 2: one below 0.5 adds one.
      Random::Script({0, 0, 0, 0.2, 0.9});  // group centre x, y; the count; the two draws
    }
    f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
    EXPECT_EQ(f.spawner->queuedRequestCount(), c.expected);
  }
}

TEST(EntitySpawnerManagerTest, AGroupNeverBringsMoreThanTheCapsHoldAndSaysSoOnce) {
  struct Case {
    int number_of_enemies;
    int min_number, max_number;
  };
  // Counts set in code bypass the data reader's clamp; the effect can push a
  // fair count past the cap too.
  for (const Case& c : {Case{0, 2000000, 2000000}, Case{1000, 80, 80}}) {
    SCOPED_TRACE(c.min_number);
    engine::ResetForTests();
    SpawnerFixture f;
    engine::LogCapture log;
    RunData::Effects.SetInt("number_of_enemies", c.number_of_enemies);
    auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, c.min_number, c.max_number);
    entry->name = "slimes";
    f.EnterWave();
    f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
    EXPECT_EQ(f.spawner->queuedRequestCount(), EntitySpawnerManager::MAX_COUNT);
    f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
    EXPECT_EQ(f.spawner->queuedRequestCount(), 2 * EntitySpawnerManager::MAX_COUNT);
    if (c.number_of_enemies == 0) {
      int lines = 0;
      for (const auto& line : log.Lines())
        if (line.text.find("group entry \"slimes\": min_number/max_number bring 2000000 units") != std::string::npos)
          ++lines;
      EXPECT_EQ(lines, 1);
    }
  }
}

TEST(EntitySpawnerManagerTest, TreesAddToNeutralCountAndBossesAreNeverMultiplied) {
  SpawnerFixture f;
  RunData::Effects.SetInt("trees", 2);
  RunData::Effects.SetInt("number_of_enemies", 100);
  auto* tree = f.Entry(f.Stats("Tree"), EntityType::NEUTRAL, 1, 1);
  auto* boss = f.Entry(f.Stats("Boss"), EntityType::BOSS, 1, 1);
  f.EnterWave();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({tree, boss}));
  ASSERT_EQ(f.spawner->queuedRequestCount(), 4);
  // Entries are taken from the last to the first.
  EXPECT_EQ(f.spawner->queuedRequests().front()->UnitType, EntityType::BOSS);
  EXPECT_EQ(f.spawner->queuedRequests().back()->UnitType, EntityType::NEUTRAL);
}

TEST(EntitySpawnerManagerTest, SpawnChanceDrawDecidesEachUnit) {
  SpawnerFixture f;
  auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 3, 3, 0.5f);
  f.EnterWave();
  // centre x, y; count; then per unit its chance draw (and, when it passes,
  // the position's two draws).
  Random::Script({0, 0, 3, 0.4, 900, 500, 0.6, 0.5, 900, 500});
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  EXPECT_EQ(f.spawner->queuedRequestCount(), 2);
}

TEST(EntitySpawnerManagerTest, LastWaveBossGroupBringsOneBossUnlessDoubleBoss) {
  for (int double_boss : {0, 1}) {
    SCOPED_TRACE(double_boss);
    engine::ResetForTests();
    SpawnerFixture f;
    RunData::Effects.SetInt("double_boss", double_boss);
    RunData::GameWave = RunData::NumberofWaves - 1;
    WaveGroupData g = SpawnerFixture::Group({f.Entry(f.Stats("Boss"), EntityType::BOSS, 1, 1),
                                             f.Entry(f.Stats("Charger"), EntityType::BOSS, 1, 1),
                                             f.Entry(f.Stats("Slime"), EntityType::BOSS, 1, 1)});
    g.is_boss = true;
    f.EnterWave();
    f.spawner->OnGroupSpawnTimingReached(g);
    EXPECT_EQ(f.spawner->queuedRequestCount(), double_boss ? 3 : 1);
    // An earlier wave brings all of them.
    RunData::GameWave = 3;
    f.spawner->OnGroupSpawnTimingReached(g);
    EXPECT_EQ(f.spawner->queuedRequestCount(), (double_boss ? 3 : 1) + 3);
  }
}

// ---- positions ---------------------------------------------------------------

TEST(EntitySpawnerManagerTest, GroupCentreLeavesRoomForTheAreaOnThePositiveSide) {
  SpawnerFixture f;
  WaveGroupData g;
  g.area = 200;
  g.spawn_dist_away_from_edges = 100;
  Random::Script({-1e9, -1e9, 1e9, 1e9});
  const Vector2 lo = f.spawner->GetGroupPos(g);
  const Vector2 hi = f.spawner->GetGroupPos(g);
  EXPECT_FLOAT_EQ(lo.x, -900);
  EXPECT_FLOAT_EQ(lo.y, -500);
  EXPECT_FLOAT_EQ(hi.x, 700);
  EXPECT_FLOAT_EQ(hi.y, 300);
  g.area = -1;  // anywhere in the arena
  Random::Script({-1e9, 1e9});
  const Vector2 any = f.spawner->GetGroupPos(g);
  EXPECT_FLOAT_EQ(any.x, -1000);
  EXPECT_FLOAT_EQ(any.y, 600);
}

TEST(EntitySpawnerManagerTest, EdgeSpawnsLie64UnitsInsideOneEdgeAndAwayFromCorners) {
  SpawnerFixture f;
  const float kx = 1000 - 64, ky = 600 - 64;
  // The edge index is the whole part of value x 100, modulo 4: up, down, right, left.
  struct Case {
    double pick;
    EdgeDirection edge;
  };
  for (const Case& c : {Case{0.0, EdgeDirection::up}, Case{0.01, EdgeDirection::down}, Case{0.02, EdgeDirection::right},
                        Case{0.03, EdgeDirection::left}, Case{0.05, EdgeDirection::down}}) {
    Random::Script({c.pick, 1e9});
    const Vector2 p = f.spawner->GetSpawnPosInArea({300, 300}, 200, 10, true);
    const Vector2 q = f.spawner->GetRandPosFromDirectionAtDistance(c.edge, 64);
    switch (c.edge) {
      case EdgeDirection::up:
        EXPECT_FLOAT_EQ(p.y, -ky);
        EXPECT_FLOAT_EQ(p.x, kx);
        EXPECT_FLOAT_EQ(q.y, -ky);
        break;
      case EdgeDirection::down:
        EXPECT_FLOAT_EQ(p.y, ky);
        EXPECT_FLOAT_EQ(q.y, ky);
        break;
      case EdgeDirection::right:
        EXPECT_FLOAT_EQ(p.x, kx);
        EXPECT_FLOAT_EQ(p.y, ky);
        EXPECT_FLOAT_EQ(q.x, kx);
        break;
      case EdgeDirection::left:
        EXPECT_FLOAT_EQ(p.x, -kx);
        EXPECT_FLOAT_EQ(q.x, -kx);
        break;
    }
  }
  for (int i = 0; i < 500; ++i) {
    const Vector2 p = f.spawner->GetSpawnPosInArea({}, -1, 0, true);
    const bool onX = std::abs(std::abs(p.x) - kx) < 1e-3f, onY = std::abs(std::abs(p.y) - ky) < 1e-3f;
    ASSERT_TRUE(onX || onY) << p.x << "," << p.y;
    ASSERT_LE(std::abs(p.x), kx + 1e-3f);
    ASSERT_LE(std::abs(p.y), ky + 1e-3f);
  }
}

TEST(EntitySpawnerManagerTest, PointsInAnAreaOrAnywhereStayInsideTheArena) {
  SpawnerFixture f;
  for (int i = 0; i < 500; ++i) {
    const Vector2 a = f.spawner->GetSpawnPosInArea({950, -550}, 200, 0, false);
    ASSERT_LE(a.x, 1000 - 64 + 1e-3f);
    ASSERT_GE(a.y, -600 + 64 - 1e-3f);
    const Vector2 b = f.spawner->GetSpawnPosInArea({}, -1, 100, false);
    ASSERT_LE(std::abs(b.x), 900 + 1e-3f);
    ASSERT_LE(std::abs(b.y), 500 + 1e-3f);
  }
}

TEST(EntitySpawnerManagerTest, SpawnPointsKeep300UnitsFromThePlayer) {
  SpawnerFixture f;
  f.player->transform()->SetPosition({200, 100, 0});
  auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 40, 40);
  WaveGroupData g = SpawnerFixture::Group({entry});
  g.area = 300;  // centred around the player: most first draws are too close
  f.EnterWave();
  Random::Script({0.5, 0.5});  // the centre (near the middle of its range)
  f.spawner->OnGroupSpawnTimingReached(g);
  ASSERT_EQ(f.spawner->queuedRequestCount(), 40);
  for (const SpawnData* r : f.spawner->queuedRequests()) {
    EXPECT_GE(Dist(r->SpawnPos, f.player->transform()->position()), 300.0f);
    EXPECT_LE(std::abs(r->SpawnPos.x), 1000.0f);
    EXPECT_LE(std::abs(r->SpawnPos.y), 600.0f);
  }
}

TEST(EntitySpawnerManagerTest, KeepOutRedrawIsBoundedAndLoggedOncePerWave) {
  // An arena smaller than the keep-out circle: no point is 300 units away.
  SpawnerFixture f({200, 150});
  auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 5, 5);
  f.EnterWave();
  engine::LogCapture log;
  const long long before = Random::drawCount();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  EXPECT_EQ(f.spawner->queuedRequestCount(), 10);
  // Per unit: a chance draw and 30 two-axis points at most.
  EXPECT_LE(Random::drawCount() - before, 2 * (3 + 5 * (1 + 2 * EntitySpawnerManager::MAX_KEEP_OUT_DRAWS)));
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("no spawn point 300 units") != std::string::npos;
  EXPECT_EQ(lines, 1);
  // The farthest of the drawn points is used: well away from the player at the centre.
  for (const SpawnData* r : f.spawner->queuedRequests()) EXPECT_GT(Dist(r->SpawnPos, {0, 0, 0}), 150.0f);
  f.spawner->CleanUpRoom();
  f.EnterWave();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("no spawn point 300 units") != std::string::npos;
  EXPECT_EQ(lines, 2);  // once more for the next wave
}

// ---- markers and placing -------------------------------------------------------

TEST(EntitySpawnerManagerTest, EveryThirdPhysicsStepARequestBecomesAMarkerThatPlacesItsUnit) {
  SpawnerFixture f;
  auto* entry = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 4, 4);
  f.EnterWave();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  ASSERT_EQ(f.spawner->queuedRequestCount(), 4);
  const Vector2 first = f.spawner->queuedRequests().front()->SpawnPos;
  f.PhysicsSteps(2);
  EXPECT_EQ(f.spawner->liveMarkers().size(), 0u);
  f.PhysicsSteps(1);
  ASSERT_EQ(f.spawner->liveMarkers().size(), 1u);
  f.PhysicsSteps(3);
  EXPECT_EQ(f.spawner->liveMarkers().size(), 2u);
  EXPECT_EQ(f.spawner->queuedRequestCount(), 2);

  EntityBirth* marker = f.spawner->liveMarkers().front().get();
  EXPECT_EQ(marker->gameObject()->scene().name(), "BirthesScene");
  EXPECT_EQ(marker->Color(), engine::Color::red());
  EXPECT_FLOAT_EQ(marker->transform()->position().x, first.x);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, first.y);
  EXPECT_EQ(f.spawner->enemyCount(), 0);

  // It counts 1.2 ticks a frame from the frame it showed in (frame 3): its 60
  // ticks are up after frame 52 and it places its unit in the frame after.
  f.PhysicsSteps(45);
  EXPECT_EQ(f.spawner->enemyCount(), 0);
  f.PhysicsSteps(3);
  ASSERT_EQ(f.spawner->enemyCount(), 1);
  Entity* unit = f.spawner->enemies().front().get();
  EXPECT_EQ(unit->gameObject()->scene().name(), "EntitiesScene");
  EXPECT_FLOAT_EQ(unit->transform()->position().x, first.x);
  EXPECT_FLOAT_EQ(unit->transform()->position().y, first.y);
  EXPECT_EQ(unit->Stats, entry->UnitData->Settings);
  EXPECT_FALSE(unit->IsDead);
  EXPECT_TRUE(unit->gameObject()->activeSelf());
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  EXPECT_EQ(f.spawner->freeMarkerCount(), 1);

  f.PhysicsSteps(60);
  EXPECT_EQ(f.spawner->enemyCount(), 4);
  EXPECT_EQ(f.counts.markers, 4);
  EXPECT_EQ(f.counts.created, 4);
  // Markers come back to their pool and serve again.
  EXPECT_EQ(f.spawner->freeMarkerCount(), 4);
  f.spawner->AddEntityToSpawn(EntityType::ENEMY, {-500, 0}, entry->UnitData->Settings);
  f.PhysicsSteps(3);
  EXPECT_EQ(f.spawner->liveMarkers().size(), 1u);
  EXPECT_EQ(f.spawner->freeMarkerCount(), 3);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("BirthesScene").rootCount(), 4);
}

TEST(EntitySpawnerManagerTest, MarkerFlickersDimForSixTicksAfterAQuarterOfItsTime) {
  SpawnerFixture f;
  f.EnterWave();
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  audio->SetEnabled(false);  // starts nothing: the queue keeps what was asked for
  f.spawner->OnEnemyWatedToSpawnAnEnemy(f.Stats("Slime"), {500, 300});
  ASSERT_EQ(f.spawner->liveMarkers().size(), 1u);
  EntityBirth* marker = f.spawner->liveMarkers().front().get();
  ASSERT_EQ(audio->QueuedSounds().size(), 1u);
  EXPECT_EQ(audio->QueuedSounds()[0].Clip->name(), "birth_begin");
  EXPECT_FLOAT_EQ(audio->QueuedSounds()[0].PitchRand, 0.2f);
  EXPECT_EQ(audio->QueuedSounds()[0].Pos, (engine::Vector2{500, 300}));
  EXPECT_FLOAT_EQ(marker->GetFlickerCD(), 60.0f / 3.25f);
  std::vector<float> alpha;
  for (int i = 0; i < 40; ++i) {
    f.Frames(1);
    alpha.push_back(marker->spriteRenderer->color().a);
  }
  // Bright for the first 18.46 ticks, then dim for 6, bright one frame, dim again.
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(alpha[i], 1.0f) << i;
  for (int i = 18; i < 24; ++i) EXPECT_FLOAT_EQ(alpha[i], 0.25f) << i;
  EXPECT_FLOAT_EQ(alpha[24], 1.0f);
  EXPECT_FLOAT_EQ(alpha[25], 0.25f);
  f.Frames(22);
  EXPECT_EQ(f.spawner->enemyCount(), 1);
  EXPECT_EQ(audio->QueuedSounds().back().Clip->name(), "birth_end");
  EXPECT_FLOAT_EQ(audio->QueuedSounds().back().VolumeMod, -0.15f);
}

TEST(EntitySpawnerManagerTest, EnemyMarkerUnderThePlayerMovesAndCountsAgainOthersPlaceAnyway) {
  for (EntityType type : {EntityType::ENEMY, EntityType::BOSS, EntityType::NEUTRAL}) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::ResetForTests();
    SpawnerFixture f;
    f.EnterWave();
    f.spawner->AddEntityToSpawn(type, {0, 0}, f.Stats(type == EntityType::NEUTRAL ? "Tree" : "Slime"));
    f.PhysicsSteps(3);
    ASSERT_EQ(f.spawner->liveMarkers().size(), 1u);
    EntityBirth* marker = f.spawner->liveMarkers().front().get();
    f.Frames(62);
    if (type == EntityType::ENEMY) {
      EXPECT_TRUE(marker->gameObject()->activeSelf());
      EXPECT_EQ(f.spawner->enemyCount(), 0);
      const engine::Vector3 moved = marker->transform()->position();
      EXPECT_GT(std::abs(moved.x) + std::abs(moved.y), 0.0f);
      EXPECT_FLOAT_EQ(marker->spawnData()->SpawnPos.x, moved.x);
      f.Frames(61);
      ASSERT_EQ(f.spawner->enemyCount(), 1);
      EXPECT_FLOAT_EQ(f.spawner->enemies().front()->transform()->position().x, moved.x);
    } else {
      EXPECT_FALSE(marker->gameObject()->activeSelf());
      EXPECT_EQ(f.spawner->enemyCount() + f.spawner->bossCount() + f.spawner->neutralCount(), 1);
    }
  }
}

TEST(EntitySpawnerManagerTest, SummonedEnemyGetsItsMarkerAtOnce) {
  SpawnerFixture f;
  f.EnterWave();
  f.spawner->AddEntityToSpawn(EntityType::ENEMY, {500, 0}, f.Stats("Slime"));
  EventHelper::DispatchWantedSpawnAnEnemy(f.Stats("Charger"), {10, 10});
  ASSERT_EQ(f.spawner->liveMarkers().size(), 1u);
  EXPECT_EQ(f.spawner->queuedRequestCount(), 1);
  EXPECT_FLOAT_EQ(f.spawner->liveMarkers().front()->transform()->position().x, 10);
}

TEST(EntitySpawnerManagerTest, UnitsComeFromThePoolOfTheirTemplate) {
  SpawnerFixture f;
  f.EnterWave();
  int spawnEvents = 0;
  f.spawner->OnEntitySpawn.Add([&](Entity*, EntityType) { ++spawnEvents; });
  SpawnData request;
  UnitStats* slime = f.Stats("Slime");
  UnitStats* charger = f.Stats("Charger");
  request.InitData(EntityType::ENEMY, {400, 0}, slime);
  Entity* a = f.spawner->SpawnEntity(&request);
  ASSERT_NE(a, nullptr);
  a->Die({}, false);
  EXPECT_EQ(f.spawner->enemyCount(), 0);
  EXPECT_EQ(f.spawner->freeEnemyCount("Templates/Slime"), 1);
  // Another template makes a new object; the same template takes the free one.
  request.InitData(EntityType::ENEMY, {-400, 0}, charger);
  Entity* b = f.spawner->SpawnEntity(&request);
  request.InitData(EntityType::ENEMY, {0, 400}, slime);
  Entity* c = f.spawner->SpawnEntity(&request);
  EXPECT_NE(b, a);
  EXPECT_EQ(c, a);
  EXPECT_FALSE(c->IsDead);
  EXPECT_FLOAT_EQ(c->transform()->position().y, 400);
  EXPECT_EQ(SpawnerFixture::As(f.spawner->enemies().back())->inits, 2);
  EXPECT_EQ(spawnEvents, 2);  // raised only for objects made new
  // A missing template is logged and places nothing.
  engine::LogCapture log;
  request.InitData(EntityType::ENEMY, {}, f.Stats("Missing"));
  EXPECT_EQ(f.spawner->SpawnEntity(&request), nullptr);
  EXPECT_TRUE(log.Contains("Templates/Missing"));
  request.InitData(EntityType::ENEMY, {}, f.Stats("Rock"));
  EXPECT_EQ(f.spawner->SpawnEntity(&request), nullptr);
  EXPECT_TRUE(log.Contains("holds no entity"));
  EXPECT_EQ(f.spawner->enemyCount(), 2);
  // Every later unit of a wave asks again: each bad template is told once.
  log.Clear();
  for (const char* name : {"Missing", "Rock", "Missing"}) {
    request.InitData(EntityType::ENEMY, {}, f.Stats(name));
    EXPECT_EQ(f.spawner->SpawnEntity(&request), nullptr);
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST(EntitySpawnerManagerTest, AUnitWhoseCreationHasNotRunIsPlacedAtTheEndOfTheFrame) {
  SpawnerFixture f;
  f.EnterWave();
  SpawnData request;
  request.InitData(EntityType::ENEMY, {450, -250}, f.Stats("Sleeper"));  // an inactive template
  auto* unit = dynamic_cast<SpawnTestUnit*>(f.spawner->SpawnEntity(&request));
  ASSERT_NE(unit, nullptr);
  EXPECT_FALSE(unit->InitSuccess);
  EXPECT_EQ(unit->inits, 0);
  EXPECT_EQ(f.spawner->enemyCount(), 1);
  request.Clear();  // the request goes back to its cache at once; the placement keeps its own copy
  f.Frames(1);
  EXPECT_EQ(unit->inits, 1);
  EXPECT_TRUE(unit->InitSuccess);
  EXPECT_TRUE(unit->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(unit->transform()->position().x, 450);
  EXPECT_FLOAT_EQ(unit->transform()->position().y, -250);
  EXPECT_NE(unit->Stats, nullptr);
}

// Placing sets the unit's spawner, also when the placement waits for the
// end of the frame.
TEST(EntitySpawnerManagerTest, PlacingAUnitSetsItsSpawner) {
  SpawnerFixture f;
  f.EnterWave();
  SpawnData request;
  request.InitData(EntityType::ENEMY, {400, 0}, f.Stats("Slime"));
  auto* placed = dynamic_cast<Unit*>(f.spawner->SpawnEntity(&request));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->EntitySpawnerRef.get(), f.spawner);
  request.InitData(EntityType::ENEMY, {450, -250}, f.Stats("Sleeper"));
  auto* waiting = dynamic_cast<Unit*>(f.spawner->SpawnEntity(&request));
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->EntitySpawnerRef.get(), nullptr);
  f.Frames(1);
  EXPECT_EQ(waiting->EntitySpawnerRef.get(), f.spawner);
}

// The spawner keeps no totals: its observers hear each wave's groups,
// markers, placements and new objects, and count again from a new wave.
TEST(EntitySpawnerManagerTest, ObserversHearEachWavesTotalsAndCountAgainFromTheNextWave) {
  SpawnerFixture f;
  SpawnerWaveCounts other;
  f.spawner->AddObserver(&other);
  f.spawner->AddObserver(&other);  // heard once
  auto* slimes = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 3, 3);
  f.EnterWave();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({slimes}));
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({slimes}));
  f.PhysicsSteps(90);
  ASSERT_EQ(f.spawner->enemyCount(), 6);
  for (const SpawnerWaveCounts* counts : {&f.counts, &other}) {
    EXPECT_EQ(counts->groups, 2);
    EXPECT_EQ(counts->markers, 6);
    EXPECT_EQ(counts->placed, 6);
    EXPECT_EQ(counts->created, 6);
    EXPECT_EQ(counts->peakEnemies, 6);
  }

  f.spawner->CleanUpRoom();
  f.spawner->RemoveObserver(&other);
  CacheSceneRegistry nextWave;
  f.spawner->EnterWave(f.wave, nextWave);
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({slimes}));
  f.PhysicsSteps(90);
  EXPECT_EQ(f.counts.groups, 1);
  EXPECT_EQ(f.counts.markers, 3);
  EXPECT_EQ(f.counts.placed, 3);
  EXPECT_EQ(f.counts.created, 0);  // all from the pool
  EXPECT_EQ(f.counts.peakEnemies, 3);
  EXPECT_EQ(other.groups, 2);  // removed: heard nothing more
  EXPECT_EQ(other.placed, 6);
}

TEST(EntitySpawnerManagerTest, EnemiesBossesAndStructuresAreSteppedNeutralsAreNot) {
  SpawnerFixture f;
  f.EnterWave();
  SpawnData request;
  request.InitData(EntityType::ENEMY, {400, 0}, f.Stats("Slime"));
  auto* enemy = dynamic_cast<SpawnTestUnit*>(f.spawner->SpawnEntity(&request));
  request.InitData(EntityType::BOSS, {-400, 0}, f.Stats("Boss"));
  auto* boss = dynamic_cast<SpawnTestUnit*>(f.spawner->SpawnEntity(&request));
  request.InitData(EntityType::NEUTRAL, {0, 400}, f.Stats("Tree"));
  auto* tree = dynamic_cast<SpawnTestUnit*>(f.spawner->SpawnEntity(&request));
  StructureEffect turret;
  turret.StructureTemplate = "Templates/CountingStructure";
  request.InitData(EntityType::STRUCTURE, {0, -400}, &turret);
  auto* structure = dynamic_cast<SpawnTestStructure*>(f.spawner->SpawnEntity(&request));
  ASSERT_TRUE(enemy && boss && tree && structure);
  EXPECT_EQ(structure->Owner, "Templates/CountingStructure");
  f.PhysicsSteps(5);
  EXPECT_EQ(enemy->fixedUpdates, 5);
  EXPECT_EQ(enemy->updates, 5);
  EXPECT_EQ(boss->fixedUpdates, 5);
  EXPECT_EQ(structure->updates, 5);
  EXPECT_EQ(structure->fixedUpdates, 5);
  EXPECT_EQ(f.counts.structuresPlaced, 1);
  EXPECT_EQ(tree->updates + tree->fixedUpdates, 0);
  // Nothing is stepped outside Playing.
  GameManager::SetMatchState(MatchState::Pause);
  f.PhysicsSteps(3);
  EXPECT_EQ(enemy->fixedUpdates, 5);
  EXPECT_EQ(enemy->updates, 5);
}

// ---- caps --------------------------------------------------------------------

TEST(EntitySpawnerManagerTest, OverTheEnemyCapRandomEnemiesDieWithoutLoot) {
  SpawnerFixture f;
  f.EnterWave();
  UnitStats* slime = f.Stats("Slime");
  SpawnData request;
  for (int i = 0; i < 103; ++i) {
    request.InitData(EntityType::ENEMY, {400, static_cast<float>(i)}, slime);
    auto* unit = dynamic_cast<SpawnTestUnit*>(f.spawner->SpawnEntity(&request));
    unit->lingeringDeath = true;  // still in the live list while its death plays
  }
  auto* entry = f.Entry(slime, EntityType::ENEMY, 1, 1);
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  int dead = 0, noLoot = 0;
  for (const auto& e : f.spawner->enemies()) {
    dead += e->IsDead;
    noLoot += e->IsDead && !SpawnerFixture::As(e)->CanDropLoot;
  }
  EXPECT_EQ(dead, 3);
  EXPECT_EQ(noLoot, 3);
  EXPECT_EQ(f.spawner->EnemiesRemovedForPerf(), 3);
  EXPECT_EQ(f.spawner->queuedRequestCount(), 1);
  // The dying ones are not alive: the next group finds exactly 100 alive.
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({entry}));
  EXPECT_EQ(f.spawner->EnemiesRemovedForPerf(), 3);
  f.spawner->CleanUpRoom();
  EXPECT_EQ(f.spawner->EnemiesRemovedForPerf(), 0);
}

TEST(EntitySpawnerManagerTest, StructureMarkerOverTheCapKillsTheSurplusAtRandom) {
  for (int alive : {50, 52}) {
    SCOPED_TRACE(alive);
    engine::ResetForTests();
    SpawnerFixture f;
    f.EnterWave();
    StructureEffect turret;
    turret.StructureTemplate = "Templates/Turret";
    SpawnData request;
    for (int i = 0; i < alive; ++i) {
      request.InitData(EntityType::STRUCTURE, {static_cast<float>(i), 0}, &turret);
      f.spawner->SpawnEntity(&request);
    }
    f.spawner->AddEntityToSpawn(EntityType::STRUCTURE, {0, 500}, &turret);
    f.PhysicsSteps(3);
    ASSERT_EQ(f.spawner->liveMarkers().size(), 1u);
    EXPECT_EQ(f.spawner->liveMarkers().front()->Color(), EntitySpawnerManager::m_Cornflower);
    EXPECT_EQ(static_cast<int>(f.spawner->StructuresList().size()), std::min(alive, 50));
  }
}

// ---- queries -------------------------------------------------------------------

TEST(EntitySpawnerManagerTest, RandomEnemyNeverTheIgnoredOneAndAllEnemiesIncludeBosses) {
  SpawnerFixture f;
  f.EnterWave();
  EXPECT_EQ(f.spawner->GetRandEnemy(), nullptr);
  SpawnData request;
  request.InitData(EntityType::ENEMY, {400, 0}, f.Stats("Slime"));
  Entity* a = f.spawner->SpawnEntity(&request);
  EXPECT_EQ(f.spawner->GetRandEnemy(), a->gameObject());
  // One alive and something to ignore: none, even when it is another object.
  EXPECT_EQ(f.spawner->GetRandEnemy(f.player), nullptr);
  Entity* b = f.spawner->SpawnEntity(&request);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(f.spawner->GetRandEnemy(a->gameObject()), b->gameObject());
  request.InitData(EntityType::BOSS, {400, 0}, f.Stats("Boss"));
  Entity* boss = f.spawner->SpawnEntity(&request);
  const auto& all = f.spawner->GetllAllEnemies();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.back(), boss);
  EXPECT_EQ(&f.spawner->GetllAllEnemies(), &all);  // one reused list
}

// ---- wave end ------------------------------------------------------------------

TEST(EntitySpawnerManagerTest, CleanUpKillsEverythingDropsRequestsAndPoolsAreEmptiedBetweenWaves) {
  SpawnerFixture f;
  auto* enemies = f.Entry(f.Stats("Slime"), EntityType::ENEMY, 20, 20);
  auto* trees = f.Entry(f.Stats("Tree"), EntityType::NEUTRAL, 2, 2);
  f.EnterWave();
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({enemies, trees}));
  f.PhysicsSteps(62);  // some placed, some markers live, some still queued
  const int placed = f.spawner->enemyCount() + f.spawner->neutralCount();
  EXPECT_EQ(f.counts.placed, placed);
  ASSERT_GT(placed, 0);
  ASSERT_GT(f.spawner->liveMarkers().size(), 0u);
  ASSERT_GT(f.spawner->queuedRequestCount(), 0);
  std::vector<engine::Ref<Entity>> units = f.spawner->enemies();
  for (const auto& n : f.spawner->neutrals()) units.push_back(n);

  f.spawner->CleanUpRoom();
  EXPECT_EQ(f.spawner->queuedRequestCount(), 0);
  EXPECT_TRUE(f.spawner->liveMarkers().empty());
  EXPECT_EQ(f.spawner->enemyCount() + f.spawner->neutralCount(), 0);
  for (const auto& u : units) {
    EXPECT_TRUE(u->IsDead);
    EXPECT_FALSE(u->gameObject()->activeSelf());
  }
  // Every unit went back to its pool.
  EXPECT_EQ(f.spawner->freeEnemyCount("Templates/Slime") + f.spawner->freeNeutralCount(), placed);
  // Nothing is placed after the clean-up.
  f.PhysicsSteps(120);
  EXPECT_EQ(f.spawner->enemyCount() + f.spawner->neutralCount(), 0);

  // Between waves: the pools forget their objects, the scenes go.
  f.spawner->ClearCache();
  EXPECT_EQ(f.spawner->freeEnemyCount("Templates/Slime"), 0);
  EXPECT_EQ(f.spawner->freeMarkerCount(), 0);
  for (const auto& [name, scene] : f.scenes.scenes()) engine::SceneManager::UnloadSceneAsync(scene);
  f.Frames(1);
  for (const auto& u : units) EXPECT_FALSE(u);
  EXPECT_FALSE(f.spawner->EntitiesScene().isLoaded());
  EXPECT_FALSE(f.spawner->BirthesScene().isLoaded());
}

// ---- structure timer -------------------------------------------------------------

TEST(EntitySpawnerManagerTest, StructureTimerPlacesAtFirstSecondThenOnCooldownAndZeroCooldownIsNoCooldown) {
  SpawnerFixture f;
  // The wave clock of a 60 s wave, kept still: the test sets its seconds.
  auto* clockObject = engine::GameObject::Create("Clock");
  clockObject->SetActive(false);
  auto* clock = clockObject->AddComponent<UIMatchInfor>();
  f.spawner->SetWaveClock([clock] { return clock->GetCurrentTime(); });
  GameDifficultySettings settings;
  settings.LevelTime = {60};
  clock->InitData(settings, 0);
  clock->EnterLevel(WaveData{});
  StructureEffect once, everyTwo, zero;
  once.value = 1;
  everyTwo.value = 2;
  everyTwo.SpawnCooldown = 2;
  zero.value = 1;
  zero.SpawnCooldown = 0;  // invalid data
  for (auto* e : {&once, &everyTwo, &zero}) e->StructureTemplate = "Templates/Turret";
  auto list = std::make_shared<EffectList<StructureEffect>>(EffectList<StructureEffect>{&once, &everyTwo, &zero});
  RunData::Effects.Set("structures", EffectValue{list});
  UIMatchInfor::GameTimeLeft = 56;  // second 4 of the wave, a multiple of 2
  zero.Key = "structure_zero";
  engine::LogCapture log;
  f.EnterWave();
  auto made = [&] {
    return f.spawner->queuedRequestCount() + static_cast<int>(f.spawner->liveMarkers().size()) +
           static_cast<int>(f.spawner->StructuresList().size());
  };
  f.Frames(65);  // the first check: every effect
  EXPECT_EQ(made(), 1 + 2 + 1);
  f.Frames(120);  // two more checks: only the cooldown-2 effect
  EXPECT_EQ(made(), 4 + 2 + 2);
  UIMatchInfor::GameTimeLeft = 57;  // an odd second: nothing is due
  f.Frames(120);
  EXPECT_EQ(made(), 8);
  int warnings = 0;
  for (const auto& line : log.Lines())
    warnings += line.text.find("\"structure_zero\" has a spawn cooldown of 0") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  for (const SpawnData* r : f.spawner->queuedRequests()) {
    EXPECT_EQ(r->UnitType, EntityType::STRUCTURE);
    EXPECT_LE(std::abs(r->SpawnPos.x), 1000 - 64 + 1e-3f);
  }
  // After the clean-up the timer ends at its next second and places nothing.
  f.spawner->CleanUpRoom();
  f.Frames(180);
  EXPECT_EQ(f.spawner->queuedRequestCount(), 0);
}

TEST(EntitySpawnerManagerTest, StructuresAroundThePlayerAndGrouped) {
  SpawnerFixture f;
  f.player->transform()->SetPosition({-300, 200, 0});
  StructureEffect around;
  around.value = 5;
  around.SpawnAroundPlayer = 100;
  around.StructureTemplate = "Templates/Turret";
  RunData::Effects.Set(
      "structures", EffectValue{std::make_shared<EffectList<StructureEffect>>(EffectList<StructureEffect>{&around})});
  f.EnterWave();
  f.Frames(61);
  ASSERT_EQ(f.spawner->queuedRequestCount() + static_cast<int>(f.spawner->liveMarkers().size()), 5);
  for (const SpawnData* r : f.spawner->queuedRequests()) {
    EXPECT_LE(std::abs(r->SpawnPos.x + 300), 50.0f + 1e-3f);
    EXPECT_LE(std::abs(r->SpawnPos.y - 200), 50.0f + 1e-3f);
  }
}

}  // namespace
