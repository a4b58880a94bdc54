/*
 * Loads materials, gradients and a template from the test assets and checks three things: the
 * values kept from good files, the log lines and fallbacks for bad ones, and the sharing of loaded
 * objects. Equality between two loads compares pointers, so it means one object and not equal
 * contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

class MaterialAssets : public ::testing::Test {
 protected:
  // Load paths are relative to this root, so it has to be set before a test loads anything.
  void SetUp() override { Resources::SetRoot(TestFixtureDir() + "/assets"); }
};

TEST_F(MaterialAssets, MaterialHoldsItsShaderAndNamedProperties) {
  auto m = Material::Load("materials/Outline");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name(), "Outline");
  EXPECT_EQ(m->shader(), "Sprites/Outline");
  EXPECT_FLOAT_EQ(m->GetFloat("_lineWidth"), 1.5f);
  EXPECT_TRUE(m->HasFloat("_hint_range"));
  // The alpha is 128 steps of 255, about 0.502, so comparing with 0.5 would fail.
  EXPECT_EQ(m->GetColor("_lineColor"), (Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(m->mainTexture(), Texture::Load("textures/Hero"));
  EXPECT_EQ(Material::Load("materials/Outline"), m);
}

TEST_F(MaterialAssets, WrongTypedPropertiesAreLoggedEachOnceAndLeftUnset) {
  LogCapture log;
  auto m = Material::Load("materials/WrongTypes");
  ASSERT_NE(m, nullptr);
  // Every fragment names the file and the path of the field inside it. Four different fragments
  // found and four lines in total mean that no field was reported twice.
  for (const char* field : {"WrongTypes.json: shader:", "WrongTypes.json: floats._lineWidth:",
                            "WrongTypes.json: colors._lineColor:", "WrongTypes.json: textures._MainTex:"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, field)) << field;
  }
  EXPECT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(m->shader(), "");
  EXPECT_FALSE(m->HasFloat("_lineWidth"));
  // A good value in the same file survives: the wrong types cost their own fields and not the
  // whole material.
  EXPECT_FLOAT_EQ(m->GetFloat("_multiplier"), 2.0f);
  EXPECT_FALSE(m->HasColor("_lineColor"));
  EXPECT_FALSE(m->HasTexture("_MainTex"));

  log.Clear();
  // Unlike wrong field types, a file that cannot be used gives null. The failure is remembered, so
  // the two loads leave one line.
  EXPECT_EQ(Material::Load("materials/Broken"), nullptr);
  EXPECT_EQ(Material::Load("materials/Broken"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "materials/Broken.json"));
}

TEST_F(MaterialAssets, GradientKeysBlendAsAuthored) {
  auto g = Gradient::Load("gradients/Fire");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->colorKeys().size(), 2u);
  EXPECT_EQ(g->Evaluate(0.0f), (Color{1, 0, 0, 1}));
  // Halfway between the end values checked here, red falls from 1 to 0.5, blue rises from 0 to 0.5
  // and alpha drops from 1 to 0.5.
  EXPECT_EQ(g->Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(g->Evaluate(1.0f), (Color{0, 0, 1, 0}));
  EXPECT_EQ(Gradient::Load("gradients/Fire"), g);
}

TEST_F(MaterialAssets, BadGradientKeysAreLeftOutWithALineEach) {
  LogCapture log;
  auto g = Gradient::Load("gradients/BadKeys");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BadKeys.json: mode: unknown value \"Sudden\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BadKeys.json: colorKeys[0].time:"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BadKeys.json: alphaKeys[0].alpha:"));
  EXPECT_EQ(log.Lines().size(), 3u);
  // The unknown mode falls back to Blend and does not reject the gradient.
  EXPECT_EQ(g->mode(), GradientMode::Blend);
  // One good colour key is left, and Evaluate then gives that key's green.
  ASSERT_EQ(g->colorKeys().size(), 1u);
  EXPECT_EQ(g->Evaluate(0.0f), (Color{0, 1, 0, 1}));  // no alpha keys: opaque
}

TEST_F(MaterialAssets, RenderersShareTheTemplatesMaterialUntilTheyChangeIt) {
  auto drawn = Template::Load("templates/Drawn");
  ASSERT_NE(drawn, nullptr);
  GameObject* a = Instantiate(drawn->root());
  GameObject* b = Instantiate(drawn->root());
  auto outline = Material::Load("materials/Outline");
  auto* ra = a->GetComponent<SpriteRenderer>();
  auto* rb = b->GetComponent<SpriteRenderer>();
  EXPECT_EQ(ra->sharedMaterial(), outline);
  EXPECT_EQ(rb->sharedMaterial(), outline);
  EXPECT_EQ(ra->sortingLayerName(), "Units");
  EXPECT_EQ(ra->color(), (Color{1, 0.5f, 0, 1}));
  // One copy's flash leaves the other and the shared asset alone.
  ra->material().SetFloat("_hint_range", 1.0f);
  // material() gave ra a material of its own before the write, so 1.0 went there. Calling SetFloat
  // on the shared material instead would change both renderers and the cached asset.
  EXPECT_FLOAT_EQ(rb->sharedMaterial()->GetFloat("_hint_range"), 0.0f);
  EXPECT_FLOAT_EQ(outline->GetFloat("_hint_range"), 0.0f);
  // The template must hold a child named Vignette with a RawImage, since the chain uses every
  // result directly.
  auto* vignette = b->transform()->Find("Vignette")->gameObject()->GetComponent<RawImage>();
  EXPECT_EQ(vignette->sharedMaterial(), Material::Load("materials/Vignette"));
  EXPECT_FLOAT_EQ(vignette->material().GetFloat("_multiplier"), 0.8f);
}

}  // namespace
