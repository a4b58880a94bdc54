/*
 * Moves engine-wide state away from its defaults and checks that a reset brings it back, then
 * checks how sequences end and how refs behave once their object is destroyed. World, scheduler,
 * message queue, scenes and clock are reached through static calls, so the tests share them and a
 * leftover from one could show up in the next. Steps of one fixed length drive the frames, which
 * makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace enginetest {
namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

TEST(TestReset, ClearsObjectsScenesClocksSequencesAndMessages) {
  SceneManager::CreateScene("EntitiesScene");
  GameObject* go = GameObject::Create("A");
  auto* p = go->AddComponent<Probe>();
  Ref<GameObject> ref(go);
  p->StartCoroutine("Tick");
  p->Invoke("Ping", 1.0f);
  // The kept-alive scene needs an object of its own here, or the rootCount check after the reset
  // would pass without proving anything.
  DontDestroyOnLoad(GameObject::Create("Keeper"));
  Time::SetTimeScale(0.5f);
  Engine::Step(kFrame);
  MessageQueue::Post("A", "Ping");
  Engine::Quit();

  ResetForTests();

  EXPECT_FALSE(ref);
  EXPECT_EQ(World::objectCount(), 0);
  EXPECT_EQ(Scheduler::runningCount(), 0);
  EXPECT_EQ(MessageQueue::pendingCount(), 0);
  EXPECT_EQ(SceneManager::sceneCount(), 0);
  EXPECT_FALSE(SceneManager::GetSceneByName("EntitiesScene").IsValid());
  EXPECT_EQ(SceneManager::keptAliveScene().rootCount(), 0);
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Engine::quitRequested());
  // A fresh object never takes over a stale handle.
  GameObject* fresh = GameObject::Create("B");
  EXPECT_FALSE(ref);
  EXPECT_NE(ref.get(), fresh);
  Engine::Step(kFrame);
  EXPECT_EQ(Time::frameCount(), 1u);
}

class SelfStopper : public Component {
 public:
  // Bound to the journal outside the component, so the entries can still be read after the owner
  // has been freed.
  std::vector<std::string>& log = Journal();
  Task StopsItself() {
    log.push_back("a");
    StopAllCoroutines();
    log.push_back("b");  // runs on to its next wait, then ends
    co_await NextFrame();
    log.push_back("never");
  }
  Task DestroysOwner() {
    co_await NextFrame();
    log.push_back("destroying");
    Destroy(gameObject());
    co_await NextFrame();
    log.push_back("never");
  }
};

TEST(Sequences, StoppingItselfOrDestroyingItsOwnerEndsTheBodyAtItsNextWait) {
  auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
  Coroutine c = s->StartCoroutine(s->StopsItself());
  // The body ran up to its first wait inside StartCoroutine and stopped itself there, so the
  // handle is already dead when the caller gets it.
  EXPECT_FALSE(s->IsCoroutineRunning(c));
  Ref<GameObject> owner(s->gameObject());
  Coroutine d = s->StartCoroutine(s->DestroysOwner());
  Engine::Step(kFrame);
  EXPECT_FALSE(owner);
  EXPECT_FALSE(Scheduler::IsRunning(d));  // s itself is freed by now
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a", "b", "destroying"}));
  Engine::Step(kFrame);
  EXPECT_EQ(World::objectCount(), 0);
}

TEST(Refs, CompareByLiveTargetAndDestroyedEqualsNull) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Ref<GameObject> ra(a), ra2(a), rb(b), none;
  EXPECT_TRUE(ra == ra2);
  EXPECT_FALSE(ra == rb);
  EXPECT_TRUE(ra == a);
  EXPECT_TRUE(none == nullptr);
  // A ref to a component goes null with the object that owns it, though Destroy was given the
  // object.
  Ref<Component> asComponent(a->transform());
  EXPECT_EQ(asComponent.get(), a->transform());
  Destroy(a);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_TRUE(ra == none);
  EXPECT_FALSE(asComponent);
  EXPECT_TRUE(rb);
}

}  // namespace
}  // namespace enginetest
