#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MatchFixture.h"
#include "SpawnerFixture.h"
#include "combat/match/MapMananger.h"
#include "combat/player/PlayerReferences.h"
#include "combat/spawn/EntityBirth.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/core/Transform.h"

namespace {

class SpawnerWaveTest : public MatchFixture {};

// The fixture catalogue's first wave (60 s at difficulty 0) in the game
// scene: the wave clock hands its groups to the spawner, which shows markers
// in "BirthesScene" and places pooled units in "EntitiesScene".
TEST_F(SpawnerWaveTest, AWaveMakesMarkersAndUnitsAndTheNextWaveStartsFromEmptyPools) {
  StartMatch(0);
  EntitySpawnerManager& s = spawner();
  const engine::Vector3 player = match().LocalPlayerReferences()->transform()->position();
  EXPECT_FLOAT_EQ(s.MapSize().x, 1000);  // sized by the wave entry ("map_size" 0)
  EXPECT_FLOAT_EQ(s.MapSize().y, 600);

  int markersSeen = 0;
  int mostEnemies = 0;
  std::vector<engine::Ref<Entity>> wave1Units;
  while (GameManager::matchState() == MatchState::Playing && markersSeen < 100000) {
    Step();
    for (const auto& marker : s.liveMarkers()) {
      ++markersSeen;
      const engine::Vector3 p = marker->transform()->position();
      ASSERT_GE(std::hypot(p.x - player.x, p.y - player.y), 300.0f);
      ASSERT_LE(std::abs(p.x), 1000.0f);
      ASSERT_LE(std::abs(p.y), 600.0f);
      ASSERT_EQ(marker->gameObject()->scene().name(), "BirthesScene");
    }
    for (const auto& e : s.enemies()) {
      ASSERT_EQ(e->gameObject()->scene().name(), "EntitiesScene");
      if (std::find(wave1Units.begin(), wave1Units.end(), e) == wave1Units.end()) wave1Units.push_back(e);
    }
    for (const auto& e : s.bosses())
      if (std::find(wave1Units.begin(), wave1Units.end(), e) == wave1Units.end()) wave1Units.push_back(e);
    mostEnemies = std::max(mostEnemies, s.enemyCount());
  }
  ASSERT_EQ(GameManager::matchState(), MatchState::Shoping);
  EXPECT_GT(markersSeen, 0);
  EXPECT_GT(counts.markers, 0);
  EXPECT_GT(mostEnemies, 0);
  EXPECT_EQ(counts.peakEnemies, mostEnemies);

  // The wave's clean-up killed every unit and sent it back to its pool.
  EXPECT_EQ(s.enemyCount() + s.bossCount() + s.neutralCount(), 0);
  EXPECT_TRUE(s.liveMarkers().empty());
  EXPECT_EQ(s.queuedRequestCount(), 0);
  ASSERT_FALSE(wave1Units.empty());
  for (const auto& u : wave1Units) {
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->IsDead);
    EXPECT_FALSE(u->gameObject()->activeSelf());
  }
  EXPECT_EQ(s.freeEnemyCount("Templates/SpawnedUnit"), counts.created);

  // Leaving the shop: the pools are emptied and the cache scenes unloaded
  // before the next wave makes new objects in new scenes.
  LeaveShop();
  ASSERT_TRUE(StepUntil([] { return GameManager::matchState() == MatchState::Playing; }));
  EXPECT_EQ(s.clearCacheCalls, 1);
  for (const auto& u : wave1Units) EXPECT_FALSE(u);
  EXPECT_EQ(s.freeEnemyCount("Templates/SpawnedUnit"), 0);
  EXPECT_TRUE(s.BirthesScene().isLoaded());
  EXPECT_TRUE(s.EntitiesScene().isLoaded());
  ASSERT_TRUE(StepUntil([&] { return s.enemyCount() > 0; }, 60 * 5));
  EXPECT_EQ(s.enemies().front()->gameObject()->scene(), s.EntitiesScene());
}

}  // namespace
