/*
 * Checks text from component to drawn vertices: each canvas test sets up a Text under a canvas,
 * runs Canvas::UpdateCanvases and reads back the batches, vertices or rectangles it left. Setters
 * are followed by another update before anything is read, because layout and mesh both catch up
 * there. The screen resolution, the default font and the registered fonts are reached through
 * static calls, so they belong to no single canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using uitest::Element;
using uitest::OverlayCanvas;
using uitest::Root;

// Centred on the canvas root; alignment and wrapping keep their defaults, which the position
// checks below depend on.
Text* Label(Canvas* canvas, const char* says, Vector2 size, std::shared_ptr<Font> font) {
  auto* text = Element("Label", Root(canvas), size)->gameObject()->AddComponent<Text>();
  text->SetFont(std::move(font));
  text->SetFontSize(20);
  text->SetText(says);
  return text;
}

// The test font at size 20: 10-pixel advances, 8 x 16 glyph blocks one
// pixel right of the pen, the first baseline 16 below the top.
TEST(TextMesh, ATextInACanvasYieldsItsGlyphQuadsInTheBatch) {
  auto font = std::make_shared<FixedTestFont>();
  Canvas* canvas = OverlayCanvas();
  Text* text = Label(canvas, "ab <b>c</b>", {200, 40}, font);
  Canvas::UpdateCanvases();

  ASSERT_EQ(canvas->batches().size(), 1u);
  const UIDrawBatch& batch = canvas->batches()[0];
  EXPECT_EQ(batch.texture, font->atlas().texture().get());
  ASSERT_EQ(batch.vertexCount, 4 * 4);  // a, b, the space, c; no quads for the tags
  const auto& v = canvas->vertices();
  // Upper-left aligned in a 200 x 40 rectangle at the screen centre.
  EXPECT_FLOAT_EQ(v[0].position.x, 568 - 100 + 1);
  // The glyph top is the rectangle's top: half of the 40 height above the centre, 340. The ascent
  // of 16 then puts the baseline at 324.
  EXPECT_FLOAT_EQ(v[0].position.y, 320 + 20);
  EXPECT_FLOAT_EQ(v[2].position.x, 568 - 100 + 1 + 8);
  EXPECT_FLOAT_EQ(v[2].position.y, 320 + 20 - 16);
  EXPECT_FLOAT_EQ(v[4].position.x, 568 - 100 + 10 + 1);

  // A changed text changes the batch at the next update.
  text->SetText("a");
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->batches()[0].vertexCount, 4);
}

TEST(TextMesh, GlyphsAreSetAtTheScreensPixelDensity) {
  auto font = std::make_shared<FixedTestFont>();
  Canvas* canvas = OverlayCanvas(1136, 640);
  Label(canvas, "a", {200, 40}, font);
  struct Case {
    int width, height;
    // 1920 x 1080 is about 1.69 times the 1136 x 640 reference on either axis, so size 20 becomes
    // about 33.8 pixels and its ascent, four fifths of that, about 27. Half the reference gives
    // size 10 and ascent 8.
    float glyphHeight;  // screen pixels: the ascent of the font at 20 x scale
  } cases[] = {{1136, 640, 16}, {1920, 1080, 27}, {568, 320, 8}};
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height);
    Canvas::UpdateCanvases();
    ASSERT_EQ(canvas->vertices().size(), 4u) << c.width;
    // Vertices 0 and 3 are the top-left and bottom-left corners of the one quad, so their
    // difference is its height.
    EXPECT_NEAR(canvas->vertices()[0].position.y - canvas->vertices()[3].position.y, c.glyphHeight, 1e-3f) << c.width;
  }
}

TEST(TextMesh, PreferredSizesComeFromTheGeneratorAndAFitterUsesThem) {
  auto font = std::make_shared<FixedTestFont>();
  Canvas* canvas = OverlayCanvas();
  Text* text = Label(canvas, "abcd", {10, 10}, font);
  auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Canvas::UpdateCanvases();
  // The fitter replaces the 10 x 10 the label started with: four advances of 10, and one line of
  // 24.
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 40);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 24);
  text->SetText("abcd\nef");
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 48);

  // Without a font a text draws nothing and asks for no size; the default
  // font stands in for a text without its own.
  text->SetFont(nullptr);
  Canvas::UpdateCanvases();
  EXPECT_TRUE(canvas->vertices().empty());
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 0);
  Text::SetDefaultFont(font);
  Canvas::UpdateCanvases();
  // The six letters of "abcd\nef" give a quad each and the newline none. Only the default font
  // changed since the last update, so that alone must bring the mesh back.
  EXPECT_EQ(canvas->vertices().size(), 6u * 4u);
}

TEST(TextMesh, AChangedTextInALayoutLaysOutAgainOnlyWhenItsSizeChanges) {
  auto font = std::make_shared<FixedTestFont>();
  Canvas* canvas = OverlayCanvas();
  RectTransform* row = Element("Row", Root(canvas), {400, 40});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetChildControlWidth(true);
  // With expansion on, the row would share out its spare width and the value's width would no
  // longer be that of its text.
  layout->SetChildForceExpandWidth(false);
  auto* value = Element("Value", row->transform())->gameObject()->AddComponent<Text>();
  value->SetFont(font);
  value->SetFontSize(20);
  value->SetText("+12");
  auto* after = Element("After", row->transform(), {50, 40});
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(value->rectTransform()->rect().width, 30);
  // Taken while the value is 30 wide, the base for the shifts expected below.
  const float afterX = after->transform()->position().x;
  // Steps build on each other: laysOut compares a text with the one before it, so "+131" after
  // "+130" stays at 40 and needs no layout.
  struct Step {
    const char* text;
    bool laysOut;
    float width;
  } steps[] = {{"+13", false, 30}, {"+130", true, 40}, {"+131", false, 40}, {"+1", true, 20}};
  for (const Step& s : steps) {
    const int layouts = canvas->layoutCount();
    value->SetText(s.text);
    Canvas::UpdateCanvases();
    EXPECT_EQ(canvas->layoutCount(), layouts + (s.laysOut ? 1 : 0)) << s.text;
    EXPECT_FLOAT_EQ(value->rectTransform()->rect().width, s.width) << s.text;
    // The neighbour follows the value's right edge: 10 further right for "+130", 10 left of its
    // start for "+1".
    EXPECT_FLOAT_EQ(after->transform()->position().x, afterX + s.width - 30) << s.text;
    EXPECT_EQ(canvas->vertices().size(), 4u * std::string(s.text).size()) << s.text;
  }
}

TEST(TextMesh, ATemplateNamesARegisteredFont) {
  auto font = std::make_shared<FixedTestFont>("Rounded");
  // Registered before the template is parsed, so that the name "Rounded" in the JSON can be
  // resolved to this font.
  Text::RegisterFont(font);
  auto t = Template::FromJson(nlohmann::json::parse(R"({"name": "Label", "components": [{"type": "RectTransform"},
      {"type": "Text", "fields": {"font": "Rounded", "text": "hi"}}]})"),
                              "Templates/Label");
  ASSERT_TRUE(t && t->root());
  // Compares pointers: the component must hold the registered object itself, not an equal font.
  EXPECT_EQ(t->GetComponent<Text>()->font(), font);
}

}  // namespace
