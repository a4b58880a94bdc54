/*
 * Exercises the registry that names the scenes of one wave, first alone and then through four
 * components that fill it. The first test pins the registry's own rules: one creation for each
 * name, lookup that creates what is absent, and entries listed in order of creation. The second
 * runs a table whose lambdas build a component, send it into a wave and return the scene handles
 * it kept. A shared loop then matches those handles with the registry's entries by position, so
 * handles, expected names and creation order must agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/base/CacheSceneRegistry.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "run_model/content/WaveData.h"

namespace {

// Keeps the registry's own order, so comparing the result with a list checks the order of creation
// as well as the names.
std::vector<std::string> Names(const CacheSceneRegistry& registry) {
  std::vector<std::string> names;
  for (const auto& entry : registry.scenes()) names.push_back(entry.first);
  return names;
}

TEST(CacheSceneRegistryTest, ANameIsCreatedOnceAndGetFindsOrCreates) {
  CacheSceneRegistry registry;
  const engine::Scene first = registry.Create("EffectScene");
  EXPECT_TRUE(first.isLoaded());
  // The capture starts after the first Create, so the error matched below comes from the repeated
  // call.
  engine::LogCapture log;
  EXPECT_FALSE(registry.Create("EffectScene").IsValid());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cache scene \"EffectScene\" is already registered this wave"));
  // The refused duplicate gave back an invalid handle, yet the first scene is still filed under
  // the name.
  EXPECT_EQ(registry.Get("EffectScene"), first);
  const engine::Scene extra = registry.Get("ExtraScene");
  EXPECT_TRUE(extra.isLoaded());
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"EffectScene", "ExtraScene"}));
  registry.Clear();
  EXPECT_TRUE(registry.scenes().empty());
}

// With no match controller in the world, each service makes its wave's
// scenes in the registry it is handed, and keeps them.
TEST(CacheSceneRegistryTest, EachServiceMakesItsScenesInTheRegistryHandedIn) {
  struct Case {
    const char* service;
    // Returns the handles the component kept, in the order of `scenes`, because the loop below
    // compares them index by index.
    std::function<std::vector<engine::Scene>(CacheSceneRegistry&)> enterWave;
    std::vector<std::string> scenes;
  };
  // Static storage lets the lambdas use the wave without capturing it.
  static const WaveData wave;
  const std::vector<Case> cases = {
      {"spawner",
       [](CacheSceneRegistry& r) {
         auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<EntitySpawnerManager>();
         spawner->EnterWave(wave, r);
         return std::vector<engine::Scene>{spawner->BirthesScene(), spawner->EntitiesScene()};
       },
       {"BirthesScene", "EntitiesScene"}},
      {"in-wave services",
       [](CacheSceneRegistry& r) {
         auto* services = engine::GameObject::Create("Services")->AddComponent<MainService>();
         services->OnWaveEnter(r);
         return std::vector<engine::Scene>{services->m_ItemScene, services->m_ConsumableScene};
       },
       {"ItemesScene", "ConsumablesScene"}},
      {"projectile pool",
       [](CacheSceneRegistry& r) {
         auto* pool = engine::GameObject::Create("Projectiles")->AddComponent<ProjectilesPool>();
         pool->CreateCache(r);
         return std::vector<engine::Scene>{pool->ProjectilesScene()};
       },
       {"ProjectilesScene"}},
      {"visual-effect pools",
       [](CacheSceneRegistry& r) {
         auto* pools = engine::GameObject::Create("Effects")->AddComponent<EffectPoolManager>();
         pools->SetCleanUpState(true, &r);  // a wave's end makes no scene
         pools->SetCleanUpState(false, &r);
         return std::vector<engine::Scene>{pools->m_EffectScene};
       },
       {"EffectScene"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    ASSERT_EQ(GameManager::Instance(), nullptr);
    // A fresh registry for each case keeps the names of one service out of the next one's list.
    CacheSceneRegistry registry;
    const std::vector<engine::Scene> kept = c.enterWave(registry);
    EXPECT_EQ(Names(registry), c.scenes);
    // Must stop the test on a mismatch: the loop below indexes the registry with a bound taken
    // from `kept`.
    ASSERT_EQ(kept.size(), registry.scenes().size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_TRUE(kept[i].isLoaded());
      EXPECT_EQ(kept[i], registry.scenes()[i].second);
    }
  }
}

}  // namespace
