#include <gtest/gtest.h>

#include <cmath>

#include "CombatTestSupport.h"
#include "FeedbackFixture.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/loot/PickupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "run_model/events/EventHelper.h"

namespace combat_test {
namespace {

class EffectPoolsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    engine::Engine::Step(kFrame);  // the manager's first activation
    pools->SetCleanUpState(false, &scenes);
  }
  // The playing copies made from `templ`.
  static std::vector<ParticleEvent*> Copies(const engine::Ref<ParticleEvent>& templ) {
    std::vector<ParticleEvent*> out;
    for (ParticleEvent* e : engine::FindObjectsOfType<ParticleEvent>())
      if (e->ParticleTemplate() == templ) out.push_back(e);
    return out;
  }
  void Gold() { pools->Play(pools->GoldPickUpParticles.get(), {0, 0}, {0, 0}, 1, true); }

  CacheSceneRegistry scenes;
};

TEST_F(EffectPoolsTest, TheHundredAndFirstEffectStillPlaysAndTheNextIsRefused) {
  for (int i = 0; i < 100; ++i) Gold();
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 100);
  Gold();
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 101);
  Gold();
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 101);
  EXPECT_EQ(pools->EffectsRefused(), 1);
  EXPECT_EQ(Copies(pools->GoldPickUpParticles).size(), 101u);
}

TEST_F(EffectPoolsTest, AStoppedEffectReturnsToItsQueueAndIsPlayedAgain) {
  Gold();
  ASSERT_EQ(Copies(pools->GoldPickUpParticles).size(), 1u);
  ParticleEvent* copy = Copies(pools->GoldPickUpParticles)[0];
  EXPECT_EQ(copy->gameObject()->scene(), scenes.Get("EffectScene"));
  Run(0.6f);
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 0);
  EXPECT_EQ(pools->Idle(pools->GoldPickUpParticles.get()), 1);
  Gold();
  EXPECT_EQ(pools->Idle(pools->GoldPickUpParticles.get()), 0);
  EXPECT_EQ(Copies(pools->GoldPickUpParticles).size(), 1u);
  EXPECT_TRUE(copy->Particle->isPlaying());
}

TEST_F(EffectPoolsTest, WhileCleaningUpStoppedEffectsAreNeitherCountedDownNorQueued) {
  Gold();
  pools->SetCleanUpState(true);
  Run(0.6f);
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 1);
  EXPECT_EQ(pools->Idle(pools->GoldPickUpParticles.get()), 0);
  pools->ClearCache();
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 0);
}

TEST_F(EffectPoolsTest, AnEmitterThatWentWithItsSceneIsSkippedAndANewCopyMade) {
  Gold();
  Run(0.6f);
  ASSERT_EQ(pools->Idle(pools->GoldPickUpParticles.get()), 1);
  // The scene goes while the queue still lists its copy.
  engine::SceneManager::UnloadSceneAsync(scenes.Get("EffectScene"));
  Run(0.1f);
  ASSERT_TRUE(Copies(pools->GoldPickUpParticles).empty());
  scenes.Clear();
  pools->SetCleanUpState(false, &scenes);
  Gold();
  std::vector<ParticleEvent*> copies = Copies(pools->GoldPickUpParticles);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->gameObject()->scene(), scenes.Get("EffectScene"));
  EXPECT_TRUE(copies[0]->Particle->isPlaying());
  EXPECT_EQ(pools->CurrentGraphicalEffects(), 1);
  EXPECT_EQ(pools->Idle(pools->GoldPickUpParticles.get()), 0);
}

TEST_F(EffectPoolsTest, SparksSitThirtyAlongTheKnockbackTurnedByTheAngleLessPi) {
  struct Case {
    engine::Vector3 knockback;
    engine::Vector3 at;
    float degrees;
  };
  // Rotations read back from 0 up to 360.
  auto readBack = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
  const Case cases[] = {{{1, 0, 0}, {40, 20, 0}, readBack((0.0f - 3.14159265f) * 57.29578f)},
                        {{-1, 0, 0}, {-20, 20, 0}, readBack((180.0f - 3.14159265f) * 57.29578f)}};
  TestEnemy* enemy = SpawnEnemy({10, 20, 0});
  ASSERT_NE(enemy, nullptr);
  for (const Case& c : cases) {
    pools->OnUnitTookDamage(enemy, 3, c.knockback, 0.0f, false, 1.0f, HitType::NORMAL);
    std::vector<ParticleEvent*> sparks = Copies(pools->HitPartycle);
    ASSERT_FALSE(sparks.empty());
    engine::Transform* t = sparks.back()->Particle->transform();
    EXPECT_EQ(t->position(), c.at);
    EXPECT_NEAR(t->rotation(), c.degrees, 1e-3f);
  }
  pools->OnUnitTookDamage(enemy, 0, {1, 0, 0}, 0.0f, false, 1.0f, HitType::NORMAL);  // dodged
  EXPECT_EQ(Copies(pools->HitPartycle).size(), 2u);
}

TEST_F(EffectPoolsTest, TheTwentySixthHitFlashReusesTheFirst) {
  for (int i = 0; i < 25; ++i) {
    engine::Random::Script({0.5, 0, 0});  // flash; a and b for the turn
    pools->PlayHitParticles({static_cast<float>(i), 0}, {1, 0}, 1.0f);
  }
  EXPECT_EQ(pools->HitEffectsIndex(), 25);
  engine::Engine::Step(kFrame);
  ASSERT_TRUE(pools->HitFlash(0)->IsInState("Flash"));
  engine::Random::Script({0.5, -1, -1});  // (-1, -1): 135 degrees
  pools->PlayHitParticles({500, 7}, {1, 0}, 1.0f);
  EXPECT_EQ(pools->HitEffectsIndex(), 1);
  EXPECT_TRUE(pools->HitFlash(0)->GetBool("Hit"));  // its flash starts over on the next step
  EXPECT_EQ(pools->HitFlash(0)->transform()->localPosition(), (engine::Vector3{500, 7, 0}));
  EXPECT_NEAR(pools->HitFlash(0)->transform()->localEulerZ(), 135.0f, 1e-3f);
  EXPECT_EQ(pools->HitFlash(1)->transform()->localPosition(), (engine::Vector3{1, 0, 0}));
}

TEST_F(EffectPoolsTest, ABurnTickFlashesOnlyWhenTheDrawIsBelowItsScale) {
  engine::Random::Script({0.5});
  pools->PlayHitParticles({0, 0}, {1, 0}, 0.1f);
  EXPECT_EQ(pools->HitEffectsIndex(), 0);
  engine::Random::Script({0.05, 0, 0});
  pools->PlayHitParticles({0, 0}, {1, 0}, 0.1f);
  EXPECT_EQ(pools->HitEffectsIndex(), 1);
}

TEST_F(EffectPoolsTest, TheScaleOnlyGatesAndTheAuthoredBurstIsKept) {
  pools->PlayDirectionalHitParticles({0, 0}, {1, 0}, 0.0f);
  EXPECT_TRUE(Copies(pools->HitPartycle).empty());
  pools->PlayDirectionalHitParticles({0, 0}, {1, 0}, 0.25f);
  std::vector<ParticleEvent*> sparks = Copies(pools->HitPartycle);
  ASSERT_EQ(sparks.size(), 1u);
  ASSERT_EQ(sparks[0]->Particle->emission().burstCount(), 1);
  EXPECT_EQ(sparks[0]->Particle->emission().bursts[0].minCount, 4);
  engine::Engine::Step(kFrame);
  EXPECT_EQ(sparks[0]->Particle->particleCount(), 4);
}

TEST_F(EffectPoolsTest, GoldCollectedAfterTheClockRanOutShowsNothing) {
  auto* coin = engine::GameObject::Create("Coin")->AddComponent<PickupBase>();
  coin->transform()->SetPosition({5, 6, 0});
  pools->OnGoldPickedUp(coin);
  ASSERT_EQ(Copies(pools->GoldPickUpParticles).size(), 1u);
  EXPECT_EQ(Copies(pools->GoldPickUpParticles)[0]->Particle->transform()->position(), (engine::Vector3{5, 6, 0}));
  pools->SetCleanUpState(true);
  pools->OnGoldPickedUp(coin);
  EXPECT_EQ(pools->EffectsPlayed(), 1);
}

TEST_F(EffectPoolsTest, EnemyBoostHealAndSlowPlayTheirOwnParticlesAtTheEnemy) {
  TestEnemy* enemy = SpawnEnemy({-7, 3, 0});
  ASSERT_NE(enemy, nullptr);
  EventHelper::onSpeedRemoved.Invoke(enemy);
  ASSERT_EQ(Copies(pools->SpeedRemoveParticles).size(), 1u);
  EXPECT_EQ(Copies(pools->SpeedRemoveParticles)[0]->Particle->transform()->position(), (engine::Vector3{-7, 3, 0}));
  EXPECT_TRUE(Copies(pools->HealParticles).empty());
}

TEST_F(EffectPoolsTest, AMissingParticleTemplateSilencesThatKindAndIsLoggedOnce) {
  pools->GoldPickUpParticles = nullptr;
  engine::LogCapture log;
  pools->PlayGoldPickupEffect({0, 0});
  pools->PlayGoldPickupEffect({0, 0});
  pools->PlayBoostParticles({0, 0}, pools->HealParticles.get());
  EXPECT_EQ(pools->EffectsPlayed(), 1);
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("no particle template") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace combat_test
