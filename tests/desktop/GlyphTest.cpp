/*
 * Checks that the font found on the machine draws real glyphs for a set of scripts, and that a
 * code point it lacks becomes a hollow box. Text goes through the generator first, then each
 * resulting character is measured and rasterized again so its coverage can be counted. The glyph
 * atlas is also saved as a picture for a person to look at.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "desktop/SystemFont.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextGenerator.h"
#include "tests/desktop/DesktopTestSupport.h"

namespace {
using namespace engine;

// The atlas as a picture: coverage in white on black, top row first.
void SaveAtlas(const Texture& atlas, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, atlas.width(), atlas.height(), 32, SDL_PIXELFORMAT_ABGR8888);
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < atlas.height(); ++y)
    for (int x = 0; x < atlas.width(); ++x) {
      // Rows are found through the pitch, in bytes, because SDL may pad a row beyond four bytes
      // per pixel.
      Uint8* p = px + y * s->pitch + x * 4;
      // The atlas counts rows from the bottom and the surface from the top: in an atlas 256 high,
      // surface row 0 reads atlas row 255.
      p[0] = p[1] = p[2] = atlas.GetPixel(x, atlas.height() - 1 - y).a;
      p[3] = 255;
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

TEST(SystemFont, TheGameFontCoversTheListedLanguages) {
  const desktop::FontFile file = desktop::FindGameFont();
  ASSERT_TRUE(file) << "no installed font covers every language";
  auto font = desktop::SystemFont::Open(file);
  ASSERT_NE(font, nullptr);

  LogCapture log;
  TextGenerator generator;
  TextGenerationSettings s;
  s.font = font;
  s.fontSize = 32;
  s.generationExtents = {800, 60};
  for (const char* text : {"第1波", "日本語", "한국어", "Русский язык", "Zażółć gęślą", "Işık"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(generator.Populate(text, s));
    for (const TextCharacter& c : generator.characters()) {
      // A space has no ink, so the counts below would fail on it.
      if (c.codePoint == ' ') continue;
      // Each glyph has ink of its own, unlike the box a missing glyph gets.
      const GlyphMetrics g = font->Glyph(c.codePoint, 32, FontStyle::Normal);
      std::vector<std::uint8_t> coverage(static_cast<size_t>(g.width * g.height));
      font->Rasterize(c.codePoint, 32, FontStyle::Normal, coverage);
      int ink = 0, inside = 0;
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
          const bool on = coverage[static_cast<size_t>(y * g.width + x)] > 128;
          ink += on;
          // Leaves out a border two pixels wide: in a glyph 20 wide, columns 2 to 17 count. A
          // hollow box has its ink at the edge and would score nothing here.
          inside += on && x > 1 && y > 1 && x < g.width - 2 && y < g.height - 2;
        }
      EXPECT_GT(ink, 10) << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
      EXPECT_GT(inside, 0) << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
    }
  }
  EXPECT_TRUE(font->missing().empty());
  EXPECT_FALSE(log.Contains("drawn as a box"));
  EXPECT_FALSE(log.Contains("is not in"));
  SaveAtlas(*font->atlas().texture(), desktoptest::PictureFile("glyph_atlas.png"));
}

TEST(SystemFont, ACodePointNoFontHasIsABoxLoggedOnce) {
  auto font = desktop::SystemFont::Open(desktop::FindGameFont());
  ASSERT_NE(font, nullptr);
  LogCapture log;
  const char32_t unassigned = 0x10FFFD;  // private use: no shipped font draws it
  const GlyphMetrics g = font->Glyph(unassigned, 24, FontStyle::Normal);
  // Asks for the same code point in another style, so the single log line expected below shows
  // that the report is per code point, not per style.
  font->Glyph(unassigned, 24, FontStyle::Bold);
  ASSERT_GT(g.width, 0);
  // Rows are packed with no padding, so pixel (x, y) is at y * width + x and index 0 is a corner.
  std::vector<std::uint8_t> coverage(static_cast<size_t>(g.width * g.height));
  font->Rasterize(unassigned, 24, FontStyle::Normal, coverage);
  EXPECT_EQ(coverage[0], 255);                                                          // the box's corner
  EXPECT_EQ(coverage[static_cast<size_t>((g.height / 2) * g.width + g.width / 2)], 0);  // hollow
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("U+10FFFD") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(font->missing().count(unassigned), 1u);
}

}  // namespace
