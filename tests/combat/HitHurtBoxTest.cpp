/*
 * Tests contact between hit boxes and a unit's hurt box by moving real colliders and stepping the
 * engine, then the trigger relay that passes collider events to one listener. A shared listener
 * writes each callback as a short text such as "damage:3" or "hit:Imp", so a comparison of its
 * list checks the number and the order of calls at once. Contacts are found in physics steps:
 * after a move or a toggle a test must step before it moves again, or the change goes unseen.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "combat/units/HurtBox.h"
#include "combat/units/OnTriggerEvent.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Engine.h"

namespace combat_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The enemy stands at the origin with a radius of 25, so a bullet at x = 200 is clear of it and
// one at x = 10 overlaps. The listener is hooked to the enemy here and to each bullet in Bullet,
// so both sides write to one list.
class HitHurtBoxTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    enemy = SpawnEnemy({0, 0, 0});  // 15 health, hurt box radius 25
    enemy->gameObject()->SetName("Imp");
    listener = GameObject::Create("Listener")->AddComponent<Listener>();
    enemy->OnTookDamage.Add(listener, &Listener::OnTookDamage);
  }
  HitBox* Bullet(Vector3 at) {
    auto bullet = engine::Template::Load("Templates/Bullet");
    HitBox* hit = engine::Instantiate(bullet->root(), at, 0.0f)->GetComponent<HitBox>();
    hit->OnHitSomeThins.Add(listener, &Listener::OnHit);
    return hit;
  }
  static void Step() { engine::Engine::Step(kFrame * 2); }  // at least one physics step
  TestEnemy* enemy = nullptr;
  Listener* listener = nullptr;
};

TEST_F(HitHurtBoxTest, AHitBoxHurtsOnEntryOnlyAndAgainAfterLeavingOrAToggle) {
  HitBox* hit = Bullet({200, 0, 0});
  // This step is taken with the bullet outside, so the move that follows is a true entry and not
  // an overlap from the start.
  Step();
  EXPECT_EQ(enemy->CurrentStats.health, 15);
  hit->transform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(enemy->CurrentStats.health, 12);  // the template's 3 damage
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"damage:3", "hit:Imp"}));
  Run(0.5f);
  EXPECT_EQ(enemy->CurrentStats.health, 12);  // staying inside hurts once

  hit->transform()->SetPosition({200, 0, 0});
  // The exit needs a physics step of its own. Without it the box would go from one inside position
  // to another and count as having stayed.
  Step();
  hit->transform()->SetPosition({0, 10, 0});
  Step();
  EXPECT_EQ(enemy->CurrentStats.health, 9);

  hit->DisableCollider();
  EXPECT_TRUE(hit->ColliderIsDisabled());
  // The disabled collider also needs a step to end the contact; enabling it again then counts as a
  // new entry and costs another 3 health.
  Step();
  hit->EnableCollider();
  Step();
  EXPECT_EQ(enemy->CurrentStats.health, 6);
}

TEST_F(HitHurtBoxTest, OnlyAHitBoxOnTheEnteringCollidersOwnObjectCounts) {
  // Two near misses are built: a collider with no hit box at all, and a trigger whose hit box sits
  // on its parent. Neither may hurt the enemy or be reported.
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<engine::CircleCollider2D>()->SetRadius(10);
  GameObject* holder = GameObject::Create("Holder");
  holder->AddComponent<HitBox>()->OnHitSomeThins.Add(listener, &Listener::OnHit);
  GameObject* child = GameObject::Create("Child", holder->transform());
  auto* trigger = child->AddComponent<engine::CircleCollider2D>();
  trigger->SetIsTrigger(true);
  Step();
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(enemy->CurrentStats.health, 15);
}

TEST_F(HitHurtBoxTest, ANotifyingHitBoxDealsNothingAndIsReportedOncePerOverlap) {
  HitBox* hit = Bullet({200, 0, 0});
  hit->Deals_damage = false;
  Step();
  hit->transform()->SetPosition({0, 0, 0});
  // Stays inside for several physics steps, so a report made per step would appear more than once.
  Run(0.3f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"hit:Imp"}));
  EXPECT_EQ(enemy->CurrentStats.health, 15);
}

TEST_F(HitHurtBoxTest, ADeadUnitsHurtBoxReportsNoContactUntilItsNextLife) {
  enemy->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  listener->heard.clear();
  Bullet({0, 0, 0});
  Step();
  EXPECT_TRUE(listener->heard.empty());  // not even the hit notification

  // The bullet has not moved since the unit died. The new life must treat this standing overlap as
  // a fresh contact, so both damage and hit are reported.
  enemy->Init();
  enemy->InitCurrentStats();
  Step();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"damage:3", "hit:Imp"}));
}

TEST_F(HitHurtBoxTest, AnEnemyKilledByATouchDiesAndGoesBackToItsPool) {
  // With 2 health left, the template's 3 damage kills on the first touch.
  enemy->CurrentStats.health = 2;
  enemy->AddDeadAction(listener, &Listener::OnDead);
  HitBox* hit = Bullet({200, 0, 0});
  hit->OnKilledThins.Add(listener, &Listener::OnKilled);
  hit->SetKnockBack({1, 0}, 2);
  Step();
  hit->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(enemy->IsDead);
  EXPECT_NEAR(enemy->KnockbackVector().x, 13.5f, 1e-5f);  // one frame of fading since
  // Gives the death time to run its course, after which the object is switched off but not
  // destroyed. In the list the kill comes before the damage and the hit, and the death report
  // comes last.
  Run(0.6f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"killed:Imp", "damage:3", "hit:Imp", "dead:Imp"}));
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

TEST_F(HitHurtBoxTest, TriggerRelayHasOneListenerPerEventAndSkipsDestroyedOnes) {
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({500, 0, 0});
  auto* trigger = zone->AddComponent<engine::CircleCollider2D>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(20);
  auto* relay = zone->AddComponent<OnTriggerEvent>();
  EXPECT_EQ(relay->Collider(), trigger);

  std::vector<std::string> heard;
  relay->AddTriggerEnterListener([&](engine::Collider2D& c) { heard.push_back("old+" + c.name()); });
  // The second call replaces the first listener, so no "old+" entry may ever appear in the list.
  relay->AddTriggerEnterListener([&](engine::Collider2D& c) { heard.push_back("new+" + c.name()); });
  relay->AddTriggerExitListener([&](engine::Collider2D& c) { heard.push_back("new-" + c.name()); });
  GameObject* visitor = GameObject::Create("Visitor");
  visitor->transform()->SetPosition({900, 0, 0});
  visitor->AddComponent<engine::CircleCollider2D>();
  Step();
  // The visitor began far outside and had a step there, so this move gives one enter event and the
  // next gives one exit event.
  visitor->transform()->SetPosition({500, 0, 0});
  Step();
  visitor->transform()->SetPosition({900, 0, 0});
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"new+Visitor", "new-Visitor"}));

  // Removing a listener that is not the set one leaves the set one.
  struct Other {
    void Enter(engine::Collider2D&) {}
  } other;
  // Removal compares object and method with the set listener; here they differ, so nothing is
  // removed.
  relay->RemoveTriggerEnterListener(&other, &Other::Enter);
  EXPECT_EQ(relay->OnEnter.Count(), 1);

  // A component listener that went away is never called.
  relay->AddTriggerEnterListener(listener, &Listener::OnHitCollider);
  relay->RemoveTriggerEnterListener(&other, &Other::Enter);
  // The component listener has replaced the lambda and is now destroyed. When the visitor enters
  // again, the list must stay at two entries: the lambda is no longer set, and the dead listener
  // is skipped.
  engine::Destroy(listener->gameObject());
  Step();
  visitor->transform()->SetPosition({500, 0, 0});
  Step();
  EXPECT_EQ(heard.size(), 2u);

  relay->SetColliderState(false);
  EXPECT_FALSE(trigger->enabled());
}

TEST_F(HitHurtBoxTest, RemovingTheSetEnterListenerLeavesNone) {
  auto* relay = GameObject::Create("Zone")->AddComponent<OnTriggerEvent>();
  // The relay may sit on an object without a collider; it then reports null, and switching the
  // collider state must be harmless.
  EXPECT_EQ(relay->Collider(), nullptr);
  relay->AddTriggerEnterListener(listener, &Listener::OnHitCollider);
  relay->RemoveTriggerEnterListener(listener, &Listener::OnHitCollider);
  EXPECT_EQ(relay->OnEnter.Count(), 0);
  relay->SetColliderState(true);  // no collider: nothing happens
}

}  // namespace
}  // namespace combat_test
