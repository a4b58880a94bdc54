#include "EnemyFixture.h"

#include <type_traits>

#include "combat/base/CurrentPlayer.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "run_model/run/RunData.h"
#include "support/Fixtures.h"

namespace combat_test {

ARENA_REGISTER_TYPE(TestAttack);

void EnemyTest::SetUp() {
  CombatTest::SetUp();
  engine::Resources::SetRoot(TestFixtureDir() + "/enemies");
  for (int a = 0; a < engine::Physics2D::kLayerCount; ++a)
    for (int b = 0; b < engine::Physics2D::kLayerCount; ++b) engine::Physics2D::IgnoreLayerCollision(a, b, true);
  engine::Physics2D::IgnoreLayerCollision(kEnemyHit, kPlayerHurt, false);
  engine::Physics2D::IgnoreLayerCollision(0, kEnemyHurt, false);
  engine::Physics2D::IgnoreLayerCollision(0, kTreeHurt, false);
  RunData::GameWave = 0;
}

template <class T>
T* EnemyTest::Spawn(const std::string& name, engine::Vector3 at) {
  auto source = engine::Template::Load("Templates/" + name);
  if (!source) return nullptr;
  engine::GameObject* go = engine::Instantiate(source->root(), at, 0.0f);
  T* unit = go->GetComponent<T>();
  if (!unit) return nullptr;
  unit->Stats = stats.get();
  unit->Init();
  // Enemies and trees take their stats in Init; the bare test unit does not.
  if constexpr (std::is_same_v<T, TestEnemy>) unit->InitCurrentStats();
  // Trees are in no stepped list.
  if constexpr (!std::is_same_v<T, Neutral>) stepper->units.push_back(unit);
  return unit;
}
template MonsterController* EnemyTest::Spawn<MonsterController>(const std::string&, engine::Vector3);
template Neutral* EnemyTest::Spawn<Neutral>(const std::string&, engine::Vector3);
template TestEnemy* EnemyTest::Spawn<TestEnemy>(const std::string&, engine::Vector3);

engine::GameObject* EnemyTest::PlacePlayer(engine::Vector3 at) {
  if (!player) {
    player = engine::GameObject::Create("Player");
    CurrentPlayer::Set(player->transform());
  }
  player->transform()->SetPosition(at);
  return player;
}

}  // namespace combat_test
