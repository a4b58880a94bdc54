/*
 * Checks a pickup from its bounce out of a dead unit to its collection. After the bounce it rests
 * for ten ticks, and then it can fly to an attractor or to a fixed point. Collection tells the
 * listeners first, then heals or plays a sound by kind, disables the collider and clears the
 * picture. Tests that need a resting pickup move it with Frame, while those about collection call
 * Pickup directly. Healing is observed through the shared EventHelper event and sounds through the
 * audio queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/audio/AudioManager.h"
#include "combat/loot/PickupBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Engine.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace {

using combat_test::kFrame;
using engine::Vector3;

class PickupBaseTest : public combat_test::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The event is static and outlives the fixture, while the lambda holds this. TearDown
    // therefore has to remove it by its token, or a later heal would write into a destroyed
    // vector.
    healToken = EventHelper::onHealingEffect.Add([this](int value, bool) { heals.push_back(value); });
  }
  void TearDown() override { EventHelper::onHealingEffect.Remove(healToken); }

  // A pickup as the template makes it: a picture, a trigger, the sounds.
  PickupBase* Make(PickupType type, Vector3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create("Pickup");
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::Create("coin", nullptr, engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}));
    go->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    auto* pickup = go->AddComponent<PickupBase>();
    pickup->GoldPickClip = {coinClip};
    pickup->FruitPickClips = {fruitClip};
    pickup->BoxPickClip = boxClip;
    pickup->PickupType = type;
    pickup->transform()->SetPosition(at);
    pickup->InitData();
    // The destination is the pickup's own place, so there is no distance to bounce and ten frames
    // are enough to get past the rest. A test that wants a bounce sets another destination
    // afterwards.
    pickup->PushBackDestination = at;
    return pickup;
  }
  // Steps the engine a frame and the pickup with it, as the services do.
  static void Frame(PickupBase* pickup, int frames = 1) {
    // The engine steps first, so OnUpdate works with the time of the frame just begun.
    for (int i = 0; i < frames; ++i) {
      engine::Engine::Step(kFrame);
      pickup->OnUpdate();
    }
  }

  std::shared_ptr<engine::AudioClip> coinClip = engine::AudioClip::Create("coin", 0.1f);
  std::shared_ptr<engine::AudioClip> fruitClip = engine::AudioClip::Create("fruit", 0.1f);
  std::shared_ptr<engine::AudioClip> boxClip = engine::AudioClip::Create("box", 0.1f);
  std::vector<int> heals;
  GameEvent<int, bool>::Token healToken;
};

TEST_F(PickupBaseTest, ItBouncesOutThenRestsTenTicksBeforeItCanBeTouchedOrMoved) {
  PickupBase* pickup = Make(PickupType::Food);
  // Disabled by hand so that the test can see the end of the rest switch it on again.
  pickup->BodyCollider->SetEnabled(false);
  pickup->PushBackDestination = {100, 0, 0};
  engine::GameObject* attractor = engine::GameObject::Create("Attractor");
  attractor->transform()->SetPosition({-500, 0, 0});
  pickup->AttractedBy = attractor->transform();

  Frame(pickup);  // a twelfth of the way: 5 a second for 1/60 s
  EXPECT_NEAR(pickup->transform()->position().x, 100.0f / 12.0f, 1e-3f);
  EXPECT_TRUE(pickup->PushBack);
  EXPECT_FALSE(pickup->BodyCollider->enabled());
  // It bounces until it is within 20 units, never flying toward the attractor meanwhile.
  int bounceFrames = 1;
  // Compares squares: 400 is 20 units squared. If each frame closes a twelfth of the gap, 100
  // units shrink below 20 after 19 frames, far under the limit of 200 that keeps a stuck pickup
  // from looping forever.
  while ((pickup->transform()->position() - pickup->PushBackDestination).sqrMagnitude() > 400.0f) {
    const float before = pickup->transform()->position().x;
    Frame(pickup);
    EXPECT_GT(pickup->transform()->position().x, before);
    ASSERT_LT(++bounceFrames, 200);
  }
  const Vector3 rested = pickup->transform()->position();
  Frame(pickup, 9);
  EXPECT_FALSE(pickup->PushBack);
  EXPECT_FALSE(pickup->BodyCollider->enabled());  // untouchable while resting
  Frame(pickup);                                  // the tenth tick of rest
  EXPECT_TRUE(pickup->BodyCollider->enabled());
  EXPECT_EQ(pickup->transform()->position(), rested);
  Frame(pickup);
  // The attractor lies at x -500, so flying toward it lowers x.
  EXPECT_LT(pickup->transform()->position().x, rested.x);  // now it flies
}

TEST_F(PickupBaseTest, AnAttractedPickupGainsTwentyASecondOfSpeedEachFrame) {
  PickupBase* pickup = Make(PickupType::Gold);
  engine::GameObject* attractor = engine::GameObject::Create("Attractor");
  // Far enough that the pickup can't arrive: 60 frames at speeds from 500 to 1680 cover about 1090
  // units.
  attractor->transform()->SetPosition({10000, 0, 0});
  Frame(pickup, 10);  // rests in place
  pickup->AttractedBy = attractor->transform();
  Frame(pickup);
  EXPECT_NEAR(pickup->transform()->position().x, 500.0f * kFrame, 1e-3f);
  // The frame moves at the old speed and raises it afterwards: 500 / 60 = 8.33 units first, then
  // 520. After 60 frames it is 500 + 60 x 20 = 1700.
  EXPECT_FLOAT_EQ(pickup->m_CurrentSpeed, 520.0f);
  Frame(pickup, 59);
  EXPECT_FLOAT_EQ(pickup->m_CurrentSpeed, 1700.0f);  // one second of flight
  EXPECT_FALSE(pickup->Collected());                 // only the player's pickup area collects it
}

TEST_F(PickupBaseTest, APointFlightCollectsInTheFrameItComesWithinThirtyUnitsWithoutRaisingTheSpeed) {
  PickupBase* pickup = Make(PickupType::Gold);
  int told = 0;
  pickup->OnPickup.Add([&](PickupBase*) { ++told; });
  Frame(pickup, 10);
  // A flight to a point has no pickup area at its end, so the pickup collects itself by distance.
  pickup->AttractePos = {50, 0, 0};
  Frame(pickup, 2);  // 8.33 then 8.67 units: 33 units short
  EXPECT_EQ(told, 0);
  EXPECT_FLOAT_EQ(pickup->m_CurrentSpeed, 540.0f);
  Frame(pickup);  // 9 more: 24 units short, within 30
  EXPECT_EQ(told, 1);
  // The collecting frame ends before the usual rise of 20, so the speed stays at 540.
  EXPECT_FLOAT_EQ(pickup->m_CurrentSpeed, 540.0f);
  EXPECT_FALSE(pickup->BodyCollider->enabled());
  EXPECT_EQ(pickup->spriteRenderer->sprite(), nullptr);
}

// A listener that is an engine object, so it can go with its scene.
struct PickupCounter : engine::Component {
  int* count = nullptr;
  void Heard(PickupBase*) { ++*count; }
};

struct HealCase {
  PickupType type;
  int consumableHeal;
  // The amounts expected from the healing event; empty means that it must not be raised at all.
  std::vector<int> heals;
  std::string clip;
  float pitch_rand;
};

// Food and boxes heal 3 plus the consumable_heal effect, legendary boxes 100 plus it. With -5,
// food would come to -2 and is raised to 1, while a legendary box gives 95.
TEST_F(PickupBaseTest, EachKindHealsAndSoundsAsItShould) {
  const std::vector<HealCase> cases = {
      {PickupType::Food, 0, {3}, "fruit", 0.0f},         {PickupType::Food, 2, {5}, "fruit", 0.0f},
      {PickupType::Food, -5, {1}, "fruit", 0.0f},        {PickupType::Box, 2, {5}, "box", 0.0f},
      {PickupType::LegendaryBox, 2, {102}, "box", 0.0f}, {PickupType::LegendaryBox, -5, {95}, "box", 0.0f},
      {PickupType::Gold, 2, {}, "coin", 0.2f},           {PickupType::None, 2, {}, "", 0.0f},
  };
  for (const HealCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RunData::Effects.SetInt("consumable_heal", c.consumableHeal);
    heals.clear();
    // The queue keeps the sounds of earlier cases, so each case compares with the size it found.
    const std::size_t queued = audio->QueuedSounds().size();
    PickupBase* pickup = Make(c.type);
    std::vector<std::string> order;
    pickup->OnPickup.Add([&](PickupBase* p) {
      order.push_back("listener");
      EXPECT_TRUE(p->BodyCollider->enabled());  // told before it is disabled
    });
    pickup->Pickup();
    EXPECT_EQ(order, std::vector<std::string>{"listener"});
    EXPECT_EQ(heals, c.heals);
    if (c.clip.empty()) {
      EXPECT_EQ(audio->QueuedSounds().size(), queued);
    } else {
      ASSERT_EQ(audio->QueuedSounds().size(), queued + 1);
      EXPECT_EQ(audio->QueuedSounds().back().Clip->name(), c.clip);
      EXPECT_FLOAT_EQ(audio->QueuedSounds().back().PitchRand, c.pitch_rand);
      EXPECT_TRUE(audio->QueuedSounds().back().Is2DSound);
    }
    EXPECT_FALSE(pickup->BodyCollider->enabled());
    EXPECT_EQ(pickup->spriteRenderer->sprite(), nullptr);
  }
}

// A pooled pickup may still be reported by an area: it must not count twice.
TEST_F(PickupBaseTest, ACollectedPickupIsNotCollectedAgainUntilItIsReset) {
  PickupBase* pickup = Make(PickupType::Box);
  int told = 0;
  pickup->OnPickup.Add([&](PickupBase*) { ++told; });
  pickup->Pickup();
  pickup->Pickup();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(heals.size(), 1u);
  // Clears the collected mark but keeps the listener, which is why told reaches 2 without a second
  // Add.
  pickup->InitData();
  pickup->Pickup();
  EXPECT_EQ(told, 2);
}

TEST_F(PickupBaseTest, ADestroyedListenerIsSkipped) {
  PickupBase* pickup = Make(PickupType::Gold);
  int told = 0;
  auto* counter = engine::GameObject::Create("Listener")->AddComponent<PickupCounter>();
  counter->count = &told;
  // Added as an object and a method, not as a lambda, so the event can tell that its target is
  // gone.
  pickup->OnPickup.Add(counter, &PickupCounter::Heard);
  engine::Destroy(counter->gameObject());
  // Lets the destruction take effect before the pickup is collected.
  engine::Engine::Step(kFrame);
  pickup->Pickup();
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(pickup->Collected());
}

}  // namespace
