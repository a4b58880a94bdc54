#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "interface/text/EmojiText.h"
#include "support/Fixtures.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;

// The test font at size 20: 10-pixel advances, 8 x 16 glyph blocks one pixel
// right of the pen, lines 24 apart. A 200 x 40 text at the centre of a
// 1136 x 640 screen has its first glyph's top-left corner at (469, 340).
constexpr float kLeft = 469, kTop = 340, kAdvance = 10, kLine = 24;
// The icon over an 8 x 16 "X": side 8 x 2 x 0.7, 0.3 of it right of the
// glyph, centred vertically.
constexpr float kSide = 11.2f, kInset = kSide * 0.3f, kRise = (kSide - 16) / 2;

struct Fixture : ::testing::Test {
  void SetUp() override { Resources::SetRoot(TestFixtureDir() + "/interface"); }

  EmojiText* Make(const char* says, Vector2 size = {200, 40}) {
    canvas = uitest::OverlayCanvas();
    auto* text = uitest::Element("Label", uitest::Root(canvas), size)->gameObject()->AddComponent<EmojiText>();
    text->SetFont(font);
    text->SetFontSize(20);
    text->SetText(says);
    Canvas::UpdateCanvases();
    return text;
  }
  // Top-left corners of the quads that carry an icon (a second channel set).
  std::vector<Vector2> IconCorners() const {
    std::vector<Vector2> corners;
    const auto& v = canvas->vertices();
    for (size_t i = 0; i + 3 < v.size(); i += 4)
      if (v[i].uv1.x != 0 || v[i].uv1.y != 0) corners.push_back({v[i].position.x, v[i].position.y});
    return corners;
  }

  std::shared_ptr<FixedTestFont> font = std::make_shared<FixedTestFont>();
  Canvas* canvas = nullptr;
};

TEST_F(Fixture, ATokenDrawsOneSquareIconWhereItsPlaceholdersStand) {
  EmojiText* text = Make("a[12]");
  const auto& v = canvas->vertices();
  ASSERT_EQ(v.size(), 8u);  // "a" and the icon; the second placeholder is not drawn
  const float x = kLeft + kAdvance + kInset, top = kTop + kRise;
  // top-left, top-right, bottom-right, bottom-left of an s-by-s square
  const Vector2 corners[4] = {{x, top}, {x + kSide, top}, {x + kSide, top - kSide}, {x, top - kSide}};
  // [12] lies at (0.5, 0.25), side 0.25: the atlas square inset by 1/64 of its side.
  const float e = 0.25f / 64;
  const Vector2 atlas[4] = {{0.5f + e, 0.5f - e}, {0.75f - e, 0.5f - e}, {0.75f - e, 0.25f + e}, {0.5f + e, 0.25f + e}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(v[4 + c].position.x, corners[c].x, 1e-3f) << c;
    EXPECT_NEAR(v[4 + c].position.y, corners[c].y, 1e-3f) << c;
    EXPECT_NEAR(v[4 + c].uv1.x, atlas[c].x, 1e-6f) << c;
    EXPECT_NEAR(v[4 + c].uv1.y, atlas[c].y, 1e-6f) << c;
    EXPECT_EQ(v[c].uv1.x, 0) << "a glyph quad keeps an empty second channel";
  }
  // The text is measured as "aXX".
  EXPECT_FLOAT_EQ(text->preferredWidth(), 3 * kAdvance);
  EXPECT_FLOAT_EQ(text->preferredHeight(), kLine);
}

TEST_F(Fixture, IconsLandOnTheCharacterTheirTokenBecame) {
  struct Case {
    const char* says;
    size_t quads;
    std::vector<Vector2> cells;  // (column, line) of each icon's first placeholder
  } cases[] = {
      {"a[1]b[12]c", 5, {{1, 0}, {4, 0}}},
      {"a\r\n[1]", 3, {{0, 1}}},  // the "\r\n" is one (empty) quad
      {"a\n[1]", 2, {{0, 1}}},    // a lone line feed is none
      {"<color=red>a</color>[1]", 2, {{1, 0}}},
      // A token that is not in the table keeps its two places, and the
      // icons after it stay on their own tokens.
      {"[7]x[1]", 4, {{3, 0}}},
  };
  EmojiText* text = Make("");
  for (const Case& c : cases) {
    text->SetText(c.says);
    Canvas::UpdateCanvases();
    EXPECT_EQ(canvas->vertices().size(), 4 * c.quads) << c.says;
    const auto icons = IconCorners();
    ASSERT_EQ(icons.size(), c.cells.size()) << c.says;
    for (size_t i = 0; i < icons.size(); ++i) {
      EXPECT_NEAR(icons[i].x, kLeft + c.cells[i].x * kAdvance + kInset, 1e-3f) << c.says << " icon " << i;
      EXPECT_NEAR(icons[i].y, kTop - c.cells[i].y * kLine + kRise, 1e-3f) << c.says << " icon " << i;
    }
  }
}

TEST_F(Fixture, WithoutRichTextThePlaceholdersAreDrawnAsText) {
  EmojiText* text = Make("a[1]");
  text->SetSupportRichText(false);
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->vertices().size(), 12u);  // a, X, X
  EXPECT_TRUE(IconCorners().empty());
  EXPECT_EQ(text->LayoutText(), "aXX");
}

TEST_F(Fixture, SpacesAreLaidOutAsNonBreakingSpaces) {
  EmojiText* text = Make("ab cd [1]", {25, 40});  // narrow and wrapping
  EXPECT_EQ(text->LayoutText(), "ab\u00A0cd\u00A0XX");
  EXPECT_EQ(text->text(), "ab cd [1]");  // the text itself keeps its markup
  const auto& v = canvas->vertices();
  ASSERT_EQ(v.size(), 7u * 4);      // a b nbsp c d nbsp icon
  for (size_t quad : {0, 1, 3, 4})  // the letters: the spaces' quads are empty
    EXPECT_FLOAT_EQ(v[4 * quad].position.y, kTop) << "quad " << quad;
  EXPECT_FLOAT_EQ(IconCorners().at(0).y, kTop + kRise);
}

TEST_F(Fixture, OnAPixelPerfectCanvasTheWholeMeshMovesOntoThePixelGridWithItsIcons) {
  EmojiText* text = Make("a[1]");
  canvas->SetPixelPerfect(true);
  text->rectTransform()->SetAnchoredPosition({0.4f, -0.3f});
  Canvas::UpdateCanvases();
  const auto& v = canvas->vertices();
  ASSERT_EQ(v.size(), 8u);
  EXPECT_FLOAT_EQ(v[0].position.x, kLeft);
  EXPECT_FLOAT_EQ(v[0].position.y, kTop);
  const auto icons = IconCorners();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_NEAR(icons[0].x, kLeft + kAdvance + kInset, 1e-3f);
}

TEST_F(Fixture, APageTemplateNamesTheIconTextByItsTypeWithTheTextsFields) {
  Text::RegisterFont(font);
  const auto page = Template::FromJson(nlohmann::json::parse(R"({"name": "Label", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
      {"type": "EmojiText", "fields": {"text": "a[1]", "font": "TestFont", "fontSize": 20}}]})"),
                                       "label");
  ASSERT_TRUE(page);
  canvas = uitest::OverlayCanvas();
  GameObject* label = Instantiate(page->root(), uitest::Root(canvas));
  auto* text = label->GetComponent<EmojiText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "a[1]");
  EXPECT_EQ(text->fontSize(), 20);
  Canvas::UpdateCanvases();
  EXPECT_EQ(IconCorners().size(), 1u);
}

TEST(EmojiTable, BadLinesAreSkippedWithTheirLineNumbers) {
  LogCapture log;
  const auto table = EmojiText::ParseEmojiTable(
      "name\tkey\tatlas\tx\ty\tsize\r\n"
      "one\t[1]\tA\t0.25\t0.5\t0.125\r\n"
      "\n"
      "short\t[2]\tA\t0\t0\n"
      "comma\t[3]\tA\t0,5\t0\t0.1\n"
      "high\t[4]\tA\t0\t1.5\t0.1\n"
      "again\t[1]\tA\t0\t0\t0.5\n"
      "extra\t[5]\tA\t0\t0\t1\tnote\n",
      "emoji");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_FLOAT_EQ(table.at("[1]").x, 0.25f);
  EXPECT_FLOAT_EQ(table.at("[1]").y, 0.5f);
  EXPECT_FLOAT_EQ(table.at("[1]").size, 0.125f);  // the first of a repeated key
  EXPECT_FLOAT_EQ(table.at("[5]").size, 1.0f);
  for (const char* line : {"emoji line 4", "emoji line 5", "emoji line 6", "emoji line 7"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
  EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(EmojiTable, TheShippedTableListsTheStatIcons) {
  const auto& table = EmojiText::EmojiTable();  // the data folder by default
  for (int i = 0; i <= 15; ++i) EXPECT_TRUE(table.contains("[" + std::to_string(i) + "]")) << i;
}

TEST_F(Fixture, WithoutATableTokensTakeTheirRoomAndDrawNoIcon) {
  Resources::SetRoot(TestFixtureDir() + "/interface/absent");
  LogCapture log;
  EmojiText* text = Make("a[1]");
  text->SetText("b[12]");  // the table is looked for once
  Canvas::UpdateCanvases();
  EXPECT_TRUE(IconCorners().empty());
  EXPECT_EQ(canvas->vertices().size(), 12u);
  int errors = 0;
  for (const auto& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

}  // namespace
