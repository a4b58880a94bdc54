/*
 * Loads the shipped enemy, tree and boss templates and runs them through physics, spawning,
 * pooling and boss states. The fixture applies the game scene's settings and names a player to
 * follow; Place then turns a template into an initialised unit. Templates are found through the
 * current resource root, which two tests switch or set again midway, so the order of loads and
 * root changes matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "SpawnerFixture.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/base/UIProgressBar.h"
#include "combat/enemies/BossKinds.h"
#include "combat/enemies/ChargingAttackBehavior.h"
#include "combat/enemies/FollowPlayerMovementBehavior.h"
#include "combat/enemies/MonsterController.h"
#include "combat/enemies/Neutral.h"
#include "combat/enemies/ShootingAttackBehavior.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/Fixtures.h"

// The shipped enemy and tree templates, read with the game scene's layers.
namespace combat_test {
namespace {

// Keeps the text of each line above or beside Info level, so an empty result means nothing but
// Info was logged. Returning the texts lets a failed comparison print them.
std::vector<std::string> Errors(const engine::LogCapture& log) {
  std::vector<std::string> errors;
  for (const auto& line : log.Lines())
    if (line.level != engine::LogLevel::Info) errors.push_back(line.text);
  return errors;
}

// Adds the shipped resources, the scene's layers and a followed player to the common combat
// set-up.
class ShippedEnemiesTest : public CombatTest {
 protected:
  // The base goes first because audio, used at the end, comes from it. The root is set before the
  // scene is loaded by its relative path, and the scene is applied before a test asks for a layer
  // by name or places a template.
  void SetUp() override {
    CombatTest::SetUp();
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    engine::SceneSettings::Load("Scenes/GameLevel").Apply();
    player = engine::GameObject::Create("Player");
    CurrentPlayer::Set(player->transform());
    // The shipped scene's mixer has its hurt sounds; an empty set would be reported.
    audio->hurt_sounds = {engine::AudioClip::Create("hurt", 0.1f)};
  }
  // Returns null when the template does not load or its root lacks a T, so callers assert before
  // using the result. Stats is assigned before Init, and the units placed by one test share the
  // same stats object. A test that needs special values therefore changes stats before calling
  // Place.
  template <class T>
  T* Place(const std::string& path, engine::Vector3 at) {
    auto source = engine::Template::Load(path);
    if (!source) return nullptr;
    T* unit = engine::Instantiate(source->root(), at, 0.0f)->GetComponent<T>();
    if (!unit) return nullptr;
    unit->Stats = stats.get();
    unit->Init();
    return unit;
  }
  static int Layer(const char* name) { return engine::Layers::NameToLayer(name); }
  engine::GameObject* player = nullptr;
};

TEST_F(ShippedEnemiesTest, TheStarterEnemiesAreWholeEnemiesThatFollowThePlayer) {
  // Started before the first Place, so problems reported while loading or initialising the
  // templates reach the check at the end.
  engine::LogCapture log;
  for (const char* name : {"Prefabs/Chaser", "Prefabs/Burrlet", "Prefabs/Elite"}) {
    SCOPED_TRACE(name);
    MonsterController* enemy = Place<MonsterController>(name, {0, 0, 0});
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(enemy->Rigidbody(), nullptr);
    EXPECT_NE(enemy->BodyCollider(), nullptr);
    ASSERT_NE(enemy->GetHurtBox(), nullptr);
    EXPECT_EQ(enemy->GetHurtBox()->gameObject()->layer(), Layer("EnemyHurtBox"));
    ASSERT_NE(enemy->ContactHitBox(), nullptr);
    EXPECT_EQ(enemy->ContactHitBox()->gameObject()->layer(), Layer("EnemyHitBox"));
    // The cast fails for another kind of movement as well as for none, so this checks the
    // behaviour's type and not just its presence.
    EXPECT_NE(dynamic_cast<FollowPlayerMovementBehavior*>(enemy->MovementSource()), nullptr);
    ASSERT_NE(enemy->Armature(), nullptr);
    for (const char* animation : {"Idle", "Walk", "Shoot", "Die"})
      EXPECT_NE(enemy->Armature()->data()->FindAnimation(animation), nullptr) << animation;
    // FindAnimation is dereferenced here without a check of its own; the loop above reports a
    // missing "Die" but does not stop the test.
    EXPECT_TRUE(enemy->Armature()->data()->FindAnimation("Die")->HasEvent("DeactivateBurningSpread"));
    EXPECT_TRUE(enemy->DiesByAnimation());
    ASSERT_NE(enemy->BodyMesh(), nullptr);
    EXPECT_TRUE(enemy->BodyMesh()->sharedMaterial()->HasFloat("_hint_range"));
    EXPECT_NE(enemy->BodyMesh()->sharedMaterial()->mainTexture(), nullptr);
  }
  Neutral* tree = Place<Neutral>("Prefabs/Tree", {0, 0, 0});
  ASSERT_NE(tree, nullptr);
  // With no HitBox anywhere below it and no movement source, a tree can be hurt but neither
  // touches nor chases.
  EXPECT_EQ(tree->gameObject()->GetComponentInChildren<HitBox>(), nullptr);
  EXPECT_EQ(tree->MovementSource(), nullptr);
  EXPECT_EQ(tree->GetHurtBox()->gameObject()->layer(), Layer("TreeHurtBox"));
  EXPECT_NE(tree->Armature()->data()->FindAnimation("Idle"), nullptr);
  EXPECT_TRUE(tree->DiesByAnimation());
  EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

TEST_F(ShippedEnemiesTest, ContactHitBoxesHurtOnlyThePlayersLayer) {
  // True means the two layers pass through each other. Enemies may overlap other enemies and trees
  // without contact, while the player's hurt box stays reachable.
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(Layer("EnemyHitBox"), Layer("EnemyHurtBox")));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(Layer("EnemyHitBox"), Layer("TreeHurtBox")));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(Layer("EnemyHitBox"), Layer("PlayerHurtBox")));

  // Set before the units are placed, as they take their damage from this shared object.
  stats->Damage = 3;
  // The followed player is moved far from the cluster of units, which overlap near the origin.
  player->transform()->SetPosition({0, 900, 0});
  MonsterController* a = Place<MonsterController>("Prefabs/Chaser", {0, 0, 0});
  MonsterController* b = Place<MonsterController>("Prefabs/Burrlet", {5, 0, 0});
  Neutral* tree = Place<Neutral>("Prefabs/Tree", {0, 5, 0});
  // The fixture unit, its hurt box on the player's layer.
  engine::Resources::SetRoot(TestFixtureDir() + "/units");
  // Spawned only after the shipped templates are loaded, because the root now points at the
  // fixture's units.
  TestEnemy* standIn = SpawnEnemy({0, 0, 0});
  ASSERT_NE(standIn, nullptr);
  // The layer alone decides who is hurt: this is an enemy unit, yet on the player's layer the
  // contact boxes reach it. It must change before the physics runs.
  standIn->GetHurtBox()->gameObject()->SetLayer(Layer("PlayerHurtBox"));
  Run(0.1f);
  EXPECT_EQ(a->CurrentStats.health, a->MaxStats.health);
  EXPECT_EQ(b->CurrentStats.health, b->MaxStats.health);
  EXPECT_EQ(tree->CurrentStats.health, tree->MaxStats.health);
  // Starting from 10, two touches of 3 leave 4. A second touch by the same enemy within the 0.1 s
  // would leave less and fail.
  EXPECT_EQ(standIn->CurrentStats.health, 10 - 3 - 3);  // one touch by each enemy
}

TEST_F(ShippedEnemiesTest, AChaserChasesDiesByItsAnimationAndIsTakenAgainFromItsPool) {
  SpawnerFixture f;
  // The spawner fixture is built first; the root and current player are then set for this test, so
  // the shipped path resolves and the chaser follows the fixture's own player.
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  CurrentPlayer::Set(f.player->transform());
  UnitStats* chaser = f.Stats("Chaser");
  chaser->UnitTemplate = "Prefabs/Chaser";
  chaser->Speed = 200;
  f.EnterWave();
  SpawnData request;
  request.InitData(EntityType::ENEMY, {400, 0}, chaser);
  auto* enemy = dynamic_cast<MonsterController*>(f.spawner->SpawnEntity(&request));
  ASSERT_NE(enemy, nullptr);
  f.Frames(30);
  // At speed 200, covering 100 units takes half a second, so 30 frames should bring it from 400 to
  // about 300. The tolerance of 8 equals 0.04 s of movement.
  EXPECT_NEAR(enemy->transform()->position().x, 300.0f, 8.0f);
  EXPECT_EQ(enemy->AnimationPlayer()->lastAnimationName(), "Walk");
  EXPECT_EQ(enemy->Armature()->transform()->localScale().x, -1.0f);  // facing its way, to the left

  enemy->TakeDamage(1000, nullptr, false, false, nullptr, 1.0f, false);
  // A killed enemy still counts until its death animation ends. At 30 frames to the half second,
  // the 10 frames below are about 0.17 s, short of the 0.3 s; 15 more make about 0.42 s, past it.
  EXPECT_EQ(f.spawner->enemyCount(), 1);  // still dying
  f.Frames(10);
  EXPECT_EQ(f.spawner->enemyCount(), 1);
  f.Frames(15);  // "Die" lasts 0.3 s
  EXPECT_EQ(f.spawner->enemyCount(), 0);
  // The free list is looked up by template path, the same string given as UnitTemplate.
  EXPECT_EQ(f.spawner->freeEnemyCount("Prefabs/Chaser"), 1);

  request.InitData(EntityType::ENEMY, {-400, 0}, chaser);
  // Comparing pointers proves the pooled object came back instead of a new one. The checks below
  // then cover what its death left behind: the dead flag, the health and the last animation.
  EXPECT_EQ(f.spawner->SpawnEntity(&request), enemy);
  EXPECT_FALSE(enemy->IsDead);
  EXPECT_EQ(enemy->CurrentStats.health, enemy->MaxStats.health);
  EXPECT_EQ(enemy->AnimationPlayer()->lastAnimationName(), "Idle");
  f.Frames(30);
  // The mirror of the first run: from -400 it moves right to about -300, and the armature's x
  // scale turns from -1 to 1.
  EXPECT_NEAR(enemy->transform()->position().x, -300.0f, 8.0f);
  EXPECT_EQ(enemy->Armature()->transform()->localScale().x, 1.0f);
}

TEST_F(ShippedEnemiesTest, TheLastWavesBossShootsThenChargesThenRingsWithAHiddenBarUntilHurt) {
  engine::LogCapture log;
  // Set before Place so that the boss starts with enough health to survive the 800 damage below.
  stats->Health = 1000;
  player->transform()->SetPosition({3000, 0, 0});
  auto* boss = Place<InvokeBoss>("Prefabs/Thornmaw", {0, 0, 0});
  ASSERT_NE(boss, nullptr);
  EXPECT_NE(boss->ChangeStateSound, nullptr);
  // The shooting attack is in use from the start and is separate from the two entries in
  // BossStates.
  EXPECT_NE(dynamic_cast<ShootingAttackBehavior*>(boss->CurrentAttackBehavior()), nullptr);
  ASSERT_EQ(boss->BossStates().size(), 2u);
  // Plain pointers into states the boss keeps hold of, valid only while the boss and its list
  // live.
  const BossState* first = boss->BossStates()[0].get();
  const BossState* second = boss->BossStates()[1].get();
  EXPECT_NE(dynamic_cast<ChargingAttackBehavior*>(first->AttackBehavior.get()), nullptr);
  EXPECT_NE(first->MovementBehavior.get(), nullptr);
  auto* ring = dynamic_cast<ShootingAttackBehavior*>(second->AttackBehavior.get());
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(ring->NumberProjectiles, 1);
  EXPECT_NE(second->MovementBehavior.get(), nullptr);
  // Guards the dereferences below; a missing bar, image or canvas group stops the test here.
  ASSERT_TRUE(boss->LifeBar && boss->LifeBar->ProgressImage && boss->LifeBar->CanvasGroup);
  engine::Engine::Step(kFrame);
  EXPECT_TRUE(boss->LifeBar->IsHidden());
  boss->TakeDamage(800, nullptr, false, false, nullptr, 1.0f, true);
  EXPECT_FALSE(boss->LifeBar->IsHidden());
  // The expected fill is computed from the boss's own health, so it holds whatever part of the 800
  // was actually taken.
  EXPECT_FLOAT_EQ(boss->LifeBar->ProgressImage->fillAmount(),
                  static_cast<float>(boss->CurrentStats.health) / static_cast<float>(boss->MaxStats.health));
  // Changing state takes a number of frames, so the loop steps until index 1, the second state, is
  // reached. The limit of 200 turns makes a boss that never gets there fail the check below
  // instead of hanging the test.
  for (int i = 0; i < 200 && boss->CurrentState() < 1; ++i) {
    engine::Engine::Step(kFrame);
    boss->OnUpdate();
  }
  EXPECT_EQ(boss->CurrentState(), 1);
  // The same object, not just the same type: the opening attack is also a ShootingAttackBehavior,
  // so a cast could not tell the two apart.
  EXPECT_EQ(boss->CurrentAttackBehavior(), ring);
  EXPECT_EQ(Errors(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace combat_test
