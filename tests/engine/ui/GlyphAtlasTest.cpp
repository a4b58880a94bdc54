/*
 * Checks how a font's glyph atlas behaves when it runs out of room: it grows, or at its largest
 * size is cleared and refilled, and listeners hear of either. Text generators are populated with a
 * fixed test font whose two numbers are the atlas's first and largest side. Mismatches then
 * compares the texels behind each quad with freshly rasterized bitmaps, so stale texture
 * coordinates show up as a count above zero. Listeners are registered on Font itself, not on one
 * font object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

namespace {

using namespace engine;

TextGenerationSettings Settings(std::shared_ptr<Font> font) {
  TextGenerationSettings s;
  s.font = std::move(font);
  s.fontSize = 20;  // 8 x 16 glyphs: three fit a 32-pixel atlas, 21 a 64-pixel one
  s.generationExtents = {400, 100};
  return s;
}

// Pixels of the generator's glyph quads that differ from the font's bitmaps.
int Mismatches(const Font& font, const TextGenerator& g) {
  // The texture is looked up on each call, so the comparison uses the atlas's present size, also
  // after it has grown.
  const Texture& tex = *font.atlas().texture();
  int bad = 0;
  for (size_t k = 0; k < g.characters().size(); ++k) {
    // Four vertices a character: 0 is upper left, 1 upper right and 3 lower left.
    const UIVertex* q = &g.verts()[4 * k];
    const int w = static_cast<int>(q[1].position.x - q[0].position.x);
    const int h = static_cast<int>(q[0].position.y - q[3].position.y);
    // Characters without a visible quad have no texels to compare.
    if (w == 0 || h == 0) continue;
    // Adding 0.5 before the cast rounds to the nearest texel, as uv times size may land just below
    // a whole number.
    const int x0 = static_cast<int>(q[3].uv0.x * tex.width() + 0.5f);
    const int y0 = static_cast<int>(q[3].uv0.y * tex.height() + 0.5f);
    bad += static_cast<int>((q[1].uv0.x - q[0].uv0.x) * tex.width() + 0.5f) != w;
    std::vector<std::uint8_t> coverage(static_cast<size_t>(w * h));
    font.Rasterize(g.characters()[k].codePoint, 20, g.characters()[k].style, coverage);
    // Texture rows run upwards but bitmap rows run downwards, hence the flip: in a 16-pixel glyph,
    // texture row 0 is compared with bitmap row 15.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        bad += tex.GetPixel(x0 + col, y0 + row).a != coverage[static_cast<size_t>((h - 1 - row) * w + col)];
  }
  return bad;
}

TEST(GlyphAtlas, GrowingKeepsTheGlyphsAndRaisesTextureRebuilt) {
  auto font = std::make_shared<FixedTestFont>("Small", 32, 64);
  TextGenerator first, second;
  std::vector<std::string> rebuilt;
  int firstMismatchesInListener = -1;
  Font::AddTextureRebuiltListener([&](const Font& f) {
    rebuilt.push_back(f.name());
    // A listener may rebuild its text at once.
    first.Populate("abc", Settings(font));
    firstMismatchesInListener = Mismatches(*font, first);
  });
  ASSERT_TRUE(first.Populate("abc", Settings(font)));
  EXPECT_TRUE(rebuilt.empty());
  EXPECT_EQ(font->atlas().texture()->width(), 32);
  const int version = font->atlas().texture()->version();

  // The fourth glyph does not fit the 32-pixel atlas, so it doubles to 64. The listener runs
  // inside this call and populates the first text again, without a second notification.
  ASSERT_TRUE(second.Populate("abcd", Settings(font)));
  EXPECT_EQ(rebuilt, (std::vector<std::string>{"Small"}));
  EXPECT_EQ(font->atlas().texture()->width(), 64);
  // No clear means the atlas grew with its glyphs kept.
  EXPECT_EQ(font->atlas().clears(), 0);
  EXPECT_GT(font->atlas().texture()->version(), version);
  EXPECT_EQ(Mismatches(*font, second), 0);
  EXPECT_EQ(firstMismatchesInListener, 0);

  // A new glyph that fits raises nothing.
  ASSERT_TRUE(second.Populate("abcde", Settings(font)));
  EXPECT_EQ(rebuilt.size(), 1u);
}

TEST(GlyphAtlas, FullAtItsLargestSizeItIsClearedAndRefilled) {
  auto font = std::make_shared<FixedTestFont>("Tiny", 32, 32);
  TextGenerator first, second;
  int rebuilt = 0;
  Font::AddTextureRebuiltListener([&](const Font&) { ++rebuilt; });
  ASSERT_TRUE(first.Populate("abc", Settings(font)));
  // The atlas may not grow past 32, so the three new glyphs push out the three old ones.
  ASSERT_TRUE(second.Populate("xyz", Settings(font)));
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(font->atlas().clears(), 1);
  EXPECT_EQ(font->atlas().glyphCount(), 3);
  EXPECT_EQ(Mismatches(*font, second), 0);
  // The first text's result is stale; populating it again rebuilds it.
  ASSERT_TRUE(first.Populate("abc", Settings(font)));
  EXPECT_EQ(rebuilt, 2);
  EXPECT_EQ(Mismatches(*font, first), 0);
}

TEST(GlyphAtlas, ListenersRemovedStopHearing) {
  auto font = std::make_shared<FixedTestFont>("Small", 32, 256);
  int a = 0, b = 0;
  // The first listener captures this by reference and reads it when called, so the token may be
  // filled in after that listener is registered.
  int tokenB = 0;
  const int tokenA = Font::AddTextureRebuiltListener([&](const Font&) {
    ++a;
    Font::RemoveTextureRebuiltListener(tokenB);  // takes effect at once
  });
  tokenB = Font::AddTextureRebuiltListener([&](const Font&) { ++b; });
  font->RequestCharacters("abcd", 20, FontStyle::Normal);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Font::RemoveTextureRebuiltListener(tokenA);
  // With the first four this makes 26 glyphs, more than the 21 a 64-pixel atlas holds, so it grows
  // to 128.
  font->RequestCharacters("efghijklmnopqrstuvwxyz", 20, FontStyle::Normal);
  EXPECT_EQ(font->atlas().texture()->width(), 128);
  EXPECT_EQ(a, 1);
}

TEST(GlyphAtlas, AGlyphLargerThanTheAtlasIsDrawnEmptyWithOneLogLine) {
  auto font = std::make_shared<FixedTestFont>("Tiny", 16, 16);
  LogCapture log;
  TextGenerator g;
  ASSERT_TRUE(g.Populate("ab", Settings(font)));
  EXPECT_EQ(g.characterCount(), 2);
  // Opposite corners coincide: the quad has no area.
  EXPECT_EQ(g.verts()[0].position, g.verts()[2].position);
  EXPECT_FLOAT_EQ(g.preferredWidth(), 20);  // still advances
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font \"Tiny\": a glyph of 8x16 pixels does not fit"));
}

}  // namespace
