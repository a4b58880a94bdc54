#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/io/Log.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A turret: "idle" loops; trigger "Shoot" plays "Shoot" (0.5 s, volley event
// at 0.25 s) which returns to "idle" at its end; "Death" is played by name.
std::shared_ptr<AnimatorController> Turret() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Shoot", AnimatorParameterType::Trigger);
  c->AddParameter("Walk", AnimatorParameterType::Bool);
  c->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
  auto shoot = std::make_shared<AnimationClip>("shoot", 0.5f);
  shoot->AddEvent({0.25f, "Shoot", {}});
  c->AddState("Shoot", shoot);
  auto walk = std::make_shared<AnimationClip>("walk", 0.4f, true);
  walk->AddEvent({0.0f, "PlayStepSound", {}});
  walk->AddEvent({0.2f, "PlayStepSound", {}});
  c->AddState("Walk", walk);
  auto death = std::make_shared<AnimationClip>("death", 0.3f);
  death->AddEvent({0.3f, "DeathAniamtionFinished", {}});
  c->AddState("Death", death);
  c->AddTransition("idle", "Shoot").When("Shoot");
  c->AddTransition("Shoot", "idle").AfterExitTime(1.0f);
  c->AddTransition("idle", "Walk").When("Walk", true);
  c->AddTransition("Walk", "idle").When("Walk", false);
  return c;
}

struct Trace {
  std::vector<std::string> lines;
  AnimatorStateMachine::Callbacks Callbacks() {
    return {[this](const AnimationClipEvent& e) { lines.push_back("event " + e.functionName); },
            [this](const AnimatorState& s) { lines.push_back("enter " + s.name); },
            [this](const AnimatorState& s) { lines.push_back("exit " + s.name); }};
  }
};

void Step(AnimatorStateMachine& m, int frames) {
  for (int i = 0; i < frames; ++i) m.Update(kFrame);
}

TEST(AnimatorStateMachine, TriggerPlaysShootOnceAndExitsAtTheEndOfItsClip) {
  AnimatorStateMachine m;
  Trace t;
  m.SetCallbacks(t.Callbacks());
  m.SetController(Turret(), "turret");
  EXPECT_EQ(m.currentStateName(), "idle");
  m.SetTrigger("Shoot");
  Step(m, 1);
  EXPECT_EQ(m.currentStateName(), "Shoot");
  Step(m, 40);  // 0.67 s: the clip ran out and the state went back to idle
  EXPECT_EQ(m.currentStateName(), "idle");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"enter idle", "exit idle", "enter Shoot", "event Shoot", "exit Shoot",
                                               "enter idle"}));
  Step(m, 120);
  EXPECT_EQ(t.lines.size(), 6u);  // the trigger was consumed
}

TEST(AnimatorStateMachine, LoopingClipFiresItsEventsEveryLoopAndBoolsSwitchStates) {
  AnimatorStateMachine m;
  Trace t;
  m.SetCallbacks(t.Callbacks());
  m.SetController(Turret());
  m.SetBool("Walk", true);
  Step(m, 1);
  t.lines.clear();
  Step(m, 48);  // 0.8 s: two loops of 0.4 s, two steps each
  EXPECT_EQ(t.lines, std::vector<std::string>(4, "event PlayStepSound"));
  m.SetBool("Walk", false);
  Step(m, 1);
  EXPECT_EQ(m.currentStateName(), "idle");
  EXPECT_TRUE(!m.GetBool("Walk"));
}

TEST(AnimatorStateMachine, EventAtTheEndOfAOneShotClipFiresOnceAndTheStateHolds) {
  AnimatorStateMachine m;
  Trace t;
  m.SetCallbacks(t.Callbacks());
  m.SetController(Turret());
  t.lines.clear();
  m.SetSpeed(1.0f);
  ASSERT_TRUE(m.Play("Death"));
  Step(m, 60);
  EXPECT_EQ(t.lines, (std::vector<std::string>{"exit idle", "enter Death", "event DeathAniamtionFinished"}));
  EXPECT_EQ(m.currentStateName(), "Death");
  EXPECT_GT(m.normalizedTime(), 1.0f);
}

TEST(AnimatorStateMachine, ExitCallbackPlayingAStateWinsOverTheTransition) {
  // An exit hook on "Shoot" plays another state: the transition's target is
  // never entered, so it is not exited either.
  AnimatorStateMachine m;
  std::vector<std::string> lines;
  m.SetCallbacks({nullptr, [&](const AnimatorState& s) { lines.push_back("enter " + s.name); },
                  [&](const AnimatorState& s) {
                    lines.push_back("exit " + s.name);
                    if (s.name == "Shoot") m.Play("Death");
                  }});
  m.SetController(Turret());
  m.SetTrigger("Shoot");
  Step(m, 60);
  EXPECT_EQ(lines, (std::vector<std::string>{"enter idle", "exit idle", "enter Shoot", "exit Shoot", "enter Death"}));
  EXPECT_EQ(m.currentStateName(), "Death");
}

TEST(AnimatorStateMachine, NothingAdvancesAtZeroSpeedOrZeroTime) {
  AnimatorStateMachine m;
  Trace t;
  m.SetCallbacks(t.Callbacks());
  m.SetController(Turret());
  m.SetTrigger("Shoot");
  m.Update(0.0f);
  EXPECT_EQ(m.currentStateName(), "idle");
  m.SetSpeed(0.0f);
  Step(m, 60);
  EXPECT_EQ(m.currentStateName(), "idle");
  EXPECT_EQ(m.stateTime(), 0.0f);
  m.SetSpeed(2.0f);
  Step(m, 1);
  EXPECT_EQ(m.currentStateName(), "Shoot");
  Step(m, 9);  // 0.3 s of clip at double speed
  EXPECT_EQ(t.lines.back(), "event Shoot");
}

TEST(AnimatorStateMachine, UnknownNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  AnimatorStateMachine m;
  m.SetController(Turret(), "Turret(Clone)");
  EXPECT_FALSE(m.Play("Fly"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Fly\""));
  EXPECT_TRUE(log.Contains("Turret(Clone)"));
  m.SetBool("Run", true);
  m.SetTrigger("Hit");
  EXPECT_FALSE(m.GetBool("Run"));
  EXPECT_TRUE(log.Contains("\"Run\""));
  EXPECT_TRUE(log.Contains("\"Hit\""));
  EXPECT_EQ(m.currentStateName(), "idle");

  AnimatorStateMachine none;  // no controller at all
  EXPECT_FALSE(none.Play("idle"));
  none.Update(kFrame);
  EXPECT_EQ(none.currentStateName(), "");
}

TEST(AnimatorStateMachine, AnyStateTriggerRestartsTheStateEachTime) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Hit", AnimatorParameterType::Trigger);
  c->AddState("Empty", nullptr);
  c->AddState("Hit", std::make_shared<AnimationClip>("hit", 0.2f));
  c->AddAnyStateTransition("Hit").When("Hit");
  c->AddTransition("Hit", "Empty").AfterExitTime();
  AnimatorStateMachine m;
  int entered = 0;
  m.SetCallbacks({nullptr, [&](const AnimatorState& s) { entered += s.name == "Hit"; }, nullptr});
  m.SetController(c);
  m.SetTrigger("Hit");
  Step(m, 6);
  EXPECT_EQ(m.currentStateName(), "Hit");
  m.SetTrigger("Hit");
  Step(m, 1);
  EXPECT_EQ(entered, 2);
  EXPECT_LT(m.stateTime(), 0.05f);
  Step(m, 30);
  EXPECT_EQ(m.currentStateName(), "Empty");
}

}  // namespace
