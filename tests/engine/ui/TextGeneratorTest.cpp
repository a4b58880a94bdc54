#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

namespace {

using namespace engine;

// The test font at size 20: advance 10, glyphs 8 x 16 one pixel right of the
// pen, ascent 16, line height 24.
TextGenerationSettings Settings(std::shared_ptr<Font> font, Vector2 extents = {200, 100}) {
  TextGenerationSettings s;
  s.font = std::move(font);
  s.fontSize = 20;
  s.generationExtents = extents;
  s.pivot = {0, 0};
  return s;
}

std::string Visible(const TextGenerator& g, std::string_view text) {
  std::string out;
  for (const TextCharacter& c : g.characters()) out += text.substr(c.sourceIndex, c.sourceLength);
  return out;
}

char ColorCode(Color c) {
  if (c == Color::white()) return 'w';
  if (c == Color::red()) return 'r';
  if (c == Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}) return 'g';
  if (c == Color{0x28 / 255.0f, 0xD1 / 255.0f, 0x21 / 255.0f, 1}) return 'x';
  if (c == Color{1, 0, 0, 0x80 / 255.0f}) return 'h';
  return '?';
}

char StyleCode(FontStyle s) {
  switch (s) {
    case FontStyle::Normal: return 'n';
    case FontStyle::Bold: return 'b';
    case FontStyle::Italic: return 'i';
    default: return 'B';
  }
}

TEST(TextGenerator, RichTextTable) {
  struct Case {
    const char* text;
    bool rich;
    const char* visible;  // the counted characters' own bytes
    std::string colors;   // w white, r red, g grey, x #28D121, h half-clear red
    std::string styles;   // n normal, b bold, i italic, B both
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {"a\r\nb", true, "a\r\nb", "www", "nnn", {20, 20, 20}},
      {"a\nb", true, "ab", "ww", "nn", {20, 20}},
      {"<b>ab</b>", true, "ab", "ww", "bb", {20, 20}},
      {"<foo>x", true, "<foo>x", "wwwwww", "nnnnnn", {20, 20, 20, 20, 20, 20}},
      {"<color=red>a</color>b", true, "ab", "rw", "nn", {20, 20}},
      {"<color=#28D121>+5</color>", true, "+5", "xx", "nn", {20, 20}},
      {"<color=#FF000080>a</color>", true, "a", "h", "n", {20}},
      {"<size=30>a<color=grey>b</color></size>c", true, "abc", "wgw", "nnn", {30, 30, 20}},
      {"<color=white>a<color=red>b</color>c</color>", true, "abc", "wrw", "nnn", {20, 20, 20}},
      {"<i>a<b>b</b></i>", true, "ab", "ww", "iB", {20, 20}},
      {"a b\u00A0c", true, "a b\u00A0c", "wwwww", "nnnnn", {20, 20, 20, 20, 20}},
      // Unclosed, stray, crossed and malformed tags are text; a closing tag
      // closes the nearest open tag of its kind.
      {"<<b>x</b>", true, "<x", "ww", "nb", {20, 20}},
      {"<b>a", true, "<b>a", "wwww", "nnnn", {20, 20, 20, 20}},
      {"a</b>", true, "a</b>", "wwwww", "nnnnn", {20, 20, 20, 20, 20}},
      {"<color=red>a<b>b</color>", true, "a<b>b", "rrrrr", "nnnnn", {20, 20, 20, 20, 20}},
      {"<b><i>x</b></i>", true, "<i>x</i>", "wwwwwwww", "bbbbnnnn", {20, 20, 20, 20, 20, 20, 20, 20}},
      {"<size=0>a</size>", true, "<size=0>a</size>", "wwwwwwwwwwwwwwww", "nnnnnnnnnnnnnnnn", std::vector<int>(16, 20)},
      {"<color=#12345>a</color>", true, "<color=#12345>a</color>", std::string(23, 'w'), std::string(23, 'n'),
       std::vector<int>(23, 20)},
      {"<color=pink>a</color>", true, "<color=pink>a</color>", std::string(21, 'w'), std::string(21, 'n'),
       std::vector<int>(21, 20)},
      // Rich text off: tags are characters like any other.
      {"<b>a</b>", false, "<b>a</b>", "wwwwwwww", "nnnnnnnn", std::vector<int>(8, 20)},
  };
  auto font = std::make_shared<FixedTestFont>();
  for (const Case& c : cases) {
    TextGenerator g;
    TextGenerationSettings s = Settings(font);
    s.richText = c.rich;
    ASSERT_TRUE(g.Populate(c.text, s)) << c.text;
    EXPECT_EQ(Visible(g, c.text), c.visible) << c.text;
    EXPECT_EQ(g.verts().size(), 4 * c.colors.size()) << c.text;
    std::string colors, styles;
    std::vector<int> sizes;
    for (size_t k = 0; k < g.characters().size(); ++k) {
      const TextCharacter& ch = g.characters()[k];
      colors += ColorCode(ch.color);
      styles += StyleCode(ch.style);
      sizes.push_back(ch.size);
      for (size_t v = 4 * k; v < 4 * k + 4; ++v) EXPECT_EQ(ColorCode(g.verts()[v].color), colors.back()) << c.text;
    }
    EXPECT_EQ(colors, c.colors) << c.text;
    EXPECT_EQ(styles, c.styles) << c.text;
    EXPECT_EQ(sizes, c.sizes) << c.text;
  }
}

TEST(TextGenerator, CharactersMapBackToTheirSourceBytes) {
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  const std::string text = "<color=red>[12]</color>\r\n\u00E9\n\u20AC";
  ASSERT_TRUE(g.Populate(text, Settings(font)));
  std::vector<int> index, length;
  std::vector<char32_t> cps;
  for (const TextCharacter& c : g.characters()) {
    index.push_back(c.sourceIndex);
    length.push_back(c.sourceLength);
    cps.push_back(c.codePoint);
  }
  EXPECT_EQ(index, (std::vector<int>{11, 12, 13, 14, 23, 25, 28}));
  EXPECT_EQ(length, (std::vector<int>{1, 1, 1, 1, 2, 2, 3}));
  EXPECT_EQ(cps, (std::vector<char32_t>{U'[', U'1', U'2', U']', U'\r', 0xE9, 0x20AC}));
  EXPECT_EQ(g.CharacterAt(12), 1);
  EXPECT_EQ(g.CharacterAt(28), 6);
  EXPECT_EQ(g.CharacterAt(0), -1);   // inside a tag
  EXPECT_EQ(g.CharacterAt(27), -1);  // a lone "\n"
  EXPECT_EQ(g.CharacterAt(26), -1);  // the second byte of a character
}

// The inline-icon text's own count: every "<" with at least one character and
// a ">" after it removed up to that ">", "\r\n" made one character, lone "\n" dropped.
std::string InlineIconCount(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '<' && i + 2 < text.size() ? text.find('>', i + 2) : std::string_view::npos;
    if (close != std::string_view::npos) {
      i = close;
    } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '\r';
      ++i;
    } else if (text[i] != '\n') {
      out += text[i];
    }
  }
  return out;
}

// The inline-icon text finds character k's quad at vertices 4k ... 4k + 3,
// counting the text with its tags removed, "\r\n" as one character and lone
// "\n" as none. Well-formed texts must count the same here.
TEST(TextGenerator, QuadsMatchTheInlineIconCount) {
  const char* texts[] = {
      "a\r\nb",
      "<color=red>[1]</color>\n b",
      "<b><size=30>x</size></b>\r\n\r\n\u00A0\n\n",
      "\u00E9<color=#28D121>\u20AC</color> <i>XX</i>\u00A0\u00A0\u00A0Max\u00A0HP",
  };
  auto font = std::make_shared<FixedTestFont>();
  for (const char* text : texts) {
    const std::string counted = InlineIconCount(text);
    std::vector<char32_t> want, got;
    bool invalid = false;
    for (size_t pos = 0; pos < counted.size();) want.push_back(DecodeUtf8(counted, pos, invalid));
    TextGenerator g;
    TextGenerationSettings s = Settings(font, {60, 100});
    s.wrap = true;
    ASSERT_TRUE(g.Populate(text, s));
    for (const TextCharacter& c : g.characters()) got.push_back(c.codePoint);
    EXPECT_EQ(got, want) << text;
    EXPECT_EQ(g.verts().size(), 4 * want.size()) << text;
  }
}

TEST(TextGenerator, IconPlaceholdersLieWhereTheirCharactersStand) {
  // "a[1]b[12]c" laid out as a, X, X, b, X, X, c: the second token's first X
  // is character 4, its quad 41 to 49 on a one-line text.
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  ASSERT_TRUE(g.Populate("aXXbXXc", Settings(font)));
  ASSERT_EQ(g.characterCount(), 7);
  EXPECT_FLOAT_EQ(g.verts()[16].position.x, 41);
  EXPECT_FLOAT_EQ(g.verts()[17].position.x, 49);
  EXPECT_FLOAT_EQ(g.verts()[16].position.y - g.verts()[19].position.y, 16);
}

TEST(TextGenerator, QuadsAreGlyphBoxesWithCornersInOrderAndSampleTheAtlas) {
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  ASSERT_TRUE(g.Populate("ab c", Settings(font, {100, 50})));
  ASSERT_EQ(g.verts().size(), 16u);
  // Upper left of a 100 x 50 rect with its pivot at the lower left: the top at
  // y = 50, the baseline 16 below it.
  const float want[4][4] = {{1, 9, 50, 34}, {11, 19, 50, 34}, {20, 20, 34, 34}, {31, 39, 50, 34}};
  const auto& tex = *font->atlas().texture();
  for (int k = 0; k < 4; ++k) {
    const UIVertex* q = &g.verts()[static_cast<size_t>(4 * k)];
    EXPECT_EQ(q[0].position, (Vector3{want[k][0], want[k][2], 0})) << "top-left of " << k;
    EXPECT_EQ(q[1].position, (Vector3{want[k][1], want[k][2], 0})) << "top-right of " << k;
    EXPECT_EQ(q[2].position, (Vector3{want[k][1], want[k][3], 0})) << "bottom-right of " << k;
    EXPECT_EQ(q[3].position, (Vector3{want[k][0], want[k][3], 0})) << "bottom-left of " << k;
    if (k == 2) continue;  // the space is empty
    // The quad's uv rect covers exactly the glyph's bitmap in the atlas.
    const int x0 = static_cast<int>(q[3].uv0.x * tex.width() + 0.5f);
    const int y0 = static_cast<int>(q[3].uv0.y * tex.height() + 0.5f);
    EXPECT_FLOAT_EQ((q[1].uv0.x - q[0].uv0.x) * tex.width(), 8.0f);
    EXPECT_FLOAT_EQ((q[0].uv0.y - q[3].uv0.y) * tex.height(), 16.0f);
    const char32_t cp = k == 3 ? U'c' : U'a' + k;
    std::vector<std::uint8_t> coverage(8 * 16);
    font->Rasterize(cp, 20, FontStyle::Normal, coverage);
    int mismatches = 0;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col)
        mismatches += tex.GetPixel(x0 + col, y0 + row).a != coverage[static_cast<size_t>((15 - row) * 8 + col)];
    EXPECT_EQ(mismatches, 0) << "glyph " << k;
  }
  EXPECT_FLOAT_EQ(g.preferredWidth(), 40);
  EXPECT_FLOAT_EQ(g.preferredHeight(), 24);
}

TEST(TextGenerator, NineAnchorsPlaceTheLinesInTheRect) {
  // Two lines, 20 and 40 pixels wide, 48 tall, in a 100 x 60 rect centred on
  // its pivot: x from -50 to 50, y from -30 to 30.
  struct Case {
    TextAnchor anchor;
    float line1Left, line2Left, top;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, -49, -49, 30},   {TextAnchor::UpperCenter, -9, -19, 30},
      {TextAnchor::UpperRight, 31, 11, 30},    {TextAnchor::MiddleLeft, -49, -49, 24},
      {TextAnchor::MiddleCenter, -9, -19, 24}, {TextAnchor::MiddleRight, 31, 11, 24},
      {TextAnchor::LowerLeft, -49, -49, 18},   {TextAnchor::LowerCenter, -9, -19, 18},
      {TextAnchor::LowerRight, 31, 11, 18},
  };
  auto font = std::make_shared<FixedTestFont>();
  for (const Case& c : cases) {
    TextGenerator g;
    TextGenerationSettings s = Settings(font, {100, 60});
    s.pivot = {0.5f, 0.5f};
    s.textAnchor = c.anchor;
    ASSERT_TRUE(g.Populate("ab\nabcd", s));
    ASSERT_EQ(g.verts().size(), 24u);
    const int anchor = static_cast<int>(c.anchor);
    EXPECT_EQ(g.verts()[0].position, (Vector3{c.line1Left, c.top, 0})) << "anchor " << anchor;
    EXPECT_EQ(g.verts()[8].position, (Vector3{c.line2Left, c.top - 24, 0})) << "anchor " << anchor;
    EXPECT_EQ(g.lineCount(), 2);
  }
}

TEST(TextGenerator, WrapsAtSpacesOnly) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    const char* lines;  // the line of each counted character
  };
  const Case cases[] = {
      {"aa bb cc", 55, true, "00000011"},           {"aa bb cc", 55, false, "00000000"},
      {"aa\u00A0bb\u00A0cc", 55, true, "00000000"},  // never at a no-break space
      {"abcdefgh", 30, true, "00000000"},            // a long word runs over
      {"aa bb cc", 25, true, "00011122"},           {"aa  bb", 25, true, "000011"},
      {"a\r\nbb cc", 45, true, "0011122"},          {"aa bb\ncc", 25, true, "0001122"},
  };
  auto font = std::make_shared<FixedTestFont>();
  for (const Case& c : cases) {
    TextGenerator g;
    TextGenerationSettings s = Settings(font, {c.width, 100});
    s.wrap = c.wrap;
    ASSERT_TRUE(g.Populate(c.text, s));
    std::string lines;
    for (const TextCharacter& ch : g.characters()) lines += static_cast<char>('0' + ch.line);
    EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    EXPECT_FLOAT_EQ(g.preferredHeight(), 24.0f * static_cast<float>(lines.back() - '0' + 1)) << c.text;
  }
}

TEST(TextGenerator, WrappedLineStartsAtTheLeftAndCentresWithoutItsBreakingSpace) {
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  TextGenerationSettings s = Settings(font, {55, 100});
  s.wrap = true;
  s.textAnchor = TextAnchor::UpperCenter;
  ASSERT_TRUE(g.Populate("aa bb cc", s));
  // "aa bb" is 50 wide, centred in 55: pen at 2.5, snapped to 3; "cc" at 17.5 -> 18.
  EXPECT_FLOAT_EQ(g.verts()[0].position.x, 4);
  EXPECT_FLOAT_EQ(g.verts()[24].position.x, 19);
  EXPECT_FLOAT_EQ(g.verts()[24].position.y, 100 - 24);
  EXPECT_FLOAT_EQ(g.preferredWidth(), 80);  // unwrapped
}

TEST(TextGenerator, PreferredSizeFollowsTagsAndStyles) {
  struct Case {
    const char* text;
    FontStyle style;
    float width, height;
  };
  const Case cases[] = {
      {"ab\nabcd", FontStyle::Normal, 40, 48}, {"<b>ab</b>", FontStyle::Normal, 22, 24},
      {"ab", FontStyle::Bold, 22, 24},         {"<size=40>a</size>b", FontStyle::Normal, 30, 48},
      {"a\n", FontStyle::Normal, 10, 48},      {"", FontStyle::Normal, 0, 0},
  };
  auto font = std::make_shared<FixedTestFont>();
  for (const Case& c : cases) {
    TextGenerator g;
    TextGenerationSettings s = Settings(font);
    s.fontStyle = c.style;
    ASSERT_TRUE(g.Populate(c.text, s));
    EXPECT_FLOAT_EQ(g.preferredWidth(), c.width) << c.text;
    EXPECT_FLOAT_EQ(g.preferredHeight(), c.height) << c.text;
  }
}

TEST(TextGenerator, ScaleFactorLaysOutInPixels) {
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  TextGenerationSettings s = Settings(font, {100, 50});
  s.scaleFactor = 2;
  ASSERT_TRUE(g.Populate("a", s));
  // Rasterised at 40 pixels: an 18 x 32 glyph at the top of a 200 x 100 pixel rect.
  EXPECT_EQ(g.verts()[0].position, (Vector3{1, 100, 0}));
  EXPECT_EQ(g.verts()[2].position, (Vector3{19, 68, 0}));
  EXPECT_FLOAT_EQ(g.preferredWidth(), 20);
  EXPECT_FLOAT_EQ(g.preferredHeight(), 48);
  EXPECT_EQ(g.characters()[0].size, 20);
}

TEST(TextGenerator, InvalidUtf8IsReplacedAndLoggedOnce) {
  auto font = std::make_shared<FixedTestFont>();
  TextGenerator g;
  LogCapture log;
  const std::string text =
      "a\xFF"
      "b\xC0\x80"
      "c\xE2\x82";
  ASSERT_TRUE(g.Populate(text, Settings(font)));
  std::vector<char32_t> cps;
  for (const TextCharacter& c : g.characters()) cps.push_back(c.codePoint);
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD, U'c', 0xFFFD}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TextGenerator: invalid UTF-8 at byte 1"));
  // The same text again is the same result, with no further line.
  ASSERT_TRUE(g.Populate(text, Settings(font)));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TextGenerator, NoFontGivesNothing) {
  TextGenerator g;
  auto font = std::make_shared<FixedTestFont>();
  ASSERT_TRUE(g.Populate("abc", Settings(font)));
  EXPECT_FALSE(g.Populate("abc", Settings(nullptr)));
  EXPECT_TRUE(g.verts().empty());
  EXPECT_EQ(g.characterCount(), 0);
  EXPECT_FLOAT_EQ(g.preferredWidth(), 0);
}

}  // namespace
