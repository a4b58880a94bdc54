#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {
using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a turret: the "Shoot" clip's event calls Shoot by name, and
// the state hook on "Shoot" reports the state's end to it.
int g_shotsEverywhere = 0;

class AnimTurret : public Component {
 public:
  void Shoot() {
    ++shots;
    ++g_shotsEverywhere;
  }
  void Aim(float degrees) { aims.push_back(degrees); }
  void OnAnimationFinished(const std::string& state) {
    finished.push_back(state);
    if (state != "Shoot") return;
    if (auto* a = GetComponent<Animator>()) a->Play("idle");
  }
  int shots = 0;
  std::vector<float> aims;
  std::vector<std::string> finished;
};
ARENA_REGISTER_TYPE(AnimTurret, ARENA_METHOD(Shoot), ARENA_METHOD(Aim));

// Like the game's state-exit hook: finds its component on first use.
class ExitReporter : public AnimatorStateHook {
 public:
  explicit ExitReporter(std::string state) : state_(std::move(state)) {}
  void OnStateEnter(Animator&, const std::string&) override { ++enters; }
  void OnStateExit(Animator& animator, const std::string&) override {
    if (!turret_) turret_ = animator.GetComponent<AnimTurret>();
    ++exits;
    if (turret_) turret_->OnAnimationFinished(state_);
  }
  int exits = 0;
  int enters = 0;

 private:
  std::string state_;
  AnimTurret* turret_ = nullptr;
};

std::shared_ptr<AnimatorController> TurretController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Shoot", AnimatorParameterType::Trigger);
  c->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
  auto shoot = std::make_shared<AnimationClip>("shoot", 0.5f);
  shoot->AddEvent({0.1f, "Aim", 45.0f});
  shoot->AddEvent({0.25f, "Shoot", {}});
  c->AddState("Shoot", shoot);
  auto death = std::make_shared<AnimationClip>("death", 0.2f);
  death->AddEvent({0.1f, "Explode", {}});  // nothing on the object has it
  c->AddState("Death", death);
  c->AddTransition("idle", "Shoot").When("Shoot");
  c->AddTransition("Shoot", "idle").AfterExitTime(1.0f);
  c->AddStateHook("Shoot", [] { return std::make_unique<ExitReporter>("Shoot"); });
  c->AddStateHook("idle", [] { return std::make_unique<ExitReporter>("idle"); });
  return c;
}

struct Rig {
  GameObject* go;
  Animator* animator;
  AnimTurret* turret;
};

Rig MakeTurret(std::shared_ptr<AnimatorController> controller = TurretController()) {
  GameObject* go = GameObject::Create("Turret");
  auto* turret = go->AddComponent<AnimTurret>();
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(std::move(controller));
  return {go, animator, turret};
}

ExitReporter* Hook(Animator* a, const std::string& state = "Shoot") {
  return static_cast<ExitReporter*>(a->GetStateHooks(state).at(0));
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kFrame);
}

TEST(Animator, ClipEventsCallMethodsByNameOnTheObjectsComponents) {
  Rig r = MakeTurret();
  EXPECT_EQ(r.animator->currentStateName(), "idle");
  r.animator->SetTrigger("Shoot");
  Frames(20);  // 0.33 s: trigger taken in the first frame, events at 0.1 and 0.25 s
  EXPECT_EQ(r.animator->currentStateName(), "Shoot");
  EXPECT_EQ(r.turret->aims, std::vector<float>{45.0f});
  EXPECT_EQ(r.turret->shots, 1);
}

TEST(Animator, ExitHookRunsOnceWhenTheStateIsLeft) {
  Rig r = MakeTurret();
  r.animator->SetTrigger("Shoot");
  Frames(25);
  ASSERT_EQ(Hook(r.animator)->exits, 0);
  Frames(10);  // past 0.5 s: back to idle
  EXPECT_EQ(r.animator->currentStateName(), "idle");
  EXPECT_EQ(Hook(r.animator)->exits, 1);
  EXPECT_EQ(r.turret->finished, (std::vector<std::string>{"idle", "Shoot"}));
  Frames(120);
  EXPECT_EQ(Hook(r.animator)->exits, 1);
  EXPECT_EQ(r.turret->shots, 1);
}

TEST(Animator, CopiesHaveTheirOwnHooksAndState) {
  Rig r = MakeTurret();
  GameObject* copy = Instantiate(r.go);
  auto* other = copy->GetComponent<Animator>();
  ASSERT_NE(other, nullptr);
  ASSERT_NE(Hook(other), Hook(r.animator));
  r.animator->SetTrigger("Shoot");
  Frames(40);
  EXPECT_EQ(Hook(r.animator)->exits, 1);
  EXPECT_EQ(Hook(other)->exits, 0);
  EXPECT_EQ(copy->GetComponent<AnimTurret>()->shots, 0);
  EXPECT_EQ(other->currentStateName(), "idle");
}

TEST(Animator, ReactivationStartsOverInTheDefaultState) {
  Rig r = MakeTurret();
  EXPECT_EQ(Hook(r.animator, "idle")->enters, 1);
  r.animator->Play("Death");
  EXPECT_EQ(Hook(r.animator, "idle")->exits, 1);
  r.go->SetActive(false);
  r.animator->Play("Shoot");  // while inactive: no hooks run
  EXPECT_EQ(Hook(r.animator, "Shoot")->enters, 0);
  r.go->SetActive(true);
  EXPECT_EQ(r.animator->currentStateName(), "idle");
  EXPECT_EQ(Hook(r.animator, "idle")->enters, 2);
  EXPECT_EQ(Hook(r.animator, "Shoot")->exits, 0);
}

TEST(Animator, NothingAdvancesAtTimeScaleZero) {
  Rig r = MakeTurret();
  r.animator->SetTrigger("Shoot");
  Time::SetTimeScale(0.0f);
  Frames(120);
  EXPECT_EQ(r.animator->currentStateName(), "idle");
  EXPECT_EQ(r.turret->shots, 0);
  Time::SetTimeScale(1.0f);
  Frames(20);
  EXPECT_EQ(r.turret->shots, 1);
}

TEST(Animator, BadNamesAreLoggedAndNothingBreaks) {
  LogCapture log;
  Rig r = MakeTurret();
  EXPECT_FALSE(r.animator->Play("Jump"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Jump\""));
  r.animator->SetTrigger("Reload");
  EXPECT_TRUE(log.Contains("\"Reload\""));
  r.animator->Play("Death");
  Frames(30);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation event \"Explode\" on \"Turret\" has no receiver"));
  EXPECT_EQ(r.animator->currentStateName(), "Death");

  GameObject* bare = GameObject::Create("Bare");
  auto* none = bare->AddComponent<Animator>();  // no controller
  EXPECT_FALSE(none->Play("idle"));
  Frames(2);
  EXPECT_EQ(none->currentStateName(), "");
}

TEST(Animator, DestroyedAnimatorIsNotSteppedAgain) {
  g_shotsEverywhere = 0;
  Rig r = MakeTurret();
  r.animator->SetTrigger("Shoot");
  Engine::Step(kFrame);
  Destroy(r.go);  // marked now, freed at the end of the frame
  Frames(40);
  EXPECT_EQ(g_shotsEverywhere, 0);
}

TEST(Animator, AColourTrackFollowsARendererThatReplacesTheOneItFound) {
  auto controller = std::make_shared<AnimatorController>();
  auto tint = std::make_shared<AnimationClip>("tint", 1.0f, true);
  AnimationTrack track;
  track.property = AnimationTrackProperty::Colour;
  track.keys.push_back({});
  track.keys.back().colour = Color{1.0f, 0.0f, 0.0f, 1.0f};
  tint->AddTrack(track);
  controller->AddState("tint", tint);
  GameObject* go = GameObject::Create("Tinted");
  auto* first = go->AddComponent<SpriteRenderer>();
  go->AddComponent<Animator>()->SetController(controller);
  Frames(2);
  EXPECT_EQ(first->color().g, 0.0f);
  Destroy(first);
  Frames(1);
  auto* second = go->AddComponent<SpriteRenderer>();
  ASSERT_EQ(second->color().g, 1.0f);
  Frames(1);
  EXPECT_EQ(second->color().g, 0.0f);
}

}  // namespace
