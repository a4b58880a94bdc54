/*
 * Drives the engine frame by frame and checks how real time becomes game time, fixed steps and
 * callbacks. Tests either pass explicit frame lengths to Engine::Step or let Engine::Run draw them
 * from a ManualClock, then compare Probe counters, Time values and frame hooks. The hooks capture
 * test locals by reference, so each test removes its hooks by token before it returns. The later
 * tests cover quitting, pausing and callbacks that throw.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"

#include <stdexcept>
#include "engine/time/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace enginetest {
namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// 120 frames of 1/60 s make 2 s of game time, and 2 / 0.02 gives 100 fixed steps. The physics hook
// must run once for each of those steps, so it is counted apart from the component's FixedUpdate.
TEST(FrameLoop, TwoSecondsAtSixtyFramesGive120UpdatesAnd100FixedUpdates) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  int physicsSteps = 0;
  int token = AddFrameHook(FramePhase::PhysicsStep, [&](const FrameTimes& t) {
    EXPECT_FLOAT_EQ(t.deltaTime, 0.02f);
    ++physicsSteps;
  });
  ManualClock clock;
  EXPECT_EQ(Engine::Run(clock, 120), 120);
  RemoveFrameHook(token);
  EXPECT_EQ(p->updates, 120);
  EXPECT_EQ(p->fixedUpdates, 100);
  EXPECT_EQ(physicsSteps, 100);
  EXPECT_NEAR(Time::time(), 2.0f, 1e-4f);
  EXPECT_EQ(Time::frameCount(), 120u);
}

TEST(FrameLoop, TimeScaleZeroKeepsUpdatesButStopsPhysicsAndGameClock) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  // With a scale of 0 each frame adds nothing to game time, so no fixed step ever falls due.
  // Update is still called 60 times, and the unscaled clock still advances by 60 / 60 = 1 s.
  Time::SetTimeScale(0);
  int physicsSteps = 0;
  int token = AddFrameHook(FramePhase::PhysicsStep, [&](const FrameTimes&) { ++physicsSteps; });
  for (int i = 0; i < 60; ++i) Engine::Step(kFrame);
  RemoveFrameHook(token);
  EXPECT_EQ(p->updates, 60);
  EXPECT_EQ(p->fixedUpdates, 0);
  EXPECT_EQ(physicsSteps, 0);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kFrame);
}

TEST(FrameLoop, LongFrameIsClampedToMaximumDeltaTime) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  // The 1 s frame is cut to 1/3 s. After 16 steps, 0.32 s is used up and the remaining 0.013 s is
  // too short for a seventeenth.
  Engine::Step(1.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(p->fixedUpdates, 16);  // 0.333 s holds 16 steps of 0.02 s
}

TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
  std::vector<std::string> order;
  std::vector<int> tokens;
  // The hooks are added in the reverse of the order in which they should run, so a loop that
  // simply followed registration order would fail. Each hook owns a copy of its label.
  for (auto [phase, label] : {std::pair{FramePhase::EndOfFrame, "end"},
                              {FramePhase::Draw, "draw"},
                              {FramePhase::Animation, "anim"},
                              {FramePhase::Tweens, "tweens"},
                              {FramePhase::InterfaceEvents, "ui"},
                              {FramePhase::PhysicsStep, "physics"},
                              {FramePhase::Input, "input"}})
    tokens.push_back(
        AddFrameHook(phase, [&order, label = std::string(label)](const FrameTimes&) { order.push_back(label); }));
  // Writes into the same list as the frame hooks, so component callbacks and phases can be
  // compared in one sequence.
  struct Recorder : Component {
    std::vector<std::string>* order;
    void Start() override { order->push_back("start"); }
    void FixedUpdate() override { order->push_back("fixed"); }
    void OnGUI() override { order->push_back("gui"); }
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
  };
  // The pointer is set before the first frame because Start, the earliest callback that uses it,
  // runs inside Engine::Step.
  GameObject::Create("R")->AddComponent<Recorder>()->order = &order;
  // A frame of exactly one fixed step makes "fixed" and "physics" appear once each.
  Engine::Step(0.02f);
  for (int t : tokens) RemoveFrameHook(t);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "fixed", "physics", "ui", "gui", "update", "tweens",
                                             "anim", "late", "draw", "end"}));
}

TEST(FrameLoop, QuitRunsOnApplicationQuitAtTheEndOfTheFrame) {
  struct Quitter : Component {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
  };
  auto* q = GameObject::Create("Q")->AddComponent<Quitter>();
  // Quitting is only a request here: Run still completes one whole frame, reports 1 of the 10
  // asked for, and calls OnApplicationQuit once.
  Engine::Quit();
  ManualClock clock;
  EXPECT_EQ(Engine::Run(clock, 10), 1);
  EXPECT_EQ(q->quits, 1);
}

TEST(FrameLoop, PauseAndResumeReachLiveComponentsNotDestroyedOnes) {
  struct Sleeper : Component {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  };
  auto* kept = GameObject::Create("Kept")->AddComponent<Sleeper>();
  auto* gone = GameObject::Create("Gone")->AddComponent<Sleeper>();
  Engine::Step(kFrame);
  // Destruction is deferred and no frame is stepped afterwards, so the object is still in memory
  // when its pauses are read below. It must be treated as dead all the same and get neither call.
  Destroy(gone->gameObject());
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  EXPECT_EQ(kept->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(gone->pauses.empty());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {
using namespace engine;

// Fails in two different places: directly in Update, and in a coroutine after it has been
// suspended once.
struct Thrower : Component {
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the total shows how often Update was entered rather than how
    // often it finished.
    ++updates;
    throw std::runtime_error("boom");
  }
  Task Fails() {
    // The wait moves the throw out of the StartCoroutine call and into a later resume by the frame
    // loop.
    co_await NextFrame();
    throw std::runtime_error("sequence boom");
  }
};

TEST(FrameLoop, AnExceptionEndsOnlyTheCallbackThatThrewAndIsLogged) {
  auto* t = GameObject::Create("Bad")->AddComponent<Thrower>();
  auto* p = GameObject::Create("Good")->AddComponent<Probe>();
  Coroutine c = t->StartCoroutine(t->Fails());
  LogCapture log;
  Engine::Step(kFrame);
  Engine::Step(kFrame);
  // A count of 2 shows that the component is not switched off after its first exception. The other
  // object still gets its Update and LateUpdate in both frames.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(p->updates, 2);
  EXPECT_EQ(p->lateUpdates, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of 'Bad': boom"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in timed sequence of 'Bad': sequence boom"));
  // Unlike Update, which is called again next frame, a coroutine that threw is finished.
  EXPECT_FALSE(t->IsCoroutineRunning(c));
}

}  // namespace
}  // namespace enginetest
