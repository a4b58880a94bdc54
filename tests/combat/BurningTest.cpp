#include <gtest/gtest.h>

#include <vector>

#include "CombatTestSupport.h"
#include "combat/units/BurningParticles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/math/Gradient.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "run_model/run/RunData.h"

namespace combat_test {
class BurningTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    stats->Health = 1000;
    sizzle = engine::AudioClip::Create("Sizzle", 0.2f);
    audio->burn_sounds = {sizzle};
  }

  Listener* Listen(Unit* unit) {
    auto* listener = engine::GameObject::Create("Ears")->AddComponent<Listener>();
    unit->OnTookDamage.Add(listener, &Listener::OnTookDamage);
    return listener;
  }

  // Sizzles waiting in the mixer: the fire's own sound and each tick's.
  int Sizzles() const {
    int n = 0;
    for (std::size_t i = 0; i < audio->QueuedSounds().size(); ++i) n += audio->QueuedSounds()[i].Clip == sizzle;
    return n - sizzlesBefore;
  }
  void ForgetSounds() { sizzlesBefore += Sizzles(); }
  AudioManager::Clip sizzle;
  int sizzlesBefore = 0;

  static const engine::Gradient& Shown(Unit* unit) {
    return unit->GetBurningParticles()->Particle->colorOverLifetime().color;
  }
};
namespace {

using engine::Vector3;

BurningData Burn(float damage, int duration, int spread = 0, BurningType type = BurningType::ELEMENTAL,
                 float chance = 1.0f) {
  return BurningData(chance, damage, duration, spread, type);
}

TEST_F(BurningTest, EachTickDealsTheDamageRoundedToTheNearestWholeWithABurnClip) {
  struct Case {
    float damage;
    int perTick;
  };
  for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.4f, 0}}) {
    SCOPED_TRACE(c.damage);
    ForgetSounds();
    TestEnemy* enemy = SpawnEnemy();
    Listener* ears = Listen(enemy);
    enemy->ApplyBurning(Burn(c.damage, 2));
    ASSERT_EQ(Sizzles(), 1);  // the fire itself
    Run(1.05f);
    ASSERT_EQ(ears->damage.size(), 2u);
    for (const auto& d : ears->damage) {
      EXPECT_EQ(d.value, c.perTick);
      EXPECT_FLOAT_EQ(d.scale, 0.1f);
    }
    EXPECT_EQ(enemy->CurrentStats.health, enemy->MaxStats.health - 2 * c.perTick);
    // A tick of 0 still plays its clip.
    EXPECT_EQ(Sizzles(), 3);
    EXPECT_EQ(audio->QueuedSounds().back().Clip, sizzle);
  }
}

TEST_F(BurningTest, ABurnTicksOnceAPeriodAfterTheFireAndEndsAtItsLastTick) {
  TestEnemy* enemy = SpawnEnemy();
  Listener* ears = Listen(enemy);
  BurningParticles* visual = enemy->GetBurningParticles();
  enemy->ApplyBurning(Burn(1.0f, 3, 1));
  ASSERT_TRUE(visual->Particle->isEmitting());
  ASSERT_TRUE(visual->SpreadActive());
  std::vector<int> tickFrames;
  for (int frame = 1; frame <= 150; ++frame) {
    Run(kFrame);
    if (ears->damage.size() > tickFrames.size()) tickFrames.push_back(frame);
  }
  // 0.5, 1.0 and 1.5 s, to the frame (the waits are frame-quantised).
  ASSERT_EQ(tickFrames.size(), 3u);
  const int expected[] = {30, 60, 90};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(tickFrames[i], expected[i], 1) << i;
  EXPECT_FALSE(enemy->BurningData.has_value());
  EXPECT_FALSE(visual->Particle->isEmitting());
  EXPECT_FALSE(visual->SpreadActive());
}

TEST_F(BurningTest, TheCooldownReductionShortensTheTickToATenthOfASecondAtMost) {
  RunData::Effects.SetInt("burning_cooldown_reduction", 100);
  TestEnemy* enemy = SpawnEnemy();
  Listener* ears = Listen(enemy);
  enemy->ApplyBurning(Burn(1.0f, 100));
  Run(1.0f + kFrame / 2);
  EXPECT_NEAR(static_cast<int>(ears->damage.size()), 10, 1);
}

// A second fire on a burning unit keeps the larger of each value and shows
// the kind of the one with more damage; it starts no second timer.
TEST_F(BurningTest, ASecondFireMergesIntoTheBurnAndTheStrongerShowsItsColour) {
  struct Case {
    const char* name;
    BurningData first, second;
    BurningData merged;
    BurningType shown;
  };
  const Case cases[] = {
      {"stronger and shorter", Burn(2, 10, 0, BurningType::ELEMENTAL, 0.3f),
       Burn(5, 4, 2, BurningType::ENGINEERING, 0.6f), Burn(5, 10, 2, BurningType::ENGINEERING, 0.6f),
       BurningType::ENGINEERING},
      {"weaker and longer", Burn(5, 4, 1, BurningType::ELEMENTAL, 0.6f), Burn(2, 10, 0, BurningType::ENGINEERING, 0.3f),
       Burn(5, 10, 1, BurningType::ELEMENTAL, 0.6f), BurningType::ELEMENTAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetSounds();
    TestEnemy* enemy = SpawnEnemy();
    BurningParticles* visual = enemy->GetBurningParticles();
    Listener* ears = Listen(enemy);
    enemy->ApplyBurning(c.first);
    enemy->ApplyBurning(c.second);
    ASSERT_TRUE(enemy->BurningData.has_value());
    EXPECT_FLOAT_EQ(enemy->BurningData->Chance, c.merged.Chance);
    EXPECT_FLOAT_EQ(enemy->BurningData->Damage, c.merged.Damage);
    EXPECT_EQ(enemy->BurningData->Duration, c.merged.Duration);
    EXPECT_EQ(enemy->BurningData->Spread, c.merged.Spread);
    EXPECT_EQ(enemy->BurningData->BurningType, c.shown);
    const auto& expectedColor = c.shown == BurningType::ENGINEERING ? visual->BlueColor : visual->RedColor;
    ASSERT_TRUE(expectedColor);
    EXPECT_TRUE(Shown(enemy) == *expectedColor);
    EXPECT_TRUE(visual->Particle->colorOverLifetime().enabled);
    // The visual keeps the last record handed over, not the merge.
    ASSERT_TRUE(visual->BurningData.has_value());
    EXPECT_FLOAT_EQ(visual->BurningData->Damage, c.second.Damage);
    EXPECT_EQ(visual->SpreadActive(), c.merged.Spread >= 1);
    EXPECT_EQ(Sizzles(), 1);
    Run(1.05f);
    EXPECT_EQ(ears->damage.size(), 2u);  // one timer
  }
}

// A fresh burn of each kind colours the emitter when it starts.
TEST_F(BurningTest, AFreshBurnTakesItsKindsGradient) {
  TestEnemy* red = SpawnEnemy();
  TestEnemy* blue = SpawnEnemy({200, 0, 0});
  red->ApplyBurning(Burn(1, 5, 0, BurningType::ELEMENTAL));
  blue->ApplyBurning(Burn(1, 5, 0, BurningType::ENGINEERING));
  EXPECT_EQ(Shown(red).Evaluate(0.5f), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Shown(blue).Evaluate(0.5f), engine::Color(0, 0, 1, 1));
}

// A visual authored without its colours says so once, however many units
// copy it, and a burn of that kind keeps the emitter's own colour.
TEST_F(BurningTest, AVisualWithoutItsColoursWarnsOnceAndKeepsTheEmittersColour) {
  engine::LogCapture log;
  engine::GameObject* shape = engine::GameObject::CreateTemplate("PlainBurn");
  shape->AddComponent<engine::ParticleSystem>();
  shape->AddComponent<BurningParticles>()->BlueColor =
      std::make_shared<engine::Gradient>(std::vector<engine::GradientColorKey>{{engine::Color(0, 0, 1, 1), 0.0f}},
                                         std::vector<engine::GradientAlphaKey>{});
  auto* first = engine::Instantiate(shape)->GetComponent<BurningParticles>();
  engine::Instantiate(shape);
  int warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.text.find("'RedColor' is not set") != std::string::npos;
  EXPECT_EQ(warnings, 1);

  const engine::Gradient before = first->Particle->colorOverLifetime().color;
  first->BurningData = Burn(1, 5, 0, BurningType::ELEMENTAL);
  first->StartEmitting();
  EXPECT_TRUE(first->Particle->colorOverLifetime().color == before);
  first->BurningData = Burn(1, 5, 0, BurningType::ENGINEERING);
  first->UpdateColor();
  EXPECT_EQ(first->Particle->colorOverLifetime().color.Evaluate(0), engine::Color(0, 0, 1, 1));
}

// A burn with spread 2 touching a unit that does not burn and one that does:
// only the burning one is fed, with spread 1, and only once.
TEST_F(BurningTest, SpreadFeedsOnlyABurningNeighbourOnceWithOneHandOverLess) {
  TestEnemy* source = SpawnEnemy({0, 0, 0});
  TestEnemy* dry = SpawnEnemy({30, 0, 0});
  TestEnemy* lit = SpawnEnemy({-30, 0, 0});
  lit->ApplyBurning(Burn(1, 2, 0));
  source->ApplyBurning(Burn(3, 8, 2, BurningType::ENGINEERING));
  Run(3 * kFrame);  // contacts come with the physics step, the hand-over with the frame

  EXPECT_FALSE(dry->BurningData.has_value());  // the spread never sets a fire
  ASSERT_TRUE(lit->BurningData.has_value());
  EXPECT_EQ(lit->BurningData->Spread, 1);
  EXPECT_FLOAT_EQ(lit->BurningData->Damage, 3);
  EXPECT_EQ(lit->BurningData->Duration, 8);
  EXPECT_EQ(lit->BurningData->BurningType, BurningType::ENGINEERING);
  EXPECT_TRUE(lit->GetBurningParticles()->SpreadActive());  // its merged spread is 1
  EXPECT_EQ(source->GetBurningParticles()->BurningData->Spread, 0);

  // Once: the source does not hand over again.
  lit->BurningData->Duration = 2;
  Run(10 * kFrame);
  EXPECT_LE(lit->BurningData->Duration, 2);
}

TEST_F(BurningTest, ANeighbourGoneWithItsSceneIsSkipped) {
  TestEnemy* source = SpawnEnemy({0, 0, 0});
  TestEnemy* gone = SpawnEnemy({30, 0, 0});
  TestEnemy* lit = SpawnEnemy({-30, 0, 0});
  engine::Scene scene = engine::SceneManager::CreateScene("EntitiesScene");
  engine::SceneManager::MoveGameObjectToScene(gone->gameObject(), scene);
  source->ApplyBurning(Burn(1, 8, 1));
  source->GetBurningParticles()->BurningData->Spread = 0;  // hold the hand-over
  Run(2 * kFrame);
  ASSERT_GE(source->GetBurningParticles()->Bodies().size(), 2u);

  engine::SceneManager::UnloadSceneAsync(scene);
  Run(2 * kFrame);
  lit->ApplyBurning(Burn(1, 2, 0));
  source->ApplyBurning(Burn(1, 8, 1));
  Run(2 * kFrame);
  ASSERT_TRUE(lit->BurningData.has_value());
  EXPECT_EQ(lit->BurningData->Duration, 8);
  for (const auto& body : source->GetBurningParticles()->Bodies()) EXPECT_TRUE(body);
}

TEST_F(BurningTest, DeadNeighboursAndTheUnitItselfAreNeverFed) {
  TestEnemy* source = SpawnEnemy({0, 0, 0});
  TestEnemy* corpse = SpawnEnemy({30, 0, 0});
  corpse->ApplyBurning(Burn(1, 2, 0));
  corpse->TakeDamage(5000, nullptr, false, false, nullptr, 1, false);
  ASSERT_TRUE(corpse->IsDead);
  source->ApplyBurning(Burn(1, 8, 1));
  Run(3 * kFrame);
  EXPECT_EQ(corpse->BurningData->Duration, 2);
  for (const auto& body : source->GetBurningParticles()->Bodies()) EXPECT_NE(body.get(), source);
  EXPECT_EQ(source->GetBurningParticles()->BurningData->Spread, 1);  // nobody took it
}

// The hit that kills does not light the corpse: no flames, no spread and no
// timer through the death animation.
TEST_F(BurningTest, ADeadUnitTakesNoFire) {
  TestEnemy* enemy = SpawnEnemy();
  enemy->TakeDamage(5000, nullptr, false, false, nullptr, 1, false);
  enemy->ApplyBurning(Burn(1, 8, 1));
  EXPECT_FALSE(enemy->BurningData.has_value());
  EXPECT_FALSE(enemy->GetBurningParticles()->Particle->isEmitting());
  EXPECT_FALSE(enemy->GetBurningParticles()->SpreadActive());
  EXPECT_EQ(Sizzles(), 0);
}

// A pooled unit's new life forgets the last life's record too: its
// neighbours are not fed an old burn and its flames are out.
TEST_F(BurningTest, ANewLifeClearsTheVisualsRecordAndStopsItsFlames) {
  RunData::Effects.SetInt("burning_spread", 1);
  TestEnemy* enemy = SpawnEnemy();
  BurningParticles* visual = enemy->GetBurningParticles();
  enemy->ApplyBurning(Burn(1, 50, 1));
  ASSERT_TRUE(visual->Particle->isEmitting());
  enemy->Init();
  EXPECT_FALSE(visual->BurningData.has_value());
  EXPECT_FALSE(visual->Particle->isEmitting());
  EXPECT_EQ(visual->Particle->particleCount(), 0);

  TestEnemy* lit = SpawnEnemy({-30, 0, 0});
  lit->ApplyBurning(Burn(1, 2, 0));
  Run(3 * kFrame);
  EXPECT_EQ(lit->BurningData->Duration, 2);  // nothing handed over
}

TEST_F(BurningTest, WithoutBurningSpreadANewLifeSwitchesTheSpreadOff) {
  struct Case {
    int spread;
    bool stillOn;
  };
  for (const Case c : {Case{0, false}, Case{2, true}}) {
    RunData::Effects.SetInt("burning_spread", c.spread);
    TestEnemy* enemy = SpawnEnemy();
    enemy->GetBurningParticles()->ActivateSpread();
    enemy->Init();
    EXPECT_EQ(enemy->GetBurningParticles()->SpreadActive(), c.stillOn) << c.spread;
  }
}

}  // namespace
}  // namespace combat_test
