/*
 * Loads textures, then sprites that point at them, then a template whose components name both. A
 * bad sprite field costs one log line and falls back to a default, while a sprite without a usable
 * texture is null. Failures are remembered like successes, so a second load adds no line. The last
 * test checks that copies of a template hold the same objects that a direct load gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/Fixtures.h"

namespace {
using namespace engine;

class SpriteAssets : public ::testing::Test {
 protected:
  // The paths in the tests below are resolved under this root.
  void SetUp() override { Resources::SetRoot(TestFixtureDir() + "/assets"); }
};

// How many log lines at `level` name `fragment`.
int Count(const LogCapture& log, LogLevel level, const std::string& fragment) {
  // Counts lines and not occurrences: a line that names the fragment twice adds one, and a line at
  // another level adds none.
  int n = 0;
  for (const auto& line : log.Lines())
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

TEST_F(SpriteAssets, TexturesKnowTheirPixelSizeFromTheFileHeader) {
  struct Case {
    const char* path;
    int width, height;
  } cases[] = {
      {"textures/Hero", 128, 64},  // svg width/height, "px" allowed
      {"textures/Boxed", 32, 16},  // svg viewBox only
      {"textures/Dot", 3, 2},      // png header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto t = Texture::Load(c.path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), c.width);
    EXPECT_EQ(t->height(), c.height);
    // A freshly loaded texture has version 1.
    EXPECT_EQ(t->version(), 1);
    // The path is searched for within the source because the source may hold more than the path,
    // such as the file's extension.
    EXPECT_NE(t->source().find(c.path), std::string::npos);
    EXPECT_EQ(Texture::Load(c.path), t);  // one shared object per path
  }
}

TEST_F(SpriteAssets, BrokenTexturesGiveNullAfterOneLineNamingTheFile) {
  struct Case {
    const char* path;
    const char* fragment;
  } cases[] = {
      {"textures/Broken", "textures/Broken.svg: (root): cannot parse"},
      {"textures/NoSize", "textures/NoSize.svg: width"},
      {"textures/NotPng", "textures/NotPng.png: (header)"},
      {"textures/Missing", "missing texture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture for every case keeps the count below to this path's two loads.
    LogCapture log;
    EXPECT_EQ(Texture::Load(c.path), nullptr);
    EXPECT_EQ(Texture::Load(c.path), nullptr);  // the failure is kept: logged once
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  }
}

TEST_F(SpriteAssets, SpriteHoldsRectPivotInPixelsUnitsAndBorder) {
  auto s = Sprite::Load("sprites/Hero");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->texture(), Texture::Load("textures/Hero"));
  // The rect takes 64 by 32 pixels of a 128 by 64 texture, starting at x 64. The pivot is measured
  // from the rect and not from the texture: a quarter of 64 is 16 and half of 32 is 16.
  EXPECT_EQ(s->rect(), (Rect{64, 0, 64, 32}));
  // Authored as a quarter across and half up the rect.
  EXPECT_FLOAT_EQ(s->pivot().x, 16.0f);
  EXPECT_FLOAT_EQ(s->pivot().y, 16.0f);
  EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 32.0f);
  EXPECT_EQ(s->border(), (SpriteBorder{4, 2, 4, 2}));
  // Bounds are in world units around the pivot: the left edge is -16 / 32 = -0.5 and the width is
  // 64 / 32 = 2.
  EXPECT_FLOAT_EQ(s->localBounds().x, -0.5f);
  EXPECT_FLOAT_EQ(s->size().x, 2.0f);
  EXPECT_EQ(s->name(), "Hero");
  EXPECT_EQ(Sprite::Load("sprites/Hero"), s);

  auto whole = Sprite::Load("sprites/Whole");
  ASSERT_NE(whole, nullptr);
  // The rect spans the full 32 by 16 pixels, and the pivot is its centre: 32 / 2 = 16 and 16 / 2 =
  // 8.
  EXPECT_EQ(whole->rect(), (Rect{0, 0, 32, 16}));
  EXPECT_FLOAT_EQ(whole->pivot().x, 16.0f);
  EXPECT_FLOAT_EQ(whole->pivot().y, 8.0f);
  EXPECT_FLOAT_EQ(whole->pixelsPerUnit(), 100.0f);
}

TEST_F(SpriteAssets, BadSpriteFieldsAreLoggedOnceAndKeepADefault) {
  // The expected values are the same in every row, as they are the defaults: the whole 128 by 64
  // texture, its centre (64, 32) and 100 pixels per unit.
  struct Case {
    const char* path;
    const char* fragment;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
  } cases[] = {
      {"sprites/OutsideRect", "sprites/OutsideRect.json: rect: outside its texture", {0, 0, 128, 64}, {64, 32}, 100},
      {"sprites/BadPivot", "sprites/BadPivot.json: pivot: outside 0 ... 1", {0, 0, 128, 64}, {64, 32}, 100},
      {"sprites/WrongType", "sprites/WrongType.json: pixelsPerUnit: expected a number", {0, 0, 128, 64}, {64, 32}, 100},
      {"sprites/WideBorder", "sprites/WideBorder.json: border", {0, 0, 128, 64}, {64, 32}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    auto s = Sprite::Load(c.path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    // Together with the total of one line, this shows that the single line is an error and names
    // the bad field.
    EXPECT_EQ(Count(log, LogLevel::Error, c.fragment), 1);
    EXPECT_EQ(s->rect(), c.rect);
    EXPECT_FLOAT_EQ(s->pivot().x, c.pivot.x);
    EXPECT_FLOAT_EQ(s->pivot().y, c.pivot.y);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), c.pixelsPerUnit);
    // A border that is refused falls back to no border at all, also in the WideBorder case.
    EXPECT_EQ(s->border(), SpriteBorder{});
  }
}

TEST_F(SpriteAssets, SpritesThatCannotShowAnythingAreNull) {
  struct Case {
    const char* path;
    const char* fragment;
  } cases[] = {
      {"sprites/Broken", "cannot parse"},
      {"sprites/NoTexture", "missing texture"},
      {"sprites/TextureLeftOut", "sprites/TextureLeftOut.json: texture: missing"},
      {"sprites/Nowhere", "missing asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    EXPECT_EQ(Sprite::Load(c.path), nullptr);
    EXPECT_EQ(Sprite::Load(c.path), nullptr);
    // One line also for NoTexture: the texture's failure is reported, and the sprite that needed
    // it adds no second message.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
  }
}

TEST_F(SpriteAssets, TemplateFieldsNamingAssetsShareOneObjectAcrossCopies) {
  LogCapture log;
  auto shown = Template::Load("templates/Shown");
  ASSERT_NE(shown, nullptr);
  // The value of the wrong kind is reported while the template loads, before a copy exists, so
  // further copies do not repeat the check here.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "field 'SpriteRenderer.sprite' has a value of the wrong kind: 12"));
  GameObject* a = Instantiate(shown->root());
  GameObject* b = Instantiate(shown->root());
  ASSERT_TRUE(a && b);
  // Loaded after the copies were made, yet the same pointer they hold: template fields and direct
  // loads go through one cache.
  auto hero = Sprite::Load("sprites/Hero");
  ASSERT_NE(hero, nullptr);
  for (GameObject* copy : {a, b}) {
    auto* r = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sprite(), hero);
    EXPECT_EQ(r->sortingOrder(), 3);
    EXPECT_EQ(copy->transform()->Find("Badge")->gameObject()->GetComponent<Image>()->sprite(), hero);
    // A RawImage shows a texture without a sprite, so it is compared with the texture that the
    // hero sprite uses.
    EXPECT_EQ(copy->transform()->Find("Backdrop")->gameObject()->GetComponent<RawImage>()->texture(), hero->texture());
    EXPECT_EQ(copy->transform()->Find("Unset")->gameObject()->GetComponent<SpriteRenderer>()->sprite(), nullptr);
  }
}

}  // namespace
