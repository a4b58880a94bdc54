/*
 * Runs sequences and delayed calls frame by frame and checks in which frame each one goes on, and
 * what stops it. StartCoroutine runs a body up to its first wait at once, and Engine::Step then
 * resumes it when the wait is over. The Sequencer component writes what happens to its events list
 * and the frame of the last resume to resumedFrame. With steps of 1/60 s a wait of 0.05 s takes
 * three frames and one of 0.1 s takes six, which is where the expected frame numbers come from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Probe.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace enginetest {
namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

class Sequencer : public Component {
 public:
  std::vector<std::string> events;
  // Zero stands for not resumed yet. That works because a timed wait needs at least one step, so a
  // real resume has a frame number of 1 or more.
  uint64_t resumedFrame = 0;

  Task WaitGame(float s) {
    events.push_back("begin");
    co_await WaitForSeconds(s);
    resumedFrame = Time::frameCount();
    events.push_back("resumed");
  }
  Task WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    resumedFrame = Time::frameCount();
  }
  // The label is taken by value so that the coroutine frame owns a copy. A reference would dangle
  // after the wait, since the caller's temporary string is gone by then.
  Task EndOfFrame(std::string label) {
    co_await WaitForEndOfFrame();
    events.push_back(label + "@" + std::to_string(Time::frameCount()));
  }
  Task Frames() {
    for (;;) {
      events.push_back("f" + std::to_string(Time::frameCount()));
      co_await NextFrame();
    }
  }
  // The operation is a copy, yet completing the caller's copy ends this wait, so copies share one
  // state.
  Task Unload(AsyncOperation op) {
    co_await op;
    events.push_back("done@" + std::to_string(Time::frameCount()));
  }
  Task Outer() {
    Coroutine inner = StartCoroutine(WaitGame(0.05f));
    co_await inner;
    events.push_back("outer");
  }
  Task Flicker() {
    for (int i = 0;; ++i) {
      events.push_back("flicker" + std::to_string(i));
      co_await WaitForSeconds(0.1f);
    }
  }
  void Ping() { events.push_back("ping@" + std::to_string(Time::frameCount())); }
  void Update() override { events.push_back("update"); }
};
// Calls by name find their method through this list. Bodies that take arguments are left out and
// are started by passing the task itself.
ARENA_REGISTER_TYPE(Sequencer, ARENA_METHOD(Flicker), ARENA_METHOD(Ping), ARENA_METHOD(Frames));

Sequencer* MakeSequencer() {
  auto* s = GameObject::Create("S")->AddComponent<Sequencer>();
  return s;
}

TEST(Sequences, BodyRunsToFirstWaitAndGameWaitResumesOnFirstFrameReachingIt) {
  auto* s = MakeSequencer();
  Engine::Step(kFrame);  // frame 1
  s->events.clear();
  Coroutine c = s->StartCoroutine(s->WaitGame(0.1f));
  EXPECT_EQ(s->events, std::vector<std::string>{"begin"});
  EXPECT_TRUE(s->IsCoroutineRunning(c));
  // The bound of ten steps lets the test fail instead of looping forever if the wait never ends.
  for (int i = 0; i < 10 && s->resumedFrame == 0; ++i) Engine::Step(kFrame);
  EXPECT_EQ(s->resumedFrame, 7u);  // six frames of 1/60 s after frame 1
  EXPECT_FALSE(s->IsCoroutineRunning(c));
}

TEST(Sequences, GameWaitsStandStillAtTimeScaleZeroRealWaitsGoOn) {
  auto* s = MakeSequencer();
  auto* r = GameObject::Create("R")->AddComponent<Sequencer>();
  s->StartCoroutine(s->WaitGame(0.1f));
  r->StartCoroutine(r->WaitReal(0.1f));
  Time::SetTimeScale(0);
  // Real time adds up the step lengths without the time scale, so the real wait ends in frame 6
  // while the game clock stays at zero. Six more frames at scale 1 then bring the game wait to its
  // end in frame 36.
  for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
  EXPECT_EQ(s->resumedFrame, 0u);
  EXPECT_EQ(r->resumedFrame, 6u);
  Time::SetTimeScale(1);
  for (int i = 0; i < 6; ++i) Engine::Step(kFrame);
  EXPECT_EQ(s->resumedFrame, 36u);
}

TEST(Sequences, TwoEndOfFrameWaitsStartedInOneFrameBothResumeAtItsEnd) {
  struct Starter : Component {
    Sequencer* target = nullptr;
    void Update() override {
      // Starts the pair in one frame only. The third step below leaves room for a late resume to
      // show up as a@3 or b@3.
      if (Time::frameCount() != 2) return;
      target->StartCoroutine(target->EndOfFrame("a"));
      target->StartCoroutine(target->EndOfFrame("b"));
    }
  };
  auto* s = MakeSequencer();
  GameObject::Create("T")->AddComponent<Starter>()->target = s;
  for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
  std::vector<std::string> ends;
  for (auto& e : s->events)
    if (e != "update") ends.push_back(e);
  EXPECT_EQ(ends, (std::vector<std::string>{"a@2", "b@2"}));
}

TEST(Sequences, NextFrameResumesOncePerFrameAfterUpdate) {
  auto* s = MakeSequencer();
  s->StartCoroutine(s->Frames());
  Engine::Step(kFrame);
  Engine::Step(kFrame);
  // f0 is logged by StartCoroutine itself, before any frame. In each frame after that, Update
  // comes before the resume.
  EXPECT_EQ(s->events, (std::vector<std::string>{"f0", "update", "f1", "update", "f2"}));
}

TEST(Sequences, DeactivatingTheOwnerEndsSequencesDisablingDoesNot) {
  auto* s = MakeSequencer();
  Coroutine c = s->StartCoroutine(s->Frames());
  s->SetEnabled(false);
  Engine::Step(kFrame);
  EXPECT_TRUE(s->IsCoroutineRunning(c));
  s->SetEnabled(true);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->IsCoroutineRunning(c));
  s->gameObject()->SetActive(true);
  Engine::Step(kFrame);
  // f1 has no update before it because the component was disabled in that frame. After
  // reactivation there is an update but no f2, as the ended sequence does not come back.
  EXPECT_EQ(s->events, (std::vector<std::string>{"f0", "f1", "update"}));
  LogCapture log;
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->StartCoroutine(s->Frames()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST(Sequences, StopByHandleEndsOnlyThatSequence) {
  auto* s = MakeSequencer();
  Coroutine stopped = s->StartCoroutine(s->WaitGame(0.05f));
  Coroutine kept = s->StartCoroutine(s->WaitReal(0.05f));
  s->StopCoroutine(stopped);
  EXPECT_FALSE(s->IsCoroutineRunning(stopped));
  EXPECT_TRUE(s->IsCoroutineRunning(kept));
  for (int i = 0; i < 6; ++i) Engine::Step(kFrame);
  // Both bodies write resumedFrame, so that alone would not tell them apart. The event comes from
  // WaitGame alone, and its absence shows that the stopped sequence never went on.
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "resumed"), 0);
  EXPECT_EQ(s->resumedFrame, 3u);  // the real-time wait went on
  s->StopCoroutine(stopped);       // a finished handle is harmless
  s->StopCoroutine(Coroutine{});
}

TEST(Sequences, DestroyingTheOwnerEndsSequences) {
  auto* s = MakeSequencer();
  Coroutine c = s->StartCoroutine(s->Frames());
  Destroy(s->gameObject());
  // Destroy ends the sequence right away but the memory stays until the next step, so s can be
  // asked here and no longer after it.
  EXPECT_FALSE(s->IsCoroutineRunning(c));
  Engine::Step(kFrame);
  EXPECT_EQ(World::objectCount(), 0);
}

TEST(Sequences, StartAndStopByNameThroughTheRegistry) {
  auto* s = MakeSequencer();
  Coroutine c = s->StartCoroutine("Flicker");
  EXPECT_TRUE(c);
  Coroutine direct = s->StartCoroutine(s->Frames());
  // flicker0 is logged at the start and flicker1 in frame 6. The stop comes before frame 12, when
  // flicker2 would be due, and the twelve steps after it run past that point.
  for (int i = 0; i < 6; ++i) Engine::Step(kFrame);
  s->StopCoroutine("Flicker");
  EXPECT_FALSE(s->IsCoroutineRunning(c));
  EXPECT_TRUE(s->IsCoroutineRunning(direct));  // only those started by that name
  for (int i = 0; i < 12; ++i) Engine::Step(kFrame);
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "flicker0"), 1);
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "flicker1"), 1);
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "flicker2"), 0);
  s->StopAllCoroutines();
  EXPECT_FALSE(s->IsCoroutineRunning(direct));

  LogCapture log;
  EXPECT_FALSE(s->StartCoroutine("Nope"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nope'"));
  EXPECT_FALSE(s->StartCoroutine("Ping"));  // a plain method is no sequence
}

TEST(Sequences, AwaitingAnotherSequenceAndAnOperation) {
  auto* s = MakeSequencer();
  s->StartCoroutine(s->Outer());
  AsyncOperation op = AsyncOperation::Pending();
  s->StartCoroutine(s->Unload(op));
  for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
  // Completed between frames 3 and 4, so the waiting body goes on in frame 4.
  op.Complete();
  for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
  std::vector<std::string> rest;
  for (auto& e : s->events)
    if (e != "update") rest.push_back(e);
  EXPECT_EQ(rest, (std::vector<std::string>{"begin", "resumed", "outer", "done@4"}));
}

TEST(Sequences, AFlashRestartedAtEveryHitResumesOnceFromTheFrameItReuses) {
  auto* s = MakeSequencer();
  Engine::Step(kFrame);  // frame 1
  // An ended sequence's frame is the next one's of its size.
  Task::Handle first = s->WaitGame(0.1f).Release();
  void* frame = first.address();
  // Release leaves the handle to the test, which must destroy it. It has to happen before the
  // second task is made, since a frame still in use cannot be handed out again.
  first.destroy();
  Task::Handle second = s->WaitGame(0.1f).Release();
  EXPECT_EQ(second.address(), frame);
  second.destroy();
  // Each hit stops the flash waiting and starts a new one, as a health bar does.
  s->events.clear();
  // The starts fall after frames 1 to 5, and each sequence but the last gets one frame of the
  // three it needs. The last one resumes in frame 5 + 3 = 8.
  for (int hit = 0; hit < 5; ++hit) {
    s->StopAllCoroutines();
    s->StartCoroutine(s->WaitGame(0.05f));
    Engine::Step(kFrame);  // the last start comes after frame 5
  }
  for (int i = 0; i < 10; ++i) Engine::Step(kFrame);
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "begin"), 5);
  EXPECT_EQ(std::count(s->events.begin(), s->events.end(), "resumed"), 1);
  EXPECT_EQ(s->resumedFrame, 8u);  // three frames of 1/60 s after it
}

TEST(DelayedCalls, InvokeByNameAfterGameDelayWithCancel) {
  auto* s = MakeSequencer();
  s->Invoke("Ping", 0.05f);
  EXPECT_TRUE(s->IsInvoking("Ping"));
  for (int i = 0; i < 5; ++i) Engine::Step(kFrame);
  std::vector<std::string> pings;
  for (auto& e : s->events)
    if (e.rfind("ping", 0) == 0) pings.push_back(e);
  EXPECT_EQ(pings, std::vector<std::string>{"ping@3"});
  EXPECT_FALSE(s->IsInvoking());

  s->Invoke("Ping", 0.01f);
  s->CancelInvoke("Ping");
  // 0.01 s is less than one frame, so either call would fire in the first step if its cancel had
  // failed. The count of 1 below is the ping from frame 3.
  s->Invoke("Ping", 0.01f);
  s->gameObject()->SetActive(false);  // deactivation cancels too
  s->gameObject()->SetActive(true);
  for (int i = 0; i < 5; ++i) Engine::Step(kFrame);
  EXPECT_EQ(std::count_if(s->events.begin(), s->events.end(), [](auto& e) { return e.rfind("ping", 0) == 0; }), 1);

  LogCapture log;
  // An unknown name is refused when Invoke is called, not when the delay runs out, and nothing is
  // left pending.
  s->Invoke("Missing", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Missing' is not a method registered for 'Sequencer'"));
  EXPECT_FALSE(s->IsInvoking());
}

}  // namespace
}  // namespace enginetest
