/*
 * Implements the shared combat fixture: SetUp builds the services, SpawnEnemy and MakeHitBox
 * supply the two sides of a hit, and Run moves time on. The resource root has to be set before an
 * enemy is spawned, since its template is loaded from there. Spawned units join the stepper's
 * list, so they get their update on each frame that Run steps.
 */
#include "CombatTestSupport.h"

#include "FeedbackFixture.h"

#include "combat/match/GameManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

namespace combat_test {

ARENA_REGISTER_TYPE(CountingEndPage);
ARENA_REGISTER_TYPE(TestMover, ARENA_FIELD(dirX), ARENA_FIELD(dirY));
ARENA_REGISTER_TYPE(TestEnemy, Unit::DescribeUnit(b));

// The base class handles the death first, then the listeners hear of it within the same call. The
// delayed call is found by its string, so the spelling has to match the registered name exactly.
void TestEnemy::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Unit::Die(knockback_vector, isClearUp);
  m_UnitDeadList.InvokeFromLast(this);
  Invoke("DeathAniamtionFinished", 0.5f);
}

void Listener::OnHitCollider(engine::Collider2D& collider) { heard.push_back("collider:" + collider.name()); }

void CombatTest::SetUp() {
  engine::Resources::SetRoot(TestFixtureDir() + "/units");
  RunData::InitEffect();
  GameManager::InstallHooks();
  audio = engine::GameObject::Create("Mixer")->AddComponent<AudioManager>();
  // Held still: a mixer that starts nothing keeps every sound asked for in
  // its queue, in order, for the tests to read.
  audio->SetEnabled(false);
  pools = MakeEffectPools();
  tips = MakeTipManager();
  stepper = engine::GameObject::Create("Spawner")->AddComponent<Stepper>();
  stats->Health = 10;
  stats->HealthIncreaseEachWave = 0.0f;
  stats->Speed = 300;
  stats->Damage = 2;
  stats->DamageIncreaseEachWave = 0.0f;
}

// Gives null if the template cannot be loaded. The unit borrows the fixture's stats, which must be
// in place before Init. With `init` false both initialising calls are left to the test, but the
// unit is stepped all the same.
TestEnemy* CombatTest::SpawnEnemy(engine::Vector3 at, bool init) {
  auto enemyTemplate = engine::Template::Load("Templates/Enemy");
  if (!enemyTemplate) return nullptr;
  engine::GameObject* go = engine::Instantiate(enemyTemplate->root(), at, 0.0f);
  auto* enemy = go->GetComponent<TestEnemy>();
  enemy->Stats = stats.get();
  if (init) {
    enemy->Init();
    enemy->InitCurrentStats();
  }
  stepper->units.push_back(enemy);
  return enemy;
}

HitBox* CombatTest::MakeHitBox(engine::Vector3 at, int damage, float radius) {
  engine::GameObject* go = engine::GameObject::Create("Bullet");
  go->transform()->SetPosition(at);
  auto* collider = go->AddComponent<engine::CircleCollider2D>();
  collider->SetIsTrigger(true);
  collider->SetRadius(radius);
  auto* hit = go->AddComponent<HitBox>();
  hit->Damage = damage;
  return hit;
}

void CombatTest::Run(float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.5 s is about 30 frames, and a quotient just under 30
  // would otherwise be cut to 29.
  for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine::Engine::Step(kFrame);
}

}  // namespace combat_test
