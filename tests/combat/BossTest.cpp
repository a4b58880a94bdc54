/*
 * Spawns bosses into a test scene, steps them frame by frame and checks how their health, phases,
 * life bar, sounds and kind-specific moves respond to damage and time. The fixture gives every
 * boss 1000 base health on a wave that leaves it unscaled, so damage figures read directly as
 * shares of full health. Most phase tests deal damage, step to a numbered check through the boss's
 * own counter, then compare the behaviours in use with those on the phase's child object. Kind
 * tests call OnStateChange directly instead, which skips the thresholds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "combat/base/UIProgressBar.h"
#include "combat/enemies/Boss.h"
#include "combat/enemies/BossKinds.h"
#include "combat/enemies/ShootingAttackBehavior.h"
#include "combat/match/GameManager.h"
#include "combat/projectiles/Pivot.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "run_model/content/GameDifficultySettings.h"
#include "run_model/run/RunData.h"

namespace combat_test {
namespace {

// "Brute" is the fixture Gnat as a boss with a root TestAttack, phases
// [0.5, 45] ("Phase0") and [0.25, 90] ("Phase1"), each with its own TestMover
// and TestAttack, and a hidden bar ("Bar"). "Loner" is a boss without phases;
// "Invoker", "Monk", "Prowler" (a ring "Ring") and "Rhino" (volleys "VolleyA"
// of one shot, "VolleyB" of three) are the Brute as each kind.
class BossTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    stats->Health = 1000;
    GameDifficultySettings settings;
    // The parentheses matter: this is twenty entries of 30, while braces would make a list of just
    // 20 and 30.
    settings.LevelTime = std::vector<int>(20, 30);
    GameManager::SetGameDifficultySettings(settings);
    RunData::GameWave = 12;  // no health scaling
    // Tests that need the player closer place it again after this, as the Rhino test does at x
    // 300.
    PlacePlayer({5000, 0, 0});
  }

  template <class T = Boss>
  T* SpawnBoss(const std::string& name) {
    // Yields null when the spawned enemy is not a T, so callers assert the pointer before they use
    // it.
    return dynamic_cast<T*>(Spawn(name));
  }
  // The result of Find is used unchecked, so the named child must exist on the boss.
  static BossState* Phase(Boss* boss, const char* child) {
    return boss->transform()->Find(child)->gameObject()->GetComponent<BossState>();
  }
  static AttackBehavior* AttackOn(Boss* boss, const char* child) {
    return boss->transform()->Find(child)->gameObject()->GetComponent<TestAttack>();
  }
  static MovementBehavior* MoverOn(Boss* boss, const char* child) {
    return boss->transform()->Find(child)->gameObject()->GetComponent<TestMover>();
  }
  // The target is an absolute count, not a number of further checks: asking for 1 and then 2 steps
  // through one more check. It returns silently after 20000 frames if the counter stalls, so the
  // caller's expectations have to catch that. A target already reached runs no frame.
  static void FramesUntilChecks(Boss* boss, float checks) {
    for (int i = 0; i < 20000 && boss->ElapsedTime() < checks; ++i) Frame();
  }
  // The sounds heard alike everywhere waiting in the (stopped) mixer's queue:
  // the phase changes' sounds.
  int PhaseSounds() const {
    // The count is cumulative over the test, since nothing here empties the queue: a second phase
    // change reads as 2, not 1.
    int n = 0;
    for (const auto& sound : audio->QueuedSounds()) n += sound.Is2DSound ? 1 : 0;
    return n;
  }
};

// One row of input with the health expected from a base of 1000, so 850 means a factor of 0.85.
struct ScalingCase {
  int wave;
  int doubleBoss;
  int health;
};

class BossScalingTest : public BossTest, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(BossScalingTest, HealthIsScaledByTheWave) {
  const ScalingCase c = GetParam();
  // Wave and effect must be in place before the spawn, because the health is read right after it
  // with no frame in between.
  RunData::GameWave = c.wave;
  RunData::Effects.SetInt("double_boss", c.doubleBoss);
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->MaxStats.health, c.health);
  EXPECT_EQ(boss->CurrentStats.health, c.health);
}

// Waves 11 and 12 bracket the step from 850 to 1000. The double_boss effect takes wave 19 down to
// 750 but leaves wave 4 at 850, so the two reductions do not multiply.
INSTANTIATE_TEST_SUITE_P(Waves, BossScalingTest,
                         ::testing::Values(ScalingCase{4, 0, 850}, ScalingCase{11, 0, 850}, ScalingCase{12, 0, 1000},
                                           ScalingCase{19, 0, 1000}, ScalingCase{19, 1, 750}, ScalingCase{4, 1, 850}));

TEST_F(BossTest, AHeavyBlowEntersTheFirstPhaseAtTheNextCheckAndTheSecondAtTheOneAfter) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->CurrentState(), -1);
  EXPECT_EQ(boss->CurrentAttackBehavior(), boss->GetComponent<TestAttack>());
  boss->TakeDamage(800, nullptr, false, false, nullptr, 1.0f, true);  // 20 % left
  ASSERT_EQ(boss->CurrentStats.health, 200);
  // 20 % is below both 0.5 and 0.25, yet a check enters one phase at most, so the second has to
  // wait for the next check.
  FramesUntilChecks(boss, 1);
  EXPECT_EQ(boss->CurrentState(), 0);
  EXPECT_EQ(boss->CurrentAttackBehavior(), AttackOn(boss, "Phase0"));
  EXPECT_EQ(boss->MovementSource(), MoverOn(boss, "Phase0"));
  EXPECT_EQ(PhaseSounds(), 1);
  // A full queue still takes the phase sound: it always plays.
  const auto filler = engine::AudioClip::Create("filler", 0.1f);
  while (audio->QueuedSounds().size() < AudioManager::MAX_SOUNDS) audio->Play(filler, {}, 0, 0, false);
  FramesUntilChecks(boss, 2);
  EXPECT_EQ(boss->CurrentState(), 1);
  EXPECT_EQ(boss->CurrentAttackBehavior(), AttackOn(boss, "Phase1"));
  // Exactly 2 also shows that the fillers are not counted as 2D and that the first phase's sound
  // is still queued.
  EXPECT_EQ(PhaseSounds(), 2);
  ASSERT_TRUE(audio->QueuedSounds().back().Is2DSound);
  EXPECT_EQ(audio->QueuedSounds().back().Clip, boss->ChangeStateSound);
}

TEST_F(BossTest, ABossLeftAloneChangesPhaseAtTheFortyFifthAndNinetiethChecks) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  // Health stays full, above both health thresholds, so only the counted time can trigger these
  // changes. Stopping one check early, at 44 and 89, pins the exact check.
  FramesUntilChecks(boss, 44);
  EXPECT_EQ(boss->CurrentState(), -1);
  FramesUntilChecks(boss, 45);
  EXPECT_EQ(boss->CurrentState(), 0);
  FramesUntilChecks(boss, 89);
  EXPECT_EQ(boss->CurrentState(), 0);
  FramesUntilChecks(boss, 90);
  EXPECT_EQ(boss->CurrentState(), 1);
  EXPECT_EQ(PhaseSounds(), 2);
}

TEST_F(BossTest, ALaterPhaseMayComeFirstAndASkippedPhaseNeverFollows) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  // A threshold of 0 keeps Phase0 out of reach at half health, while 0.5 is under Phase1's 0.9, so
  // the later phase is entered first.
  Phase(boss, "Phase0")->HpStart = 0.0f;
  Phase(boss, "Phase1")->HpStart = 0.9f;
  boss->TakeDamage(500, nullptr, false, false, nullptr, 1.0f, true);
  FramesUntilChecks(boss, 1);
  EXPECT_EQ(boss->CurrentState(), 1);
  boss->CurrentStats.health = 1;
  // Phase0 now qualifies at any health, and 1 of 1000 is left, but the boss is already past it and
  // must stay in phase 1 without a second sound.
  Phase(boss, "Phase0")->HpStart = 1.0f;
  FramesUntilChecks(boss, 3);
  EXPECT_EQ(boss->CurrentState(), 1);
  EXPECT_EQ(PhaseSounds(), 1);
}

TEST_F(BossTest, TheBarShowsAtTheFirstHealthChangeFollowsHealthAndHidesAtDeath) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss && boss->LifeBar);
  auto* group = boss->LifeBar->CanvasGroup.get();
  auto* image = boss->LifeBar->ProgressImage.get();
  ASSERT_TRUE(group && image);
  // A frame without damage must not reveal the bar; only the health change below does.
  Frame();
  EXPECT_EQ(group->alpha(), 0.0f);
  boss->TakeDamage(250, nullptr, false, false, nullptr, 1.0f, true);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
  boss->TakeDamage(250, nullptr, false, false, nullptr, 1.0f, true);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  boss->Die({0, 0}, false);
  EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(BossTest, AFallenBossEntersNoPhaseAndPlaysNoSound) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  boss->TakeDamage(1000, nullptr, false, false, nullptr, 1.0f, true);
  ASSERT_TRUE(boss->IsDead);
  const float before = boss->ElapsedTime();
  // At 1/60 s a frame this is 2.5 s, long enough for two checks, and zero health is below both
  // thresholds. A dead boss must still neither count nor change phase.
  for (int i = 0; i < 150; ++i) {
    Frame();
    boss->OnUpdate();  // as the spawner steps a boss whose death is playing
  }
  EXPECT_EQ(boss->CurrentState(), -1);
  EXPECT_EQ(boss->ElapsedTime(), before);
  EXPECT_EQ(PhaseSounds(), 0);
}

TEST_F(BossTest, ABossWithoutPhasesKeepsItsCreationBehavioursAndSaysSo) {
  // Capturing starts before the spawn so that a message logged during creation is caught too.
  engine::LogCapture log;
  Boss* boss = SpawnBoss("Loner");
  ASSERT_TRUE(boss);
  AttackBehavior* attack = boss->CurrentAttackBehavior();
  MovementBehavior* movement = boss->MovementSource();
  ASSERT_TRUE(attack && movement);
  boss->TakeDamage(999, nullptr, false, false, nullptr, 1.0f, true);
  FramesUntilChecks(boss, 3);
  EXPECT_EQ(boss->CurrentState(), -1);
  EXPECT_EQ(boss->CurrentAttackBehavior(), attack);
  EXPECT_EQ(boss->MovementSource(), movement);
  EXPECT_TRUE(log.Contains("Boss 'Loner': no BossState; it keeps its creation behaviours"));
}

TEST_F(BossTest, APhaseWithoutBehavioursKeepsTheOnesInUseAndSaysSo) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  AttackBehavior* attack = boss->CurrentAttackBehavior();
  MovementBehavior* movement = boss->MovementSource();
  Phase(boss, "Phase0")->AttackBehavior = nullptr;
  Phase(boss, "Phase0")->MovementBehavior = nullptr;
  engine::LogCapture log;
  // 40 % left lies between the two thresholds, so only Phase0, the one stripped of its behaviours,
  // is entered.
  boss->TakeDamage(600, nullptr, false, false, nullptr, 1.0f, true);
  FramesUntilChecks(boss, 1);
  EXPECT_EQ(boss->CurrentState(), 0);
  EXPECT_EQ(boss->CurrentAttackBehavior(), attack);
  EXPECT_EQ(boss->MovementSource(), movement);
  EXPECT_TRUE(log.Contains("BossState 0: no AttackBehavior; it keeps the one in use"));
  EXPECT_TRUE(log.Contains("BossState 0: no MovementBehavior; it keeps the one in use"));
}

TEST_F(BossTest, ANewLifeStartsBeforeThePhasesWithTheCreationBehavioursButKeepsItsCountedSeconds) {
  Boss* boss = SpawnBoss("Brute");
  ASSERT_TRUE(boss);
  AttackBehavior* attack = boss->CurrentAttackBehavior();
  boss->TakeDamage(800, nullptr, false, false, nullptr, 1.0f, true);
  // The second check reaches phase 1 and the third changes nothing, which leaves a count of 3 that
  // Init must not reset.
  FramesUntilChecks(boss, 3);
  ASSERT_EQ(boss->CurrentState(), 1);
  boss->Init();
  EXPECT_EQ(boss->CurrentState(), -1);
  EXPECT_EQ(boss->ElapsedTime(), 3.0f);
  EXPECT_EQ(boss->CurrentAttackBehavior(), attack);
  EXPECT_EQ(boss->CurrentStats.health, 1000);
}

TEST_F(BossTest, TheKindsChangeSpeedPerPhase) {
  struct Case {
    const char* name;
    int phase;
    int speed;
  };
  // The fixture's wave speed is 300.
  const Case cases[] = {{"Invoker", 0, 300}, {"Invoker", 1, 750}, {"Monk", 0, 150},
                        {"Monk", 1, 450},    {"Monk", 2, 150},    {"Monk", 3, 300}};
  // Each case gets a fresh boss, so every speed is a multiple of 300 and not of an earlier phase's
  // speed: 750 is 2.5 times, 150 half. Monk's phases 2 and 3 can be tried because OnStateChange is
  // called directly, without matching phase children.
  for (const Case& c : cases) {
    Boss* boss = SpawnBoss(c.name);
    ASSERT_TRUE(boss) << c.name;
    // Switched off first so that the check below proves the phase change turns movement back on.
    boss->CanMove = false;
    boss->OnStateChange(c.phase);
    EXPECT_EQ(boss->CurrentStats.speed, c.speed) << c.name << " phase " << c.phase;
    EXPECT_TRUE(boss->CanMove);
  }
}

TEST_F(BossTest, ThePredatorsRingTurnsFasterFromItsFirstPhaseAndGoesWithIt) {
  auto* boss = SpawnBoss<Predator>("Prowler");
  ASSERT_TRUE(boss && boss->Pivot);
  Pivot* ring = boss->Pivot.get();
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  const float z0 = ring->transform()->localEulerZ();
  Frames(10);
  EXPECT_NE(ring->transform()->localEulerZ(), z0);
  boss->OnStateChange(0);
  EXPECT_FLOAT_EQ(ring->RotationSpeed, 2.5f);
  // Death only deactivates the ring, so the raw pointer stays usable, and Init brings the same
  // object back at its starting speed of 2.0.
  boss->Die({0, 0}, false);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  boss->Init();
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ring->RotationSpeed, 2.0f);
}

TEST_F(BossTest, TheRhinoFiresAVolleyEveryFifteenTicksWhileChargingAndTheSecondFromItsFirstPhase) {
  CacheSceneRegistry scenes;
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
  // The cache is built before the boss can fire, since its volleys are counted through this pool.
  pool->CreateCache(scenes);
  PlacePlayer({300, 0, 0});
  auto* boss = SpawnBoss<RhinoBoss>("Rhino");
  ASSERT_TRUE(boss);
  // Counts shots in flight, skipping empty entries and projectiles already retired but still
  // listed.
  auto flying = [&] {
    int n = 0;
    for (const auto& p : pool->UsingProjectiles())
      if (p && !p->IsRetired()) ++n;
    return n;
  };
  Frames(30);
  EXPECT_EQ(flying(), 0);  // not charging
  // The test sets this flag by hand to put the boss in its charge; the first volley leaves on the
  // very next frame.
  boss->MoveLocked = true;
  Frame();
  EXPECT_EQ(flying(), 1);
  // 15 ticks of 1/60 s each: the next volley comes 15 frames later (one
  // more when the frame times add up a hair short).
  int frames = 0;
  while (flying() == 1 && frames < 40) Frame(), ++frames;
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  EXPECT_EQ(flying(), 2);
  boss->OnStateChange(0);
  EXPECT_EQ(boss->CurrentCharginProjectileBehavior(), boss->CharginShootProjectilesBehavior_2.get());
  // One interval of the second volley adds three shots to the two in flight, giving 5.
  Frames(16);
  EXPECT_EQ(flying(), 5);
  boss->MoveLocked = false;
  // Twice the interval passes without a new shot once the charge is over.
  Frames(30);
  EXPECT_EQ(flying(), 5);
}

}  // namespace
}  // namespace combat_test
