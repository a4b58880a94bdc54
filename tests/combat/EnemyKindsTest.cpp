#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "SpawnerFixture.h"
#include "combat/enemies/EnemyKinds.h"
#include "combat/projectiles/Pivot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "run_model/content/GameData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/effects/BurningData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace combat_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The fixture Gnat as each kind, with a root TestAttack: "Booster" and
// "Mender" carry a 200-unit zone ("Zone", layer 22) that meets enemy bodies,
// "Hound" is a pursuer, "Midge" a fly that always shoots back, "Egg" an egg
// summoning one "Mite", "Hive" a spawner enemy of "Mite", "Blight" a tree
// with a ring.
class EnemyKindsTest : public EnemyTest {
 protected:
  static constexpr int kZone = 22;

  void SetUp() override {
    EnemyTest::SetUp();
    engine::Physics2D::IgnoreLayerCollision(kZone, kEnemyBody, false);
    stats->Health = 1000;
    PlacePlayer({5000, 0, 0});
    mite.Name = "Mite";
    mite.Settings = &miteStats;
    GameData::Instance()->AllMonsters.push_back(&mite);
    spawnToken = EventHelper::onWantedToSpawnAnEnemy.Add([this](UnitStats* s, Vector2 at) {
      if (s == &miteStats) spawned.push_back(at);
    });
    boostToken = EventHelper::onStatsBoosted.Add([this](MonsterController* m) { boosted.push_back(m); });
    healToken = EventHelper::onHealed.Add([this](MonsterController* m) { healed.push_back(m); });
  }
  void TearDown() override {
    EventHelper::onWantedToSpawnAnEnemy.Remove(spawnToken);
    EventHelper::onStatsBoosted.Remove(boostToken);
    EventHelper::onHealed.Remove(healToken);
    auto& all = GameData::Instance()->AllMonsters;
    all.erase(std::remove(all.begin(), all.end(), &mite), all.end());
    EnemyTest::TearDown();
  }

  // An enemy that stays where it is put.
  template <class T = MonsterController>
  T* Still(const std::string& name, Vector3 at) {
    T* m = dynamic_cast<T*>(Spawn(name, at));
    if (m) m->CanMove = false;
    return m;
  }
  static void Move(MonsterController* m, Vector3 at) {
    m->transform()->SetPosition(at);
    Frames(3);
  }
  static std::vector<std::string>& Heard(MonsterController* m) { return m->GetComponent<TestAttack>()->heard; }
  static int Shots(MonsterController* m) {
    return static_cast<int>(std::count(Heard(m).begin(), Heard(m).end(), "Shoot"));
  }

  UnitStats miteStats;
  MonsterSettings mite;
  std::vector<Vector2> spawned;
  std::vector<MonsterController*> boosted, healed;
  decltype(EventHelper::onWantedToSpawnAnEnemy)::Token spawnToken{};
  GameEvent<MonsterController*>::Token boostToken{}, healToken{};
};

TEST_F(EnemyKindsTest, ABufferBoostsAfterAQuarterSecondThenEveryFourSecondsAndNeverTwice) {
  auto* buffer = Still<Buffer>("Booster", {0, 0, 0});
  MonsterController* gnat = Still("Gnat", {80, 0, 0});
  ASSERT_TRUE(buffer && gnat);
  Run(0.2f);
  ASSERT_EQ(buffer->EnemiesInZone().size(), 1u);
  EXPECT_FALSE(gnat->IsBoosted);
  Run(0.1f);
  ASSERT_TRUE(gnat->IsBoosted);
  EXPECT_EQ(gnat->CurrentStats.health, 2000);  // max x FloatToInt(2.5)
  EXPECT_EQ(gnat->CurrentStats.speed, 450);
  EXPECT_EQ(boosted, (std::vector<MonsterController*>{gnat, buffer}));
  ASSERT_EQ(Positional(*audio).size(), 1u);
  EXPECT_FLOAT_EQ(Positional(*audio)[0].PitchRand, 0.2f);
  // A zone holding only boosted enemies boosts nobody.
  Run(4.2f);
  EXPECT_EQ(boosted.size(), 2u);
  // The turns keep their four-second beat: a newcomer waits for the next one.
  Move(gnat, {2000, 0, 0});
  MonsterController* second = Still("Gnat", {-80, 0, 0});
  Run(3.0f);
  EXPECT_FALSE(second->IsBoosted);
  Run(1.0f);
  EXPECT_TRUE(second->IsBoosted);
  // The next Init takes the outline off.
  gnat->Init();
  EXPECT_FALSE(gnat->IsBoosted);
}

TEST_F(EnemyKindsTest, ABuffersZoneForgetsLeaversTheDeadAndDestroyedEnemiesAndEmptiesAtDeath) {
  auto* buffer = Still<Buffer>("Booster", {0, 0, 0});
  MonsterController* leaver = Still("Gnat", {80, 0, 0});
  MonsterController* doomed = Still("Gnat", {-80, 0, 0});
  Frames(3);
  ASSERT_EQ(buffer->EnemiesInZone().size(), 2u);
  Move(leaver, {2000, 0, 0});
  EXPECT_EQ(buffer->EnemiesInZone().size(), 1u);
  engine::Destroy(doomed->gameObject());
  Run(0.5f);  // the turn finds nobody left to pick
  EXPECT_TRUE(boosted.empty());
  Move(leaver, {80, 0, 0});
  ASSERT_EQ(buffer->EnemiesInZone().size(), 1u);
  buffer->Die({0, 0}, false);
  EXPECT_TRUE(buffer->EnemiesInZone().empty());
  Run(5.0f);
  EXPECT_FALSE(leaver->IsBoosted);
}

TEST_F(EnemyKindsTest, AHealerHealsEachEntryOnceAndNeverAboveTheMaximum) {
  RunData::GameWave = 3;
  stats->HealthIncreaseEachWave = 0.0f;
  auto* healer = Still<HealerEnemy>("Mender", {0, 0, 0});
  MonsterController* gnat = Still("Gnat", {1000, 0, 0});
  ASSERT_TRUE(healer && gnat);
  gnat->CurrentStats.health = 950;
  Move(gnat, {80, 0, 0});
  EXPECT_EQ(gnat->CurrentStats.health, 1000);
  EXPECT_EQ(healed, (std::vector<MonsterController*>{healer, gnat}));
  ASSERT_EQ(Positional(*audio).size(), 1u);
  EXPECT_FLOAT_EQ(Positional(*audio)[0].VolumeMod, -0.1f);
  // Staying in the zone heals no more; a new entry heals 100 + 10 x 3.
  gnat->CurrentStats.health = 500;
  Run(1.0f);
  EXPECT_EQ(gnat->CurrentStats.health, 500);
  Move(gnat, {1000, 0, 0});
  Move(gnat, {80, 0, 0});
  EXPECT_EQ(gnat->CurrentStats.health, 630);
  // A healthy enemy is not healed, and a dead healer heals nobody.
  gnat->CurrentStats.health = gnat->MaxStats.health;
  Move(gnat, {1000, 0, 0});
  Move(gnat, {80, 0, 0});
  EXPECT_EQ(healed.size(), 4u);
  healer->Die({0, 0}, false);
  gnat->CurrentStats.health = 10;
  Move(gnat, {1000, 0, 0});
  Move(gnat, {80, 0, 0});
  EXPECT_EQ(gnat->CurrentStats.health, 10);
}

TEST_F(EnemyKindsTest, ABufferOrHealerWithoutAZoneDoesNothingAndSaysSoOnce) {
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    auto* buffer = Still<Buffer>("Zoneless", {0, 0, 0});
    auto* healer = Still<HealerEnemy>("ZonelessMender", {0, 0, 0});
    ASSERT_TRUE(buffer && healer);
  }
  MonsterController* gnat = Still("Gnat", {50, 0, 0});
  gnat->CurrentStats.health = 10;
  Run(4.5f);
  EXPECT_FALSE(gnat->IsBoosted);
  EXPECT_EQ(gnat->CurrentStats.health, 10);
  int bufferLines = 0, healerLines = 0;
  for (const auto& line : log.Lines()) {
    bufferLines += line.text.find("Buffer 'Zoneless': no OnTriggerEvent boost zone") != std::string::npos;
    healerLines += line.text.find("HealerEnemy 'ZonelessMender': no OnTriggerEvent heal zone") != std::string::npos;
  }
  EXPECT_EQ(bufferLines, 1);
  EXPECT_EQ(healerLines, 1);
}

TEST_F(EnemyKindsTest, APursuerGainsSpeedEachSecondUpToItsCapAndLosesItAtATouch) {
  auto* hound = Still<Pursuer>("Hound", {0, 0, 0});
  ASSERT_TRUE(hound);
  hound->MaxSpeedBoosts = 3;
  Run(1.05f);
  EXPECT_EQ(hound->BonusSpeed, 45);
  EXPECT_EQ(boosted, (std::vector<MonsterController*>{hound}));
  EXPECT_EQ(Positional(*audio).size(), 1u);
  Run(1.0f);
  EXPECT_EQ(hound->BonusSpeed, 90);
  Run(3.0f);
  EXPECT_EQ(hound->BonusSpeed, 135);
  EXPECT_EQ(hound->nb_times_boosted, 3.0f);
  hound->OnHitSomething(nullptr);
  EXPECT_EQ(hound->BonusSpeed, 0);
  EXPECT_EQ(hound->nb_times_boosted, 0.0f);
  Run(1.0f);
  EXPECT_EQ(hound->BonusSpeed, 45);
  // A new life starts without the build-up and with one sequence only.
  hound->Init();
  EXPECT_EQ(hound->BonusSpeed, 0);
  Run(1.05f);
  EXPECT_EQ(hound->BonusSpeed, 45);
}

TEST_F(EnemyKindsTest, AFlyShootsBackAtABulletButNotAtABurnTickOrTheKillingHit) {
  MonsterController* fly = Still("Midge", {0, 0, 0});
  ASSERT_TRUE(fly);
  MakeHitBox({0, 0, 0}, 1);
  Frames(2);
  ASSERT_LT(fly->CurrentStats.health, 1000);
  EXPECT_EQ(Shots(fly), 1);
  const int before = fly->CurrentStats.health;
  fly->ApplyBurning(BurningData(1.0f, 5.0f, 3, 0, BurningType::ELEMENTAL));
  Run(2.0f);
  ASSERT_LT(fly->CurrentStats.health, before);
  EXPECT_EQ(Shots(fly), 1);
  fly->CurrentStats.health = 1;
  MakeHitBox({0, 0, 0}, 5);
  Frames(2);
  ASSERT_TRUE(fly->IsDead);
  EXPECT_EQ(Shots(fly), 1);
}

TEST_F(EnemyKindsTest, AnEggHatchesItsSummonAndDies) {
  MonsterController* egg = Still("Egg", {30, 40, 0});
  ASSERT_TRUE(egg && egg->CurrentAttackBehavior());
  egg->CurrentAttackBehavior()->Shoot();
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].x, 30.0f);
  EXPECT_EQ(spawned[0].y, 40.0f);
  EXPECT_TRUE(egg->IsDead);
}

TEST_F(EnemyKindsTest, ASpawnerEnemyReleasesThreeWhenKilledAndNoneWhenCleared) {
  auto* killed = Still<SpawnerEnemy>("Hive", {0, 0, 0});
  auto* cleared = Still<SpawnerEnemy>("Hive", {0, 0, 0});
  ASSERT_TRUE(killed && cleared);
  cleared->Die({0, 0}, true);
  EXPECT_TRUE(spawned.empty());
  killed->Die({0, 0}, false);
  EXPECT_EQ(spawned.size(), 3u);
  // A second death (the clean-up of a dying enemy) releases nothing more.
  killed->Die({0, 0}, false);
  EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(EnemyKindsTest, ASpawnerEnemyOfAnUnknownMonsterReleasesNothingAndSaysSoOnce) {
  engine::LogCapture log;
  int heard = 0;
  auto token = EventHelper::onWantedToSpawnAnEnemy.Add([&](UnitStats*, Vector2) { ++heard; });
  for (int i = 0; i < 2; ++i) {
    auto* hive = Still<SpawnerEnemy>("Hive", {0, 0, 0});
    hive->EnemyToSpawnName = "Nobody";
    hive->Die({0, 0}, false);
  }
  EXPECT_EQ(heard, 0);
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("'Nobody' names no monster") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EventHelper::onWantedToSpawnAnEnemy.Remove(token);
}

TEST_F(EnemyKindsTest, ACorruptedTreeTurnsItsRing) {
  auto* tree = Still<CorruptedTree>("Blight", {0, 0, 0});
  ASSERT_TRUE(tree && tree->Pivot);
  const float z0 = tree->Pivot->transform()->localEulerZ();
  Frames(10);
  // Either way round: 2 radians a second for ten frames.
  const float d = std::fmod(std::abs(tree->Pivot->transform()->localEulerZ() - z0), 360.0f);
  EXPECT_NEAR(std::min(d, 360.0f - d), 2.0f * 10.0f / 60.0f * 57.29578f, 0.5f);
}

// Through the spawner: its enemy cap and its clean-up kill without release;
// a kill releases three, each announced by a marker at once.
TEST(SpawnerEnemyInTheWaveTest, ReleasesOnlyWhenKilledNeverAtTheCapOrTheCleanUp) {
  SpawnerFixture f;
  f.EnterWave();
  UnitStats* miteStats = f.Stats("Slime");
  MonsterSettings mite;
  mite.Name = "Mite";
  mite.Settings = miteStats;
  GameData::Instance()->AllMonsters.push_back(&mite);
  int released = 0;
  auto token = EventHelper::onWantedToSpawnAnEnemy.Add([&](UnitStats* s, Vector2) { released += s == miteStats; });
  UnitStats* hive = f.Stats("Hive");
  SpawnData request;
  for (int i = 0; i < 103; ++i) {
    request.InitData(EntityType::ENEMY, {400, static_cast<float>(i)}, hive);
    ASSERT_NE(dynamic_cast<SpawnerEnemy*>(f.spawner->SpawnEntity(&request)), nullptr);
  }
  f.spawner->OnGroupSpawnTimingReached(SpawnerFixture::Group({f.Entry(hive, EntityType::ENEMY, 1, 1)}));
  ASSERT_EQ(f.spawner->EnemiesRemovedForPerf(), 3);
  EXPECT_EQ(released, 0);
  const size_t markers = f.spawner->liveMarkers().size();
  Entity* victim = nullptr;
  for (const auto& e : f.spawner->enemies())
    if (e && !e->IsDead) victim = e.get();
  ASSERT_NE(victim, nullptr);
  victim->Die({0, 0}, false);
  EXPECT_EQ(released, 3);
  EXPECT_EQ(f.spawner->liveMarkers().size(), markers + 3);
  f.spawner->CleanUpRoom();
  EXPECT_EQ(released, 3);
  EventHelper::onWantedToSpawnAnEnemy.Remove(token);
  auto& all = GameData::Instance()->AllMonsters;
  all.erase(std::remove(all.begin(), all.end(), &mite), all.end());
}

}  // namespace
}  // namespace combat_test
