/*
 * Follows animation assets from their JSON documents to what they do on game objects. Clips,
 * controllers and armatures load by path into shared objects, templates refer to them by the same
 * paths, and instantiated components play them as Engine::Step advances time. Types, methods and
 * hooks must be registered by name before a document naming them is read, which is done here at
 * namespace scope. Faulty documents are tested as well: a bad field costs a log line, and what
 * remains usable still runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

// Hears the clip events the fixture clips name.
class PingTarget : public Component {
 public:
  void Ping(int value) { pings.push_back(value); }
  void Pong() { ++pongs; }
  std::vector<int> pings;
  int pongs = 0;
};
// Clip events carry a method's name as text, so a method must be listed here to be reachable from
// a clip.
ARENA_REGISTER_TYPE(PingTarget, ARENA_METHOD(Ping), ARENA_METHOD(Pong));

// Game components hold clips too, one or a list.
class ClipHolder : public Component {
 public:
  // One field points to a const clip and the list to non-const ones; registered fields have to
  // accept both forms.
  std::shared_ptr<const AnimationClip> Clip;
  std::vector<std::shared_ptr<AnimationClip>> Clips;
};
ARENA_REGISTER_TYPE(ClipHolder, ARENA_FIELD(Clip), ARENA_FIELD(Clips));

// Hooks are created inside the animator from a factory, so the tests have no pointer to them and
// observe them through these globals.
int g_hookEnters = 0;
std::string g_hookLabel;
class CountingHook : public AnimatorStateHook {
 public:
  void OnStateEnter(Animator&, const std::string&) override { ++g_hookEnters; }
};
// The initialiser runs before the tests start, so the name is known when the first controller is
// read. Nothing uses the flag itself.
[[maybe_unused]] const bool kHookRegistered = [] {
  // Registration has two stages: this function reads the hook's fields from the document, and the
  // factory it returns makes a new hook on each call. The label is thus set when a controller is
  // read, not when a state is entered.
  AnimatorStateHooks::Register("CountingHook", [](const nlohmann::json& fields, const std::string&) {
    g_hookLabel = fields.value("label", std::string());
    return AnimatorStateHookFactory([] { return std::make_unique<CountingHook>(); });
  });
  return true;
}();

class AnimAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(TestFixtureDir() + "/assets/anim");
    g_hookEnters = 0;
  }
  static void Seconds(float s) {
    // Adding 0.5 rounds to the nearest count, so a product slightly below a whole number does not
    // lose a step: 0.25 s gives 25 steps.
    for (int i = 0; i < static_cast<int>(s * 100.0f + 0.5f); ++i) Engine::Step(0.01f);
  }
};

TEST_F(AnimAssetTest, ClipReadsLengthLoopAndEventsWithArguments) {
  auto clip = AnimationClip::Load("Animations/Ping");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_FALSE(clip->loop());
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_FLOAT_EQ(clip->events()[0].time, 0.25f);
  EXPECT_EQ(clip->events()[0].functionName, "Ping");
  EXPECT_EQ(clip->events()[0].argument, MethodArg(7));
  // An event with no argument in the document carries an empty one, which differs from a number
  // such as 0.
  EXPECT_EQ(clip->events()[1].argument, MethodArg());
  EXPECT_EQ(AnimationClip::Load("Animations/Ping"), clip);  // one object per path
}

TEST_F(AnimAssetTest, ControllerReadsParametersStatesTransitionsAndHooks) {
  auto c = AnimatorController::Load("Animators/Pinger");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->defaultState(), "Rest");
  ASSERT_EQ(c->parameters().size(), 2u);
  EXPECT_EQ(c->parameters()[0].type, AnimatorParameterType::Trigger);
  EXPECT_EQ(c->parameters()[1].type, AnimatorParameterType::Bool);
  ASSERT_EQ(c->states().size(), 3u);
  // A state may have no clip, and such a state is not an error.
  EXPECT_EQ(c->states()[0].clip, nullptr);
  // The state refers to the same clip object that a direct load returns, not to a copy of its own.
  EXPECT_EQ(c->states()[1].clip, AnimationClip::Load("Animations/Ping"));
  EXPECT_EQ(c->states()[1].hooks.size(), 1u);
  EXPECT_EQ(g_hookLabel, "ping");
  ASSERT_EQ(c->transitions().size(), 3u);
  EXPECT_TRUE(c->transitions()[1].hasExitTime);
  EXPECT_TRUE(c->transitions()[2].from.empty());  // "*": from any state
  EXPECT_FALSE(c->transitions()[2].canTransitionToSelf);
}

// The template's animator holds the shared controller; its clip's event at
// 0.25 s reaches PingTarget::Ping by name.
TEST_F(AnimAssetTest, TemplateAnimatorPlaysTheClipsEventsByName) {
  auto tmpl = Template::Load("Templates/Pinger");
  ASSERT_NE(tmpl, nullptr);
  GameObject* a = Instantiate(tmpl->root());
  GameObject* b = Instantiate(tmpl->root());
  auto* animator = a->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller(), nullptr);
  // Copies of a template share one controller, so what differs between them, such as the current
  // state, has to live in the animator.
  EXPECT_EQ(animator->controller(), b->GetComponent<Animator>()->controller());
  EXPECT_EQ(animator->controller(), AnimatorController::Load("Animators/Pinger"));

  auto* target = a->GetComponent<PingTarget>();
  animator->SetTrigger("Go");
  // After 20 steps the clip has not reached its event at 0.25 s, so the state and hook have
  // changed but no ping has come. The 10 steps after that carry it past the event.
  Seconds(0.2f);
  EXPECT_EQ(animator->currentStateName(), "Ping");
  EXPECT_EQ(g_hookEnters, 1);
  EXPECT_TRUE(target->pings.empty());
  Seconds(0.1f);
  EXPECT_EQ(target->pings, std::vector<int>{7});
  Seconds(0.3f);  // past the end: back to rest after the last event
  EXPECT_EQ(target->pongs, 1);
  EXPECT_EQ(animator->currentStateName(), "Rest");
  // The second copy was given no trigger, so its target must have heard nothing in spite of the
  // shared controller.
  EXPECT_TRUE(b->GetComponent<PingTarget>()->pings.empty());
}

TEST_F(AnimAssetTest, TracksMoveTurnHideAndTintNamedChildren) {
  auto tmpl = Template::Load("Templates/Pinger");
  ASSERT_NE(tmpl, nullptr);
  // Capturing starts before the copy is made, so a complaint about the missing child is caught
  // whether it comes at creation or during play.
  LogCapture log;
  GameObject* go = Instantiate(tmpl->root());
  auto* animator = go->GetComponent<Animator>();
  Transform* arm = go->transform()->Find("Arm");
  GameObject* hand = go->transform()->Find("Arm/Hand")->gameObject();
  animator->SetBool("Waving", true);
  Seconds(0.25f);
  ASSERT_EQ(animator->currentStateName(), "Wave");
  // The transition takes the first step; the clip then ran 0.24 s.
  EXPECT_NEAR(arm->localPosition().x, 0.48f, 1e-3f);
  // The numbers follow from 0.24 s of clip time: times 2 is 0.48 for x, times 4 is 0.96 for y, and
  // times 180 is a turn of 43.2 degrees. Alpha has fallen from 1 to 0.76.
  EXPECT_NEAR(arm->localPosition().y, 0.96f, 1e-3f);
  EXPECT_NEAR(arm->localEulerZ(), 43.2f, 1e-2f);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_NEAR(hand->GetComponent<SpriteRenderer>()->color().a, 0.76f, 1e-3f);
  EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite(), Sprite::Load("Sprites/SlimeIdle0"));
  Seconds(0.3f);
  // At 0.54 s of clip time the hand is hidden, yet its sprite has changed too: tracks go on
  // applying to an inactive child.
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite(), Sprite::Load("Sprites/SlimeIdle1"));
  Seconds(0.5f);  // looped: the hand is back
  EXPECT_TRUE(hand->activeSelf());
  // The clip time is now 1.04 s, which wraps to 0.04 s in the loop; times 2 that is 0.08.
  EXPECT_NEAR(arm->localPosition().x, 0.08f, 1e-3f);
  // The track on a missing child is logged once, the others still play.
  int missing = 0;
  for (const auto& line : log.Lines()) missing += line.text.find("no child \"Missing\"") != std::string::npos;
  // About a hundred steps have played by now, so a complaint on each step would give far more than
  // one line.
  EXPECT_EQ(missing, 1);
}

TEST_F(AnimAssetTest, TemplateArmatureIsSharedBetweenCopies) {
  auto tmpl = Template::Load("Templates/Slime");
  ASSERT_NE(tmpl, nullptr);
  GameObject* a = Instantiate(tmpl->root());
  GameObject* b = Instantiate(tmpl->root());
  auto* armature = a->GetComponentInChildren<ArmatureComponent>();
  ASSERT_NE(armature, nullptr);
  ASSERT_NE(armature->data(), nullptr);
  // Both copies point to one data object, and the next check shows that the loader gives out that
  // same object.
  EXPECT_EQ(armature->data(), b->GetComponentInChildren<ArmatureComponent>()->data());
  EXPECT_EQ(armature->data(), ArmatureData::Load("Armatures/Slime"));
  EXPECT_FLOAT_EQ(armature->animation().timeScale(), 2.0f);
}

// Each frame's picture is the sprite its document names, shared with every
// other reader of that path.
TEST_F(AnimAssetTest, ArmatureFramesShowTheirSprites) {
  auto data = ArmatureData::Load("Armatures/Slime");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"Idle", "Die"}));
  ASSERT_EQ(data->textures().size(), 1u);
  EXPECT_EQ(data->textures()[0], Texture::Load("Textures/SlimeAtlas"));
  EXPECT_EQ(data->textures()[0]->width(), 64);
  auto idle0 = Sprite::Load("Sprites/SlimeIdle0");
  auto idle1 = Sprite::Load("Sprites/SlimeIdle1");
  ASSERT_NE(idle0, nullptr);
  ASSERT_NE(idle1, nullptr);
  // The frame checks compare sprites by pointer, so they would prove nothing if both paths gave
  // the same one.
  EXPECT_NE(idle0, idle1);

  // The player is used without a component or an engine step, so time moves just by what
  // AdvanceTime is given.
  ArmatureAnimation player;
  player.SetData(data, "Slime");
  std::vector<std::string> events;
  player.AddEventListener(ArmatureEvent::kFrameEvent, [&](const ArmatureEvent& e) { events.push_back(e.name); });
  ASSERT_TRUE(player.Play("Idle"));
  // clang-format off
  struct Step { float advance; int frame; std::shared_ptr<Sprite> sprite; };
  // The advances add up to 0.1, 0.3, 0.55 and 0.75 s. Frame 0 is back at the third, so the
  // animation has looped by then.
  const Step steps[] = {{0.1f, 0, idle0}, {0.2f, 1, idle1}, {0.25f, 0, idle0}, {0.2f, 1, idle1}};
  // clang-format on
  for (const Step& s : steps) {
    player.AdvanceTime(s.advance);
    EXPECT_EQ(player.currentFrameIndex(), s.frame);
    EXPECT_EQ(player.currentSprite(), s.sprite);
  }
  ASSERT_TRUE(player.Play("Die"));
  // One large advance runs through the whole animation. Events passed on the way must still be
  // reported, not just those of the frame it stops on.
  player.AdvanceTime(1.0f);
  EXPECT_TRUE(player.isCompleted());
  EXPECT_EQ(player.currentSprite(), nullptr);  // the last frame shows none
  // The listener stays attached across both Play calls, so this list is everything heard since it
  // was added, in order.
  EXPECT_EQ(events, (std::vector<std::string>{"DeactivateBurningSpread", "DeathAniamtionFinished"}));
}

// A field of the wrong kind is the template's one line; a path that does not
// load is the loader's one line, however many copies name it.
TEST_F(AnimAssetTest, BadAnimationFieldsInATemplateAreLoggedOnce) {
  LogCapture log;
  auto tmpl = Template::FromJson(nlohmann::json::parse(R"({"name": "Odd", "components": [
      {"type": "Animator", "fields": {"controller": 5}},
      {"type": "ArmatureComponent", "fields": {"armature": "Armatures/Nowhere"}}]})"),
                                 "Templates/Odd");
  ASSERT_NE(tmpl, nullptr);
  GameObject* a = Instantiate(tmpl->root());
  (void)Template::FromJson(nlohmann::json::parse(R"({"name": "Odd2", "components": [
      {"type": "ArmatureComponent", "fields": {"armature": "Armatures/Nowhere"}}]})"),
                           "Templates/Odd2");
  // The components are still created when their fields are bad; they simply hold no asset.
  EXPECT_EQ(a->GetComponent<Animator>()->controller(), nullptr);
  EXPECT_EQ(a->GetComponent<ArmatureComponent>()->data(), nullptr);
  EXPECT_TRUE(log.Contains("Animator.controller"));
  EXPECT_TRUE(log.Contains("Armatures/Nowhere.json"));
  // One line is for the controller field and one for the armature path. The second template names
  // that same path and adds nothing, because the failed load is remembered.
  EXPECT_EQ(log.Lines().size(), 2u);
  Seconds(0.1f);  // nothing to play, nothing breaks
}

TEST_F(AnimAssetTest, ClipFieldsAndListsOfThemNameClipsByPath) {
  auto tmpl = Template::FromJson(nlohmann::json::parse(R"({"name": "Holder", "components": [{"type": "ClipHolder",
      "fields": {"Clip": "Animations/Ping", "Clips": ["Animations/Wave", "Animations/Ping"]}}]})"),
                                 "Templates/Holder");
  ASSERT_NE(tmpl, nullptr);
  auto* holder = Instantiate(tmpl->root())->GetComponent<ClipHolder>();
  auto ping = AnimationClip::Load("Animations/Ping");
  EXPECT_EQ(holder->Clip, ping);
  ASSERT_EQ(holder->Clips.size(), 2u);
  EXPECT_EQ(holder->Clips[0], AnimationClip::Load("Animations/Wave"));
  // The path is named both alone and in the list, and both places must give the same object.
  EXPECT_EQ(holder->Clips[1], ping);
}

struct Fault {
  const char* path;
  // The number of fragments matters as well: it has to equal the number of lines the load logs
  // above Info level.
  std::vector<const char*> lines;  // each fragment names the file and the field
};

class AnimAssetFaults : public AnimAssetTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(AnimAssetFaults, EachBadFieldIsOneLineNamingFileAndField) {
  const Fault& f = GetParam();
  LogCapture log;
  std::string path = f.path;
  // The start of the path decides the loader, since the parameter carries no type of its own.
  if (path.starts_with("Animators/"))
    (void)AnimatorController::Load(path);
  else if (path.starts_with("Armatures/"))
    (void)ArmatureData::Load(path);
  else
    (void)AnimationClip::Load(path);
  for (const char* fragment : f.lines) EXPECT_TRUE(log.Contains(fragment)) << fragment;
  int errors = 0;
  for (const auto& line : log.Lines()) errors += line.level != LogLevel::Info;
  // With each fragment found and the counts equal, there is neither a missing line nor an extra
  // one. Info lines are left out because they report no fault.
  EXPECT_EQ(errors, static_cast<int>(f.lines.size()));
  // Kept, failed or not: asking again logs nothing.
  log.Clear();
  if (path.starts_with("Animators/"))
    (void)AnimatorController::Load(path);
  else if (path.starts_with("Armatures/"))
    (void)ArmatureData::Load(path);
  else
    (void)AnimationClip::Load(path);
  // This covers the documents that loaded in part as well as those that failed: both kinds are
  // kept, so neither is read and reported again.
  EXPECT_TRUE(log.Lines().empty());
}

// Reading goes on after a bad field, so one document yields a line for each fault. One fault can
// also lead to another: in the clip, a key with a wrong value is reported, and then its track for
// having no usable key. The controller's list includes a line naming a clip file, as a state
// refers to a clip that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimAssetFaults,
    ::testing::Values(
        Fault{"Animations/Broken", {"Broken.json"}}, Fault{"Animations/Missing", {"Missing.json"}},
        Fault{"Animations/Faulty",
              {"Animations/Faulty.json: length: not a number", "Animations/Faulty.json: loop: not true or false",
               "Animations/Faulty.json: events[0].time: outside the clip's length",
               "Animations/Faulty.json: events[1].function: missing",
               "Animations/Faulty.json: events[2].argument: not a text, number",
               "Animations/Faulty.json: tracks[0].property: unknown property \"wobble\"",
               "Animations/Faulty.json: tracks[1].keys[0].value: wrong kind of value",
               "Animations/Faulty.json: tracks[1].keys: no usable key"}},
        Fault{"Animators/Faulty",
              {"Animators/Faulty.json: parameters[0].type: unknown parameter type \"number\"",
               "Animators/Faulty.json: parameters[1]: needs a \"name\"",
               "Animators/Faulty.json: states[0].speed: not a number", "Animations/DoesNotExist.json",
               "Animators/Faulty.json: states[1].hooks[0]: unknown state hook \"NoSuchHook\"",
               "Animators/Faulty.json: default: unknown state \"Z\"",
               "Animators/Faulty.json: transitions[0].to: unknown state \"Nowhere\"",
               "Animators/Faulty.json: transitions[1].conditions[0].parameter: unknown parameter \"Jump\"",
               "Animators/Faulty.json: transitions[2].exitTime: not a number"}},
        Fault{"Armatures/Faulty",
              {"Armatures/Faulty.json: animations[0].playTimes: not a whole number",
               "Armatures/Faulty.json: animations[0].frames[0].duration: below 0",
               "Armatures/Faulty.json: animations[0].frames[1].events[0]: not a text",
               "Armatures/Faulty.json: animations[1]: needs a \"name\"",
               "Armatures/Faulty.json: textures[0]: not a text"}}));

TEST_F(AnimAssetTest, AFaultyControllerStillRuns) {
  LogCapture log;
  auto c = AnimatorController::Load("Animators/Faulty");
  ASSERT_NE(c, nullptr);
  // The document names the unknown state "Z" as its default, and the controller falls back to "A".
  EXPECT_EQ(c->defaultState(), "A");
  // The transitions with an unknown target or an unknown parameter are dropped. The one with a bad
  // exit time stays, since it can work without it.
  ASSERT_EQ(c->transitions().size(), 1u);  // B -> A, without an exit time
  EXPECT_FALSE(c->transitions()[0].hasExitTime);
  GameObject* go = GameObject::Create("Faulty");
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(c);
  // Starting in "B" puts the surviving transition to use: with no exit time to wait for, it must
  // lead to "A" within five steps.
  animator->Play("B");
  Seconds(0.05f);
  EXPECT_EQ(animator->currentStateName(), "A");
}

}  // namespace
