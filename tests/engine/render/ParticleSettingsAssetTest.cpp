/*
 * Loads particle settings and templates from the fixture assets and checks what is read, what is
 * shared and what is logged. The expected numbers mirror those asset files, so a change to one
 * needs the same change in the other. Assets are compared by pointer to show that repeated loads
 * give the same object, while components made from a template must own their settings. The faulty
 * assets show that one bad field does not spoil its neighbours.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

class ParticleSettingsAsset : public ::testing::Test {
 protected:
  // The resource root is static state, so it is set before each test. The paths below are relative
  // to it and leave out the extension.
  void SetUp() override { Resources::SetRoot(TestFixtureDir() + "/assets"); }
};

TEST_F(ParticleSettingsAsset, ReadsEverySection) {
  auto s = ParticleSettings::Load("particles/Spark");
  ASSERT_TRUE(s);
  // A second load returns the very same object, so a change made through one pointer would be seen
  // by every holder of the asset.
  EXPECT_EQ(ParticleSettings::Load("particles/Spark").get(), s.get());
  const auto& m = s->main;
  EXPECT_FLOAT_EQ(m.duration, 0.5f);
  EXPECT_FALSE(m.loop);
  EXPECT_FLOAT_EQ(m.startLifetime.min, 0.2f);
  EXPECT_FLOAT_EQ(m.startLifetime.max, 0.4f);
  // A fixed speed is held as a range whose two ends are equal, here 3 and 3; the lifetime above is
  // a true range from 0.2 to 0.4.
  EXPECT_FLOAT_EQ(m.startSpeed.min, 3.0f);
  EXPECT_FLOAT_EQ(m.startSpeed.max, 3.0f);
  EXPECT_FLOAT_EQ(m.startSize.max, 1.0f);
  EXPECT_FLOAT_EQ(m.startColor.r, 1.0f);
  EXPECT_FLOAT_EQ(m.startColor.b, 0.0f);
  EXPECT_EQ(m.maxParticles, 40);
  EXPECT_FALSE(m.playOnAwake);
  EXPECT_FLOAT_EQ(m.simulationSpeed, 2.0f);
  EXPECT_EQ(m.simulationSpace, ParticleSimulationSpace::World);
  EXPECT_EQ(m.stopAction, ParticleStopAction::Callback);
  EXPECT_EQ(m.randomSeed, 7u);

  EXPECT_FLOAT_EQ(s->emission.rateOverTime, 0.0f);
  ASSERT_EQ(s->emission.burstCount(), 2);
  // The count of a burst is a range too, and equal ends make it exactly 12.
  EXPECT_EQ(s->emission.bursts[0].minCount, 12);
  EXPECT_EQ(s->emission.bursts[0].maxCount, 12);
  EXPECT_EQ(s->emission.bursts[1].maxCount, 5);
  EXPECT_EQ(s->emission.bursts[1].cycles, 3);
  EXPECT_FLOAT_EQ(s->emission.bursts[1].interval, 0.05f);
  EXPECT_FLOAT_EQ(s->shape.radius, 0.25f);
  EXPECT_FLOAT_EQ(s->shape.arc, 90.0f);

  EXPECT_TRUE(s->colorOverLifetime.enabled);
  Color end = s->colorOverLifetime.color.Evaluate(1.0f);
  EXPECT_FLOAT_EQ(end.g, 0.0f);
  EXPECT_FLOAT_EQ(end.a, 0.0f);
  EXPECT_FLOAT_EQ(s->colorOverLifetime.color.Evaluate(0.0f).g, 1.0f);

  ASSERT_TRUE(s->sprite);
  // The sprite is named by the settings and resolved to the same shared object that loading it
  // directly gives.
  EXPECT_EQ(s->sprite.get(), Sprite::Load("particles/SparkSprite").get());
  EXPECT_FLOAT_EQ(s->sprite->rect().width, 32.0f);
}

TEST_F(ParticleSettingsAsset, FaultyFieldsAreLoggedAndKeepDefaults) {
  LogCapture log;
  auto s = ParticleSettings::Load("particles/Faulty");
  ASSERT_TRUE(s);
  // A freshly built object supplies the expected defaults, so this test keeps holding when most of
  // them change.
  ParticleSettings defaults;
  EXPECT_FLOAT_EQ(s->main.duration, defaults.main.duration);
  EXPECT_EQ(s->main.maxParticles, defaults.main.maxParticles);
  EXPECT_EQ(s->main.simulationSpace, ParticleSimulationSpace::Local);
  EXPECT_FLOAT_EQ(s->main.startSize.min, defaults.main.startSize.min);
  EXPECT_FLOAT_EQ(s->shape.arc, 360.0f);
  // The good fields beside them are read.
  EXPECT_FLOAT_EQ(s->emission.rateOverTime, 4.0f);
  EXPECT_FLOAT_EQ(s->shape.radius, 1.5f);
  EXPECT_EQ(s->emission.burstCount(), 1);  // the broken entry is left out
  for (const char* field : {"main.duration", "main.maxParticles", "main.simulationSpace", "main.startSize",
                            "emission.bursts[1]", "shape.arc"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("particles/Faulty.json: ") + field)) << field;
  // Six fields are listed above and six lines are expected, so each fault is reported once and
  // none of the good fields adds a line.
  EXPECT_EQ(log.Lines().size(), 6u);
}

TEST_F(ParticleSettingsAsset, AFileThatDoesNotParseIsNullAndLoggedOnce) {
  LogCapture log;
  EXPECT_FALSE(ParticleSettings::Load("particles/Broken"));
  // The second load is null again but adds no line, which keeps an effect that is requested over
  // and over from flooding the log. Callers have to check for null every time.
  EXPECT_FALSE(ParticleSettings::Load("particles/Broken"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json"));
}

// A component refers to its asset for identity but plays from its own copy of the settings. The
// sprite and the sound clip inside stay shared, since only the values are copied.
TEST_F(ParticleSettingsAsset, TemplateCopiesShareTheAssetsAndOwnTheirSettings) {
  auto effect = Template::Load("particles/Effect");
  ASSERT_TRUE(effect);
  GameObject* a = Instantiate(effect->root());
  GameObject* b = Instantiate(effect->root());
  ASSERT_TRUE(a && b);
  auto* pa = a->GetComponent<ParticleSystem>();
  auto* pb = b->GetComponent<ParticleSystem>();
  ASSERT_TRUE(pa && pb);
  auto spark = ParticleSettings::Load("particles/Spark");
  EXPECT_EQ(pa->settingsAsset().get(), spark.get());
  EXPECT_EQ(pb->settingsAsset().get(), spark.get());
  EXPECT_EQ(pa->settings().sprite.get(), spark->sprite.get());
  EXPECT_EQ(pa->main().maxParticles, 40);
  // Changing one copy leaves the asset and the other copy alone.
  pa->emission().SetBurstCount(0, 3);
  EXPECT_EQ(spark->emission.bursts[0].maxCount, 12);
  EXPECT_EQ(pb->emission().bursts[0].maxCount, 12);

  pb->Play();
  pb->Step(0.01f);
  // The asset's steady rate is 0, so all 12 particles come from the first burst, which shows that
  // this copy really plays with the untouched count.
  EXPECT_EQ(pb->particleCount(), 12);

  auto* sa = a->GetComponent<AudioSource>();
  auto* sb = b->GetComponent<AudioSource>();
  ASSERT_TRUE(sa && sb);
  EXPECT_EQ(sa->clip().get(), AudioClip::Load("sounds/Zap").get());
  EXPECT_EQ(sa->clip().get(), sb->clip().get());
  EXPECT_FLOAT_EQ(sa->volume(), 0.25f);
  EXPECT_TRUE(sa->loop());
  EXPECT_FALSE(sa->isPlaying());  // not played on awake
}

TEST_F(ParticleSettingsAsset, AClipFieldOfTheWrongKindIsLoggedWithTheTemplate) {
  // In nlohmann's braces a list of pairs that each begin with a string becomes an object, and one
  // more level of braces around it makes an array of one. An empty array has to be spelled
  // json::array(). The clip is given as the number 5, which names no clip.
  nlohmann::json doc = {{"name", "Bad"},
                        {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", 5}}}}}},
                        {"children", nlohmann::json::array()}};
  LogCapture log;
  auto t = Template::FromJson(doc, "Templates/Bad");
  // The template is still built; the bad field alone is left empty. The log has to name both the
  // template and the field, so that the faulty document can be found.
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->GetComponent<AudioSource>()->clip());
  EXPECT_TRUE(log.Contains("Templates/Bad"));
  EXPECT_TRUE(log.Contains("AudioSource.clip"));
}

}  // namespace
