/*
 * Loads, creates and unloads scenes and checks when objects come and go and in which order their
 * hooks run. A load or unload is a request that takes effect in a later Engine::Step, while
 * creating a scene or moving an object works at once. Probe components write their hooks to the
 * shared journal, so a test clears it just before the part it wants to compare. Refused requests
 * are seen through a LogCapture, which has to exist before the call.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace enginetest {
namespace {
using namespace engine;
using Lines = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The position in the list is the build index, so Menu is 0 and GameLevel is 1. Each function
    // builds the objects of its scene when that scene is loaded.
    SceneManager::SetBuildList({
        {"Menu", [] { GameObject::Create("MenuRoot")->AddComponent<Probe>(); }},
        {"GameLevel", [] { GameObject::Create("LevelRoot")->AddComponent<Probe>(); }},
    });
  }
};

TEST_F(Scenes, SingleLoadAppliesNextFrameOldHooksBeforeNewObjectsKeptAliveSurvives) {
  SceneManager::LoadScene("Menu");
  EXPECT_EQ(SceneManager::sceneCount(), 0);
  Engine::Step(kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Probe>();
  DontDestroyOnLoad(keeper);
  Ref<GameObject> menuRoot(Find("MenuRoot"));
  ASSERT_TRUE(menuRoot);
  // Drops what Menu and Keeper have logged so far. Keeper was added after the last step and has
  // not had its Start yet, which is why Keeper.Start still turns up below, ahead of the newer
  // LevelRoot.Start.
  Journal().clear();
  SceneManager::LoadScene(1);
  Engine::Step(kFrame);
  EXPECT_FALSE(menuRoot);
  EXPECT_EQ(Journal(), (Lines{"MenuRoot.OnDisable", "MenuRoot.OnDestroy", "LevelRoot.Awake", "LevelRoot.OnEnable",
                              "Keeper.Start", "LevelRoot.Start"}));
  EXPECT_EQ(Find("Keeper"), keeper);
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameLevel");
}

TEST_F(Scenes, UnknownSceneNameIsLoggedAndNothingChanges) {
  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene(5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "build index 5"));
  Engine::Step(kFrame);
  EXPECT_EQ(SceneManager::sceneCount(), 0);
}

// Unloads two scenes in turn from a sequence. The second request is not made until the first
// operation is done, so the frame numbers in steps show one unload per frame: asked for in frame
// 0, the first is gone in frame 1 and the second in frame 2.
class WaveEnd : public Component {
 public:
  std::vector<std::string> steps;
  Task UnloadAll() {
    for (const char* name : {"EntitiesScene", "EffectScene"}) {
      co_await SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName(name));
      steps.push_back(std::string(name) + " gone@" + std::to_string(Time::frameCount()));
    }
  }
};

TEST_F(Scenes, RunTimeScenesAreCreatedOnceAndAsyncUnloadDestroysTheirObjects) {
  Scene entities = SceneManager::CreateScene("EntitiesScene");
  ASSERT_TRUE(entities.IsValid());
  LogCapture log;
  EXPECT_FALSE(SceneManager::CreateScene("EntitiesScene").IsValid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'EntitiesScene'"));
  Scene effects = SceneManager::CreateScene("EffectScene");

  GameObject* enemyTemplate = GameObject::CreateTemplate("Enemy");
  enemyTemplate->AddComponent<Probe>();
  Ref<GameObject> enemy(Instantiate(enemyTemplate, entities));
  Ref<GameObject> spark(GameObject::CreateInScene("Spark", effects));
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->scene(), entities);
  EXPECT_EQ(entities.rootCount(), 1);

  auto* controller = GameObject::Create("Controller")->AddComponent<WaveEnd>();
  controller->StartCoroutine(controller->UnloadAll());
  // Removes the hooks from the enemy's creation. No Enemy.Start follows, because the first step
  // unloads the scene before Start would run, and the spark has no Probe and so leaves no lines.
  Journal().clear();
  for (int i = 0; i < 6; ++i) Engine::Step(kFrame);
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(spark);
  EXPECT_EQ(Journal(), (Lines{"Enemy.OnDisable", "Enemy.OnDestroy"}));
  EXPECT_EQ(controller->steps, (std::vector<std::string>{"EntitiesScene gone@1", "EffectScene gone@2"}));
  EXPECT_FALSE(entities.isLoaded());
  // The name is free again for the next wave.
  EXPECT_TRUE(SceneManager::CreateScene("EntitiesScene").IsValid());
  // Unloading a scene that is gone reports a failed, finished operation.
  AsyncOperation again = SceneManager::UnloadSceneAsync(effects);
  EXPECT_TRUE(again.isDone());
  EXPECT_TRUE(again.failed());
}

TEST_F(Scenes, MovingAnObjectToAnotherScene) {
  Scene a = SceneManager::CreateScene("A");
  Scene b = SceneManager::CreateScene("B");
  GameObject* go = GameObject::CreateInScene("Thing", a);
  GameObject* child = GameObject::Create("Child", go->transform());
  SceneManager::MoveGameObjectToScene(go, b);
  EXPECT_EQ(go->scene(), b);
  EXPECT_EQ(child->scene(), b);
  EXPECT_EQ(a.rootCount(), 0);
  EXPECT_EQ(b.GetRootGameObjects(), std::vector<GameObject*>{go});
  LogCapture log;
  // A child takes its scene from its root, so moving it alone would split the hierarchy. The call
  // is refused with an error.
  SceneManager::MoveGameObjectToScene(child, a);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a root"));
}

}  // namespace
}  // namespace enginetest
