#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/io/Log.h"

namespace {
using engine::ArmatureAnimation;
using engine::ArmatureData;
using engine::ArmatureEvent;

constexpr float kFrame = 1.0f / 60.0f;

// "Shoot": three frames of 0.1 s with "StartShoot" on the second and "Shoot"
// on the third; "Idle" loops; "Die" ends on "DeathAniamtionFinished".
std::shared_ptr<ArmatureData> EnemySkeleton() {
  auto data = std::make_shared<ArmatureData>("enemy");
  data->AddAnimation({"Idle", {{0.25f, {}}, {0.25f, {}}}, 0});
  data->AddAnimation({"Shoot", {{0.1f, {}}, {0.1f, {"StartShoot"}}, {0.1f, {"Shoot"}}}, 1});
  data->AddAnimation({"Die", {{0.2f, {}}, {0.0f, {"DeactivateBurningSpread", "DeathAniamtionFinished"}}}, 1});
  return data;
}

struct Recorder {
  std::vector<std::string> lines;
  void Listen(ArmatureAnimation& a) {
    a.AddEventListener(ArmatureEvent::kComplete,
                       [this](const ArmatureEvent& e) { lines.push_back("complete:" + e.name); });
    a.AddEventListener(ArmatureEvent::kFrameEvent,
                       [this](const ArmatureEvent& e) { lines.push_back(e.animationName + ":" + e.name); });
  }
};

void Advance(ArmatureAnimation& a, float seconds) {
  for (float t = 0.0f; t < seconds - 1e-6f; t += kFrame) a.AdvanceTime(kFrame);
}

TEST(ArmatureAnimation, TwoPlaysCompleteOnceAfterBothWithFrameEventsInOrder) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton(), "enemy");
  Recorder r;
  r.Listen(a);
  ASSERT_TRUE(a.Play("Shoot", 2));
  Advance(a, 0.45f);  // first play done, second under way
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Shoot:StartShoot", "Shoot:Shoot", "Shoot:StartShoot"}));
  EXPECT_TRUE(a.isPlaying());
  Advance(a, 1.0f);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Shoot:StartShoot", "Shoot:Shoot", "Shoot:StartShoot", "Shoot:Shoot",
                                               "complete:Shoot"}));
  EXPECT_TRUE(a.isCompleted());
  EXPECT_EQ(a.currentPlayTimes(), 2);
  EXPECT_EQ(a.lastAnimationName(), "Shoot");
}

TEST(ArmatureAnimation, CompletesInTheStepThatReachesTheEndEvenInOneBigStep) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton());
  Recorder r;
  r.Listen(a);
  a.Play("Shoot", 3);
  a.AdvanceTime(1.0f);
  EXPECT_EQ(r.lines.size(), 7u);
  EXPECT_EQ(r.lines.back(), "complete:Shoot");
  a.AdvanceTime(1.0f);
  EXPECT_EQ(r.lines.size(), 7u);  // nothing after completion
}

TEST(ArmatureAnimation, OwnPlayCountAndLoopingForever) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton());
  Recorder r;
  r.Listen(a);
  a.Play("Idle");  // authored to loop
  a.AdvanceTime(10.0f);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_EQ(a.currentPlayTimes(), 20);
  a.Play("Die");  // authored once; zero-length last frame still raises its events
  Advance(a, 0.25f);
  EXPECT_EQ(r.lines,
            (std::vector<std::string>{"Die:DeactivateBurningSpread", "Die:DeathAniamtionFinished", "complete:Die"}));
}

TEST(ArmatureAnimation, NothingAdvancesAtTimeScaleZero) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton());
  Recorder r;
  r.Listen(a);
  a.Play("Shoot");
  a.SetTimeScale(0.0f);
  Advance(a, 2.0f);
  a.AdvanceTime(0.0f);  // a paused game passes no scaled time either
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(a.currentTime(), 0.0f);
  a.SetTimeScale(2.0f);
  Advance(a, 0.2f);  // 0.4 s of animation
  EXPECT_EQ(r.lines.back(), "complete:Shoot");
}

TEST(ArmatureAnimation, ListenerPlayingAnotherAnimationEndsTheOldOne) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton());
  std::vector<std::string> seen;
  a.AddEventListener(ArmatureEvent::kComplete, [&](const ArmatureEvent& e) {
    seen.push_back(e.name);
    if (e.name == "Shoot") a.Play("Idle");
  });
  a.AddEventListener(ArmatureEvent::kFrameEvent, [&](const ArmatureEvent& e) {
    seen.push_back(e.name);
    if (e.name == "StartShoot") a.Play("Shoot", 1);  // restart from inside: no "Shoot" from the old play
  });
  a.Play("Shoot");
  a.AdvanceTime(0.15f);
  EXPECT_EQ(seen, (std::vector<std::string>{"StartShoot"}));
  EXPECT_EQ(a.currentTime(), 0.0f);
}

TEST(ArmatureAnimation, UnknownAnimationIsLoggedAndKeepsTheCurrentOne) {
  engine::LogCapture log;
  ArmatureAnimation a;
  a.SetData(EnemySkeleton(), "Slime");
  a.Play("Idle");
  EXPECT_FALSE(a.Play("Jump"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Jump\""));
  EXPECT_TRUE(log.Contains("Slime"));
  EXPECT_EQ(a.lastAnimationName(), "Idle");
  EXPECT_TRUE(a.isPlaying());

  ArmatureAnimation empty;  // no data at all
  EXPECT_FALSE(empty.Play("Idle"));
  empty.AdvanceTime(1.0f);
}

TEST(ArmatureAnimation, RemovedListenerIsNotCalled) {
  ArmatureAnimation a;
  a.SetData(EnemySkeleton());
  int calls = 0;
  int token = a.AddEventListener(ArmatureEvent::kFrameEvent, [&](const ArmatureEvent&) { ++calls; });
  a.RemoveEventListener(token);
  a.Play("Shoot");
  a.AdvanceTime(1.0f);
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

TEST(ArmatureAnimation, ListenersAfterOneThatReplacesTheDataStillReadTheEventsNames) {
  ArmatureAnimation a;
  auto first = EnemySkeleton();
  a.SetData(first);
  std::vector<std::string> seen;
  a.AddEventListener(ArmatureEvent::kFrameEvent, [&](const ArmatureEvent&) { a.SetData(EnemySkeleton()); });
  a.AddEventListener(ArmatureEvent::kFrameEvent,
                     [&](const ArmatureEvent& e) { seen.push_back(e.animationName + ":" + e.name); });
  a.Play("Die");
  first.reset();  // the animation holds the only reference to its data
  a.AdvanceTime(0.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Die:DeactivateBurningSpread"}));
  EXPECT_FALSE(a.isPlaying());  // the new data stopped the old play
}

TEST(ArmatureAnimation, AnAnimationKnowsWhichAuthoredEventsItCarries) {
  auto data = EnemySkeleton();
  struct Case {
    const char* animation;
    const char* event;
    bool has;
  };
  for (const Case& c : {Case{"Die", "DeathAniamtionFinished", true}, Case{"Die", "DeactivateBurningSpread", true},
                        Case{"Die", "Shoot", false}, Case{"Shoot", "Shoot", true}, Case{"Idle", "Shoot", false},
                        Case{"Shoot", "shoot", false}}) {
    SCOPED_TRACE(std::string(c.animation) + " " + c.event);
    EXPECT_EQ(data->FindAnimation(c.animation)->HasEvent(c.event), c.has);
  }
}

}  // namespace
