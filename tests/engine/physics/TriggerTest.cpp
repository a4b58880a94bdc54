#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

Lines& Heard() {
  static Lines lines;
  return lines;
}

// Writes "self+other" on enter and "self-other" on exit; may run an action.
class Ear : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    Heard().push_back(name() + "+" + other.name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override {
    Heard().push_back(name() + "-" + other.name());
    if (onExit) onExit(other);
  }
  std::function<void(Collider2D&)> onEnter, onExit;
};

// Hears exits only; its enter hook is the default, which dispatch learns to skip.
class ExitEar : public Component {
 public:
  void OnTriggerExit2D(Collider2D& other) override { Heard().push_back("exit:" + name() + "-" + other.name()); }
};
// Hears enters only.
class EnterEar : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Heard().push_back("enter:" + name() + "+" + other.name()); }
};

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override { Heard().clear(); }
  Lines Take() { return std::exchange(Heard(), {}); }

  GameObject* Circle(const char* name, Vector3 at, float radius, bool trigger = true, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    go->AddComponent<Ear>();
    return go;
  }
  static Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  // Steps frames until `seconds` of game time have passed.
  static void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Engine::Step(kFrame);
  }
};

TEST_F(TriggerTest, CirclesMovingThroughEachOtherEnterOnceAndExitOnceOnEachSide) {
  GameObject* a = Circle("A", {-200, 0, 0}, 10);
  Body(a)->SetVelocity({300, 0});
  GameObject* b = Circle("B", {200, 0, 0}, 10);
  Body(b)->SetVelocity({-300, 0});
  Run(0.5f);  // they touch from t = 0.633 s to t = 0.7 s
  EXPECT_TRUE(Take().empty());
  Run(0.15f);
  EXPECT_EQ(Take(), (Lines{"A+B", "B+A"}));
  Run(1.0f);
  EXPECT_EQ(Take(), (Lines{"A-B", "B-A"}));
  EXPECT_NEAR(a->transform()->position().x, -200 + 300 * 1.65f, 6.0f);
}

TEST_F(TriggerTest, ReportsReachEveryComponentOfTheCollidersOwnObjectOnly) {
  GameObject* a = Circle("A", {0, 0, 0}, 10);
  a->AddComponent<Ear>();  // a second listener on the same object
  GameObject* parent = GameObject::Create("Parent");
  parent->AddComponent<Ear>();  // above the collider: hears nothing
  Circle("B", {5, 0, 0}, 10, true, parent->transform());
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"A+B", "A+B", "B+A"}));
  (void)a;
}

// A component that keeps one hook to the default is passed by for that hook
// only, in every later report too; the others on the object still hear both.
TEST_F(TriggerTest, ComponentsWithOneTriggerHookHearOnlyThatOneEveryTime) {
  GameObject* a = Circle("A", {0, 0, 0}, 10);
  a->AddComponent<ExitEar>();
  a->AddComponent<EnterEar>();
  GameObject* b = GameObject::Create("B");
  b->transform()->SetPosition({300, 0, 0});
  auto* c = b->AddComponent<CircleCollider2D>();
  c->SetRadius(10);
  c->SetIsTrigger(true);
  for (int round = 0; round < 2; ++round) {
    b->transform()->SetPosition({5, 0, 0});
    Engine::Step(kFrame * 2);
    EXPECT_EQ(Take(), (Lines{"A+B", "enter:A+B"})) << "round " << round;
    b->transform()->SetPosition({300, 0, 0});
    Engine::Step(kFrame * 2);
    EXPECT_EQ(Take(), (Lines{"A-B", "exit:A-B"})) << "round " << round;
  }
}

TEST_F(TriggerTest, SolidColliderEnteringATriggerIsReportedTwoSolidsAreNot) {
  Circle("Wall", {0, 0, 0}, 10, false);
  Circle("Rock", {5, 0, 0}, 10, false);
  Circle("Hurt", {-5, 0, 0}, 10, true);
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Wall+Hurt", "Hurt+Wall", "Rock+Hurt", "Hurt+Rock"}));
}

TEST_F(TriggerTest, DisablingAndEnablingInsideAnotherReportsANewEnter) {
  GameObject* hit = Circle("Hit", {0, 0, 0}, 10);
  Circle("Hurt", {3, 0, 0}, 10);
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Hit+Hurt", "Hurt+Hit"}));
  Run(0.2f);
  EXPECT_TRUE(Take().empty());  // staying inside reports nothing
  auto* collider = hit->GetComponent<CircleCollider2D>();
  collider->SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"Hit-Hurt", "Hurt-Hit"}));  // at once
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
  collider->SetEnabled(true);
  EXPECT_TRUE(Take().empty());  // only the next physics step sees it
  Engine::Step(kFrame * 2);
  // Re-enabled, it counts as a collider added after the other.
  EXPECT_EQ(Take(), (Lines{"Hurt+Hit", "Hit+Hurt"}));
}

TEST_F(TriggerTest, DeactivatingOrDestroyingAnObjectEndsItsContactsWithExits) {
  GameObject* unit = Circle("Unit", {0, 0, 0}, 10);
  Circle("Range", {0, 0, 0}, 100);
  GameObject* pickup = Circle("Pickup", {5, 0, 0}, 3);
  Engine::Step(kFrame * 2);
  Take();
  unit->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"Unit-Range", "Range-Unit", "Unit-Pickup", "Pickup-Unit"}));
  unit->SetActive(true);
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Range+Unit", "Unit+Range", "Pickup+Unit", "Unit+Pickup"}));
  // A destroyed object counts as absent at once: its own components hear
  // nothing more, the others hear it leave at the next physics step.
  Destroy(pickup);
  Engine::Step(kFrame);
  EXPECT_EQ(Take(), (Lines{"Range-Pickup", "Unit-Pickup"}));
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Physics2D::contactCount(), 1u);
}

TEST_F(TriggerTest, ObjectDestroyedInsideAReportLeavesBeforeTheNextStep) {
  // Three physics steps in one long frame: the projectile destroyed at the
  // first hit must not hit again before the end-of-frame destruction.
  GameObject* shot = Circle("Shot", {0, 0, 0}, 2);
  Circle("Enemy", {1, 0, 0}, 10);
  int hits = 0;
  shot->GetComponent<Ear>()->onEnter = [&](Collider2D&) {
    ++hits;
    Destroy(shot);
  };
  Engine::Step(0.06f);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Take(), (Lines{"Shot+Enemy", "Enemy+Shot", "Enemy-Shot"}));
}

TEST_F(TriggerTest, ColliderEnabledDuringReportsIsSeenAtTheNextStep) {
  GameObject* mine = Circle("Mine", {0, 0, 0}, 10);
  GameObject* blast = Circle("Blast", {0, 0, 0}, 50);
  blast->GetComponent<CircleCollider2D>()->SetEnabled(false);
  Circle("Foot", {4, 0, 0}, 5);
  mine->GetComponent<Ear>()->onEnter = [&](Collider2D&) { blast->GetComponent<CircleCollider2D>()->SetEnabled(true); };
  Engine::Step(0.02f);
  EXPECT_EQ(Take(), (Lines{"Mine+Foot", "Foot+Mine"}));
  Engine::Step(0.02f);
  // Enabled last, the blast comes second in each report.
  EXPECT_EQ(Take(), (Lines{"Mine+Blast", "Blast+Mine", "Foot+Blast", "Blast+Foot"}));
}

TEST_F(TriggerTest, CollidersUnderOneBodyNeverTouchEachOther) {
  GameObject* unit = Circle("Unit", {0, 0, 0}, 20, false);  // body collider
  Body(unit, RigidbodyType2D::Kinematic);                   // not pushed off the enemy below
  Circle("HurtBox", {0, 0, 0}, 15, true, unit->transform());
  GameObject* weapons = GameObject::Create("Weapons", unit->transform());
  Circle("Range", {0, 0, 0}, 300, true, weapons->transform());
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
  // An enemy walking in is seen by all three.
  Circle("Enemy", {10, 0, 0}, 5, false);
  Engine::Step(kFrame * 2);
  // Two solids do not report: Unit and Enemy are silent.
  EXPECT_EQ(Take(), (Lines{"HurtBox+Enemy", "Enemy+HurtBox", "Range+Enemy", "Enemy+Range"}));
  // Moved out from under the body, the range circle becomes its own and meets them.
  weapons->transform()->SetParent(nullptr);
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Unit+Range", "Range+Unit", "HurtBox+Range", "Range+HurtBox"}));
}

TEST_F(TriggerTest, LayerPairsThatAreIgnoredNeverMeet) {
  GameObject* a = Circle("Player", {0, 0, 0}, 10);
  GameObject* b = Circle("Bullet", {0, 0, 0}, 10);
  a->SetLayer(8);
  b->SetLayer(9);
  Physics2D::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
  b->SetLayer(10);
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Player+Bullet", "Bullet+Player"}));
}

TEST_F(TriggerTest, NothingIsSteppedAtTimeScaleZero) {
  GameObject* a = Circle("A", {0, 0, 0}, 10);
  Body(a)->SetVelocity({100, 0});
  Circle("B", {40, 0, 0}, 10);
  Time::SetTimeScale(0);
  Run(1.0f);
  EXPECT_FLOAT_EQ(a->transform()->position().x, 0);
  EXPECT_TRUE(Take().empty());
  Time::SetTimeScale(1);
  Run(0.5f);
  EXPECT_EQ(Take(), (Lines{"A+B", "B+A"}));
}

TEST_F(TriggerTest, DynamicBodyMovedByVelocityStopsAtTheWall) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({520, 0, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize({40, 1000});  // face at x = 500
  GameObject* player = Circle("Player", {0, 0, 0}, 25, false);
  auto* rb = Body(player);
  for (int i = 0; i < 120; ++i) {
    rb->SetVelocity({400, 100});  // the game sets it every frame
    Engine::Step(kFrame);
  }
  Vector3 p = player->transform()->position();
  EXPECT_NEAR(p.x, 475, 1e-3);
  EXPECT_NEAR(p.y, 200, 1.0);  // slides along the wall
  // A trigger collider does not stop it.
  wall->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  for (int i = 0; i < 30; ++i) {
    rb->SetVelocity({400, 100});
    Engine::Step(kFrame);
  }
  EXPECT_GT(player->transform()->position().x, 600);
}

TEST_F(TriggerTest, FastBodyAgainstAThinTriggerAtTheDefaultStep) {
  // 6,000 units a second moves 120 units in a 0.02 s step: a 20-unit trigger
  // between two step positions is hit along the path, and left at the next step.
  GameObject* shot = Circle("Shot", {0, 0, 0}, 2);
  auto* rb = Body(shot);
  rb->SetVelocity({6000, 0});
  GameObject* between = GameObject::Create("Between");
  between->transform()->SetPosition({60, 0, 0});  // x from 50 to 70: crossed in the first step
  between->AddComponent<BoxCollider2D>()->SetSize({20, 200});
  between->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  between->AddComponent<Ear>();
  GameObject* under = GameObject::Create("Under");
  under->transform()->SetPosition({245, 0, 0});  // x from 235 to 255: a step ends at 240
  under->AddComponent<BoxCollider2D>()->SetSize({20, 200});
  under->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  under->AddComponent<Ear>();
  Run(0.1f);
  EXPECT_EQ(Take(), (Lines{"Shot+Between", "Between+Shot", "Shot-Between", "Between-Shot", "Shot+Under", "Under+Shot",
                           "Shot-Under", "Under-Shot"}));
}

TEST_F(TriggerTest, RotatedChildBoxFollowsItsParentsRotation) {
  GameObject* weapon = GameObject::Create("Weapon");
  GameObject* blade = GameObject::Create("Blade", weapon->transform());
  blade->transform()->SetLocalPosition({50, 0, 0});
  auto* box = blade->AddComponent<BoxCollider2D>();
  box->SetSize({100, 10});
  box->SetIsTrigger(true);
  blade->AddComponent<Ear>();
  Circle("Above", {0, 80, 0}, 5);
  Engine::Step(kFrame * 2);
  EXPECT_TRUE(Take().empty());
  weapon->transform()->SetRotation(90);  // the blade now points up, from y = 0 to 100
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Blade+Above", "Above+Blade"}));
  WorldShape s = box->worldShape();
  EXPECT_NEAR(s.cx, 0, 1e-3);
  EXPECT_NEAR(s.cy, 50, 1e-3);
  EXPECT_NEAR(s.maxY, 100, 1e-3);
  EXPECT_NEAR(s.maxX, 5, 1e-3);
}

TEST_F(TriggerTest, ScaledCircleGrowsWithItsObject) {
  GameObject* blast = Circle("Blast", {0, 0, 0}, 10);
  Circle("Enemy", {34, 0, 0}, 5);
  Engine::Step(kFrame * 2);
  EXPECT_TRUE(Take().empty());
  blast->transform()->SetLocalScale({2, 3, 1});  // the larger scale counts: radius 30
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"Blast+Enemy", "Enemy+Blast"}));
  EXPECT_NEAR(blast->GetComponent<CircleCollider2D>()->worldShape().radius, 30, 1e-4);
}

TEST_F(TriggerTest, ChildCollidersMoveWithTheirBody) {
  GameObject* player = GameObject::Create("Player");
  auto* rb = Body(player);
  GameObject* area = Circle("PickupArea", {0, 0, 0}, 10, true, player->transform());
  Circle("Coin", {100, 0, 0}, 3);
  rb->SetVelocity({200, 0});
  Run(0.5f);
  EXPECT_EQ(Take(), (Lines{"PickupArea+Coin", "Coin+PickupArea"}));
  EXPECT_NEAR(area->transform()->position().x, 100, 4.0f);
  EXPECT_EQ(rb->velocity(), (Vector2{200, 0}));
}

TEST_F(TriggerTest, NegativeSizesAreLoggedWithTheObjectsNameAndTakenAsZero) {
  LogCapture log;
  GameObject* go = GameObject::CreateTemplate("ExplosionTemplate");
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(-5);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({-2, 4});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CircleCollider2D on \"ExplosionTemplate\": radius -5"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "BoxCollider2D on \"ExplosionTemplate\": sizeX -2"));
  EXPECT_FLOAT_EQ(circle->radius(), 0);
  EXPECT_EQ(box->size(), (Vector2{0, 4}));
  // A copy steps without trouble; its shapes shrink to a point and a line.
  GameObject* copy = Instantiate(go);
  copy->AddComponent<Ear>();
  copy->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
  Circle("Near", {0, 1.5f, 0}, 1);
  Run(0.1f);
  const std::string n = copy->name();
  EXPECT_EQ(Take(), (Lines{n + "+Near", "Near+" + n}));  // the 0 x 4 box reaches y = 2; the point does not
  EXPECT_FLOAT_EQ(copy->GetComponent<CircleCollider2D>()->radius(), 0);
}

TEST_F(TriggerTest, AHandlerSwitchingItsColliderOffEndsTheContactForEveryoneAtOnce) {
  // A hurt box that turns itself off on its first hit (an invincible player).
  GameObject* hurt = Circle("Hurt", {0, 0, 0}, 10);
  hurt->AddComponent<Ear>();  // a second listener, after the one that switches off
  Circle("Hit", {0, 0, 0}, 10);
  hurt->GetComponent<Ear>()->onEnter = [&](Collider2D&) { hurt->GetComponent<CircleCollider2D>()->SetEnabled(false); };
  Engine::Step(kFrame * 2);
  // Only the listener that heard the enter hears the exit; the second
  // listener and the hit side hear neither.
  EXPECT_EQ(Take(), (Lines{"Hurt+Hit", "Hurt-Hit"}));
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
  LogCapture log;
  GameObject* a = Circle("A", {0, 0, 0}, 10);
  Circle("B", {0, 0, 0}, 10);
  a->GetComponent<Ear>()->onEnter = [](Collider2D&) { throw std::runtime_error("broken handler"); };
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"A+B", "B+A"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in OnTriggerEnter2D of 'A': broken handler"));
  a->transform()->SetPosition({100, 0, 0});
  Engine::Step(kFrame * 2);
  EXPECT_EQ(Take(), (Lines{"A-B", "B-A"}));
}

TEST_F(TriggerTest, ColliderSettingsFromATemplateDocumentAreCheckedWhenTheCopyRuns) {
  LogCapture log;
  auto doc = nlohmann::json::parse(R"({"name": "Boom", "layer": 9, "components": [
      {"type": "CircleCollider2D", "fields": {"radius": -3, "isTrigger": true, "offsetX": 4}},
      {"type": "BoxCollider2D", "fields": {"sizeX": 10, "sizeY": 2, "isTrigger": true}}]})");
  auto boom = Template::FromJson(doc, "boom.json");
  ASSERT_TRUE(boom);
  EXPECT_TRUE(Take().empty());
  GameObject* copy = Instantiate(boom->root());
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "CircleCollider2D on \"Boom\": radius -3 is not a usable size; 0 is used"));
  auto* circle = copy->GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->radius(), 0);
  EXPECT_EQ(circle->offset(), (Vector2{4, 0}));
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), (Vector2{10, 2}));
  Run(0.1f);  // steps without trouble
  EXPECT_EQ(Physics2D::colliderCount(), 2u);
}

TEST_F(TriggerTest, ACollidersBodyFollowsBodiesAddedAndRemovedAroundItAmongManyOthers) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = Circle("Leaf", {}, 5, true, mid->transform());
  auto* collider = leaf->GetComponent<CircleCollider2D>();
  auto steadyBodies = [](int n) {
    for (int i = 0; i < n; ++i) Body(GameObject::Create("Other"));
    Run(0.02f);
  };
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  Rigidbody2D* outer = Body(root);
  steadyBodies(3);
  EXPECT_EQ(collider->attachedRigidbody(), outer);
  Rigidbody2D* inner = Body(mid);
  steadyBodies(3);
  EXPECT_EQ(collider->attachedRigidbody(), inner);
  // Losing the nearest body falls back to the one above, even after more
  // changes elsewhere than are remembered one by one.
  inner->SetEnabled(false);
  steadyBodies(100);
  EXPECT_EQ(collider->attachedRigidbody(), outer);
  outer->SetEnabled(false);
  steadyBodies(2);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  Rigidbody2D* own = Body(leaf);
  Run(0.02f);
  EXPECT_EQ(collider->attachedRigidbody(), own);
}

TEST_F(TriggerTest, BadSizesAndPositionsAreLoggedOnceAndLeftOutWhileTheStepGoesOn) {
  LogCapture log;
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  Circle("Target", {0, 0, 0}, 50);
  Circle("Dot", {0, 0, 0}, 0);  // no size at all
  GameObject* lost = Circle("Lost", {0, 0, 0}, 5);
  lost->transform()->SetPosition({nan, 0, 0});
  GameObject* runaway = Circle("Runaway", {10, 0, 0}, 5, false);
  Body(runaway)->SetVelocity({inf, 0});
  GameObject* far = Circle("Far", {0, 0, 0}, 5, false);
  Body(far);
  far->transform()->SetPosition({0, -inf, 0});
  GameObject* hit = Circle("Hit", {3, 0, 0}, 5);  // well-formed: still heard
  Run(0.5f);
  // The runaway body stands still, yet its collider takes part where it stands.
  EXPECT_EQ(Take(),
            (Lines{"Target+Runaway", "Runaway+Target", "Target+Hit", "Hit+Target", "Runaway+Hit", "Hit+Runaway"}));
  EXPECT_FLOAT_EQ(runaway->transform()->position().x, 10);
  for (const char* name : {"\"Dot\"", "\"Lost\"", "\"Runaway\"", "\"Far\""}) {
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find(name) != std::string::npos;
    EXPECT_EQ(lines, 1) << name;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CircleCollider2D on \"Dot\": has no size; left out of physics"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CircleCollider2D on \"Lost\": position is not a number"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rigidbody2D on \"Runaway\": position or velocity is not a number"));
  // Put right, a collider comes back in; going bad again, its contacts end.
  lost->transform()->SetPosition({14, 0, 0});
  Run(0.1f);
  EXPECT_EQ(Take(), (Lines{"Target+Lost", "Lost+Target", "Lost+Runaway", "Runaway+Lost"}));
  lost->transform()->SetPosition({0, nan, 0});
  Run(0.1f);
  EXPECT_EQ(Take(), (Lines{"Target-Lost", "Lost-Target", "Lost-Runaway", "Runaway-Lost"}));
  EXPECT_EQ(log.Lines().size(), 4u);  // nothing more was logged
  (void)hit;
}

TEST_F(TriggerTest, ABodyWithoutAColliderStillMovesByItsVelocity) {
  GameObject* ghost = GameObject::Create("Ghost");
  Body(ghost)->SetVelocity({100, -50});
  Run(0.5f);
  EXPECT_NEAR(ghost->transform()->position().x, 50, 2.0f);
  EXPECT_NEAR(ghost->transform()->position().y, -25, 1.0f);
}

// Colliders without a body keep their shape between steps until their
// transform, a parent's or their own size changes.
TEST_F(TriggerTest, BodilessCollidersFollowTransformParentAndSizeChanges) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* coin = Circle("Coin", {0, 0, 0}, 5, true, holder->transform());
  Circle("Probe", {100, 0, 0}, 5);
  Run(0.1f);
  EXPECT_TRUE(Take().empty());
  holder->transform()->SetPosition({95, 0, 0});  // only the parent moves
  Run(0.05f);
  EXPECT_EQ(Take(), (Lines{"Coin+Probe", "Probe+Coin"}));
  coin->transform()->SetLocalPosition({-40, 0, 0});
  Run(0.05f);
  EXPECT_EQ(Take(), (Lines{"Coin-Probe", "Probe-Coin"}));
  coin->GetComponent<CircleCollider2D>()->SetRadius(50);  // reaches again, unmoved
  Run(0.05f);
  EXPECT_EQ(Take(), (Lines{"Coin+Probe", "Probe+Coin"}));
  holder->transform()->SetLocalScale({0.1f, 0.1f, 1});
  holder->transform()->SetPosition({80, 0, 0});  // radius 5 at x = 76
  Run(0.05f);
  EXPECT_EQ(Take(), (Lines{"Coin-Probe", "Probe-Coin"}));
}

}  // namespace
