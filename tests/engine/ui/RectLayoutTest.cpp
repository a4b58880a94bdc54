/*
 * Checks where interface elements end up: anchors, pivots and canvas scale first, then rows,
 * columns, grids and content fitters, and last the reading of these components from JSON
 * templates. Most tests build elements under an overlay canvas, change settings, call
 * Canvas::UpdateCanvases() to run the layout and then measure corners or rects. Group results must
 * be read after that update, whereas a RectTransform's own rect and anchored position are current
 * without it. The screen resolution is shared state that changes the canvas scale, so tests that
 * need a certain scale set it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using uitest::Element;
using uitest::OverlayCanvas;
using uitest::Root;

// Placements of a 300 x 400 panel (the stats panel's five, an inset that
// stretches over the canvas, a turned child), on both screens.
TEST(RectTransformPlacement, AnchorTableGivesRectsAndScreenCornersInPixels) {
  // The rect is in the element's own units with the pivot at the origin: a 300 x 400 panel with
  // pivot (1, 1) has its lower-left corner at (-300, -400). Screen corners add anchor and
  // position: the shop's upper-right corner is (1136 - 5, 640 - 85) = (1131, 555). At 1920 x 1080
  // the scale is 1.6875, so the same corner lies at (1920 - 5 x 1.6875, 1080 - 85 x 1.6875) =
  // (1911.5625, 936.5625).
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    float turn;
    Rect rect1136;
    Vector2 corners1136[4];  // lower-left, upper-left, upper-right, lower-right
    Vector2 corners1920[4];
  } cases[] = {
      {"shop: upper right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-5, -85},
       {300, 400},
       0,
       {-300, -400, 300, 400},
       {{831, 155}, {831, 555}, {1131, 555}, {1131, 155}},
       {{1405.3125f, 261.5625f}, {1405.3125f, 936.5625f}, {1911.5625f, 936.5625f}, {1911.5625f, 261.5625f}}},
      {"level-up boxes: centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {350, 0},
       {300, 400},
       0,
       {-150, -200, 300, 400},
       {{768, 120}, {768, 520}, {1068, 520}, {1068, 120}},
       {{1297.5f, 202.5f}, {1297.5f, 877.5f}, {1803.75f, 877.5f}, {1803.75f, 202.5f}}},
      {"level-up upgrades: right edge",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {-5, 0},
       {300, 400},
       0,
       {-300, -200, 300, 400},
       {{831, 120}, {831, 520}, {1131, 520}, {1131, 120}},
       {{1405.3125f, 202.5f}, {1405.3125f, 877.5f}, {1911.5625f, 877.5f}, {1911.5625f, 202.5f}}},
      {"pause: right edge",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {-100, 0},
       {300, 400},
       0,
       {-300, -200, 300, 400},
       {{736, 120}, {736, 520}, {1036, 520}, {1036, 120}},
       {{1245, 202.5f}, {1245, 877.5f}, {1751.25f, 877.5f}, {1751.25f, 202.5f}}},
      {"end of run: left edge",
       {0, 0.5f},
       {0, 0.5f},
       {0, 0.5f},
       {80, 0},
       {300, 400},
       0,
       {0, -200, 300, 400},
       {{80, 120}, {80, 520}, {380, 520}, {380, 120}},
       {{135, 202.5f}, {135, 877.5f}, {641.25f, 877.5f}, {641.25f, 202.5f}}},
      {"stretched inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       0,
       {-548, -310, 1096, 620},
       {{20, 10}, {20, 630}, {1116, 630}, {1116, 10}},
       {{33.75f, 16.875f}, {33.75f, 1063.125f}, {1886.25f, 1063.125f}, {1886.25f, 16.875f}}},
      {"turned a quarter",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       90,
       {-100, -50, 200, 100},
       {{618, 220}, {518, 220}, {518, 420}, {618, 420}},
       {{1044.375f, 371.25f}, {875.625f, 371.25f}, {875.625f, 708.75f}, {1044.375f, 708.75f}}},
  };
  // One canvas serves all cases, and each case sets the resolution again before it measures.
  Canvas* canvas = OverlayCanvas(1136, 640);
  for (const Case& c : cases) {
    RectTransform* panel = Element(c.name, Root(canvas));
    panel->SetAnchors(c.anchorMin, c.anchorMax);
    panel->SetPivot(c.pivot);
    panel->SetAnchoredPosition(c.position);
    panel->SetSizeDelta(c.sizeDelta);
    panel->transform()->SetLocalEulerZ(c.turn);
    // The panel is placed once and measured on both screens, which shows that a new resolution
    // alone moves it, without its values being set again.
    for (int screen = 0; screen < 2; ++screen) {
      Screen::SetResolution(screen == 0 ? 1136 : 1920, screen == 0 ? 640 : 1080);
      Canvas::UpdateCanvases();
      const std::string what = std::string(c.name) + (screen == 0 ? " at 1136 x 640" : " at 1920 x 1080");
      if (screen == 0) {
        Rect r = panel->rect();
        uitest::ExpectXY(r.position(), c.rect1136.position(), what + ": rect position");
        uitest::ExpectXY(r.size(), c.rect1136.size(), what + ": rect size");
      }
      // Corners run clockwise from the lower left of the unturned element. Turned a quarter, the
      // first corner goes from (-100, -50) to (50, -100) around the centre, which is (618, 220) on
      // the smaller screen.
      Vector2 corners[4];
      panel->GetScreenCorners(corners);
      for (int i = 0; i < 4; ++i)
        uitest::ExpectXY(corners[i], (screen == 0 ? c.corners1136 : c.corners1920)[i],
                         what + ": corner " + std::to_string(i));
      // Both screens keep the placement's own values.
      uitest::ExpectXY(panel->anchoredPosition(), c.position, what + ": anchored position");
      // Position and size delta are inputs of the layout; were the scale written back into them,
      // the placement would drift with each change of resolution.
      uitest::ExpectXY(panel->sizeDelta(), c.sizeDelta, what + ": size delta");
    }
    // The turned panel covers x 875.6 to 1044.4 and y 371.25 to 708.75. Unturned it would cover x
    // 791.25 to 1128.75 and y 455.6 to 624.4, so a test against the unturned box would give the
    // opposite answer for both points.
    if (c.turn != 0) {
      // Hits follow the turned corners (here at 1920 x 1080), not the bounds.
      EXPECT_TRUE(panel->ContainsScreenPoint({1006, 700}));
      EXPECT_FALSE(panel->ContainsScreenPoint({1100, 540}));  // inside the unturned bounds
    }
    GameObject* go = panel->gameObject();
    // Switched off so that one panel at a time is active on the canvas.
    go->SetActive(false);
  }
}

// The scale is the smaller of width / 1136 and height / 640, so the whole reference area stays
// visible and the longer side gains canvas units. At 2272 x 640 the ratios are 2 and 1: the scale
// is 1 and the canvas is 2272 units wide.
TEST(RectTransformPlacement, TheScalerFitsTheReferenceResolutionIntoTheScreen) {
  struct Case {
    int w, h;
    float scale;
  } cases[] = {{1136, 640, 1.0f}, {1920, 1080, 1.6875f}, {2272, 640, 1.0f}, {1136, 1280, 1.0f}, {568, 320, 0.5f}};
  Canvas* canvas = OverlayCanvas();
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h);
    Canvas::UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << " x " << c.h;
    // Canvas units times the scale must give back the screen's pixels on both axes, including the
    // axis that did not decide the scale.
    Rect r = canvas->GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(r.width * c.scale, static_cast<float>(c.w), 1e-3f);
    EXPECT_NEAR(r.height * c.scale, static_cast<float>(c.h), 1e-3f);
    // Screen and canvas points convert both ways; the canvas centre is the screen's.
    Vector2 p = canvas->ScreenToCanvasPoint({static_cast<float>(c.w), 0});
    // Canvas points are measured from the centre with y up, so the screen's lower-right corner
    // becomes (xMax, yMin).
    EXPECT_NEAR(p.x, r.xMax(), 1e-3f);
    EXPECT_NEAR(p.y, r.yMin(), 1e-3f);
    Vector2 back = canvas->CanvasToScreenPoint({10, -20});
    EXPECT_NEAR(back.x, static_cast<float>(c.w) / 2 + 10 * c.scale, 1e-3f);
    EXPECT_NEAR(back.y, static_cast<float>(c.h) / 2 - 20 * c.scale, 1e-3f);
  }
}

// Snapping is a setting of the canvas. It works in screen pixels, so a snapped point is usually
// not a whole number in canvas units.
TEST(RectTransformPlacement, PixelSnappingRoundsToWholeScreenPixelsOnlyWhenAsked) {
  Canvas* canvas = OverlayCanvas(1920, 1080);  // scale 1.6875: canvas units fall between pixels
  RectTransform* label = Element("Label", Root(canvas));
  label->SetAnchoredPosition({10, 10});
  Canvas::UpdateCanvases();
  const Vector2 point{0.3f, 0.2f};
  uitest::ExpectXY(canvas->PixelAdjustPoint(point, *label->transform()), point, "not pixel perfect");
  canvas->SetPixelPerfect(true);
  Vector2 snapped = canvas->PixelAdjustPoint(point, *label->transform());
  // The adjusted point is still local to the label; taking it to the screen is what shows whether
  // it lies on a whole pixel.
  Vector3 screen = label->transform()->TransformPoint({snapped.x, snapped.y, 0});
  EXPECT_FLOAT_EQ(screen.x, std::round(screen.x));
  EXPECT_FLOAT_EQ(screen.y, std::round(screen.y));
  // Rounding moves a point by at most half a screen pixel, which is 0.5 / 1.6875 or about 0.296
  // canvas units; the small extra allows for float error.
  EXPECT_LE(std::fabs(snapped.x - point.x), 0.5f / 1.6875f + 1e-4f);

  // A pixel-perfect canvas draws pictures on whole pixels, wherever they move.
  auto* icon = Element("Icon", Root(canvas), {10.1f, 10.1f})->gameObject()->AddComponent<Image>();
  for (float x : {0.3f, 7.7f}) {
    icon->rectTransform()->SetAnchoredPosition({x, 0.45f});
    Canvas::UpdateCanvases();
    // The icon's single quad is all that is drawn. The assertion also protects the reads of
    // vertices() below.
    ASSERT_EQ(canvas->vertices().size(), 4u);
    for (const UIVertex& v : canvas->vertices()) {
      EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x)) << x;
      EXPECT_FLOAT_EQ(v.position.y, std::round(v.position.y)) << x;
    }
  }
  canvas->SetPixelPerfect(false);
  Canvas::UpdateCanvases();
  // With snapping off, the icon's left edge lies near 960 + (7.7 - 5.05) x 1.6875 = 964.47,
  // between two pixels.
  EXPECT_NE(canvas->vertices()[0].position.x, std::round(canvas->vertices()[0].position.x));
}

// The Transform and the anchored position are one value seen two ways: a
// tween on either moves the element; a parent's resize keeps the values.
TEST(RectTransformPlacement, AnchoredPositionFollowsTheTransformAndSurvivesAParentResize) {
  Canvas* canvas = OverlayCanvas();
  RectTransform* parent = Element("Parent", Root(canvas), {400, 200});
  RectTransform* child = Element("Child", parent->transform(), {50, 20});
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-10, -5});
  Canvas::UpdateCanvases();
  // The parent's upper-right corner is (200, 100) from its centre, and the offset (-10, -5) from
  // there gives (190, 95).
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 190.0f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 95.0f);

  child->SetAnchoredPosition({-20, -5});  // moves the Transform at once
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 180.0f);
  child->transform()->SetLocalPosition({150, 60, 0});  // as a position tween does
  // The anchored position is worked back from the Transform: (150, 60) less the corner (200, 100)
  // is (-50, -40).
  uitest::ExpectXY(child->anchoredPosition(), {-50, -40}, "after a move of the Transform");

  // The corner moves to (300, 150). The anchored position must stay as it was, and the local
  // position becomes (250, 110) instead.
  parent->SetSizeDelta({600, 300});
  // Reads are current before any canvas update.
  uitest::ExpectXY(child->anchoredPosition(), {-50, -40}, "anchored position after the resize");
  uitest::ExpectXY(child->sizeDelta(), {50, 20}, "size after the resize");
  uitest::ExpectXY(parent->rect().size(), {600, 300}, "parent's rect");
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 250.0f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 110.0f);

  // A stretched child reads its new size at once.
  RectTransform* fill = Element("Fill", parent->transform(), {-20, -20});
  fill->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the size delta is added to the parent's size: (100 - 20, 80 - 20) =
  // (80, 60).
  parent->SetSizeDelta({100, 80});
  uitest::ExpectXY(fill->rect().size(), {80, 60}, "stretched child");
}

// A size of zero is refused with a log line. The screen keeps its last resolution, so neither the
// scale nor any element changes and no layout runs.
TEST(RectTransformPlacement, AScreenOfNoSizeKeepsTheLastLayout) {
  Canvas* canvas = OverlayCanvas(1920, 1080);
  RectTransform* panel = Element("Panel", Root(canvas), {300, 400});
  panel->SetAnchors({1, 1}, {1, 1});
  panel->SetPivot({1, 1});
  Canvas::UpdateCanvases();
  Rect before = panel->screenRect();
  // Comparing this count afterwards shows that the layout did not run at all, which equal rects
  // alone would not prove.
  const int layouts = canvas->layoutCount();
  LogCapture log;
  Screen::SetResolution(0, 0);  // a minimised window
  Canvas::UpdateCanvases();
  EXPECT_FALSE(log.Lines().empty());
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(panel->screenRect(), before);
  EXPECT_EQ(canvas->layoutCount(), layouts);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.6875f);
}

// A row or column with its cells in sibling order. The group is held by its base type, so tests
// configure both directions through the same setters. The pointers are plain and own nothing; they
// hold only while the scene objects live.
struct Row {
  GameObject* go;
  HorizontalOrVerticalLayoutGroup* group;
  std::vector<RectTransform*> children;
};

// Builds the container and its equally sized cells but runs no layout, so the caller can still
// change the group's settings before the first update.
Row MakeRow(Canvas* canvas, bool vertical, int count, Vector2 rowSize = {500, 100}, Vector2 childSize = {50, 40}) {
  RectTransform* row = Element("Row", Root(canvas), rowSize);
  Row r{row->gameObject(), nullptr, {}};
  if (vertical)
    r.group = r.go->AddComponent<VerticalLayoutGroup>();
  else
    r.group = r.go->AddComponent<HorizontalLayoutGroup>();
  for (int i = 0; i < count; ++i) r.children.push_back(Element("Cell", row->transform(), childSize));
  return r;
}

// The x of a child's left edge inside its row, from the row's left edge.
float LeftInRow(RectTransform* child, RectTransform* row) {
  Vector3 c[4], p[4];
  child->GetWorldCorners(c);
  row->GetWorldCorners(p);
  return c[0].x - p[0].x;
}
// World y points up, so the distance down from the top is the column's upper-left corner minus the
// child's. Like LeftInRow, it measures in world units, which match canvas units here because these
// tests run at scale 1.
float TopInColumn(RectTransform* child, RectTransform* column) {
  Vector3 c[4], p[4];
  child->GetWorldCorners(c);
  column->GetWorldCorners(p);
  return p[1].y - c[1].y;
}

// Padding shifts the whole row, not just its first cell.
TEST(LayoutGroups, AWiderLeftPaddingMovesTheFirstChildByExactlyThat) {
  Canvas* canvas = OverlayCanvas();
  Row row = MakeRow(canvas, false, 3);
  // Control and expansion are both off, so the cells keep their width of 50 and stay packed to the
  // left: the second starts at 10 + 50 + 8 = 68.
  row.group->SetChildControlWidth(false);
  row.group->SetChildForceExpandWidth(false);
  row.group->SetSpacing(8);
  row.group->SetPadding({10, 0, 0, 0});
  Canvas::UpdateCanvases();
  RectTransform* rowRect = row.go->GetComponent<RectTransform>();
  float before[3];
  for (int i = 0; i < 3; ++i) before[i] = LeftInRow(row.children[static_cast<std::size_t>(i)], rowRect);
  EXPECT_FLOAT_EQ(before[0], 10.0f);
  EXPECT_FLOAT_EQ(before[1], 68.0f);

  // A copy is edited and handed back through the setter, which is how the group learns that it
  // must lay out again.
  RectOffset wider = row.group->padding();
  wider.left += 37;  // what the cut-out fix does
  row.group->SetPadding(wider);
  Canvas::UpdateCanvases();
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(LeftInRow(row.children[static_cast<std::size_t>(i)], rowRect), before[i] + 37.0f) << i;
}

// Widths in a 500-wide row of three children asking 50, 100 and 150, with
// 10 padding each side and 5 spacing.
TEST(LayoutGroups, RowsShareTheirWidthByTheChildSizeSettings) {
  // Padding and spacing leave 500 - 20 - 10 = 470 for the children. They ask for 300 together, so
  // 170 is left over, and the cases differ in who gets it. Centring puts 85 on each side, so the
  // first child starts at 10 + 85 = 95. A flexible third child grows to 150 + 170 = 320. Forced
  // expansion adds 56.667 to each child, so the second starts at 10 + 106.667 + 5 = 121.667.
  struct Case {
    const char* name;
    bool control, expand;
    float flexible[3];
    TextAnchor alignment;
    float left[3], width[3];
  } cases[] = {
      {"preferred sizes, no expansion", true, false, {0, 0, 0}, TextAnchor::UpperLeft, {10, 65, 170}, {50, 100, 150}},
      {"centred", true, false, {0, 0, 0}, TextAnchor::MiddleCenter, {95, 150, 255}, {50, 100, 150}},
      {"flexible third child takes the rest",
       true,
       false,
       {0, 0, 1},
       TextAnchor::UpperLeft,
       {10, 65, 170},
       {50, 100, 320}},
      {"forced expansion shares the rest evenly",
       true,
       true,
       {0, 0, 0},
       TextAnchor::UpperLeft,
       {10, 121.667f, 283.333f},
       {106.667f, 156.667f, 206.667f}},
      // Checked below: each 40-wide child centred in its expanded cell.
      {"sizes left alone, cells expanded and centred", false, true, {0, 0, 0}, TextAnchor::UpperCenter, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty scene, so the pointers of the previous case must not be used
    // past this point.
    ResetForTests();
    Canvas* canvas = OverlayCanvas();
    Row row = MakeRow(canvas, false, 3, {500, 100}, {40, 40});
    row.group->SetPadding({10, 10, 0, 0});
    row.group->SetSpacing(5);
    row.group->SetChildControlWidth(c.control);
    row.group->SetChildForceExpandWidth(c.expand);
    row.group->SetChildAlignment(c.alignment);
    const float wants[3] = {50, 100, 150};
    // The cells are 40 wide, different from every preferred width, so a group that failed to apply
    // the preferences would be noticed.
    for (int i = 0; i < 3; ++i) {
      auto* e = row.children[static_cast<std::size_t>(i)]->gameObject()->AddComponent<LayoutElement>();
      e->SetPreferredWidth(wants[i]);
      e->SetFlexibleWidth(c.flexible[i]);
    }
    Canvas::UpdateCanvases();
    RectTransform* rowRect = row.go->GetComponent<RectTransform>();
    // Without width control the preferred widths play no part: each child stays 40 wide.
    if (!c.control) {
      // Cells of (500 - 20 - 10) / 3 wide.
      const float cell = 470.0f / 3.0f;
      // A cell is 156.667 wide, so the first child sits (156.667 - 40) / 2 = 58.333 into it, at
      // 68.333 from the row's edge.
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(LeftInRow(row.children[static_cast<std::size_t>(i)], rowRect),
                    10 + (cell + 5) * static_cast<float>(i) + (cell - 40) / 2, 1e-3f)
            << c.name << " " << i;
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      RectTransform* child = row.children[static_cast<std::size_t>(i)];
      EXPECT_NEAR(LeftInRow(child, rowRect), c.left[i], 1e-3f) << c.name << " " << i;
      EXPECT_NEAR(child->rect().width, c.width[i], 1e-3f) << c.name << " " << i;
    }
  }
}

// The fitter takes the grid's height from the number of rows, and the rows are counted from the
// tiles that are active and do not ignore layout.
TEST(LayoutGroups, TwentyEightTilesInTenColumnsMakeThreeRowsAndHiddenTilesTakeNoSpace) {
  Canvas* canvas = OverlayCanvas();
  RectTransform* grid = Element("Grid", Root(canvas), {600, 10});
  // With the pivot on the top edge, the grid grows downwards when the fitter changes its height.
  grid->SetPivot({0.5f, 1.0f});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(10);
  layout->SetCellSize({50, 60});
  layout->SetSpacing({4, 6});
  // The order is left, right, top, bottom.
  layout->SetPadding({2, 2, 3, 5});
  grid->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> tiles;
  for (int i = 0; i < 28; ++i) tiles.push_back(Element("Tile", grid->transform(), {10, 10}));
  Canvas::UpdateCanvases();
  // Top padding, three rows of 60, two gaps of 6 and bottom padding add up to 200, replacing the
  // height of 10 given above.
  EXPECT_FLOAT_EQ(grid->rect().height, 3 + 3 * 60 + 2 * 6 + 5);
  // Tile 20 opens the third row, two steps of 60 + 6 down; tile 9 ends the first row, nine steps
  // of 50 + 4 across.
  EXPECT_FLOAT_EQ(TopInColumn(tiles[20], grid), 3 + 2 * 66);
  EXPECT_FLOAT_EQ(LeftInRow(tiles[20], grid), 2);
  EXPECT_FLOAT_EQ(LeftInRow(tiles[9], grid), 2 + 9 * 54);
  // Cells set the size of their tiles: the 10 x 10 given at creation is overwritten.
  EXPECT_FLOAT_EQ(tiles[5]->rect().width, 50);
  EXPECT_FLOAT_EQ(tiles[5]->rect().height, 60);

  // Hide the first tile: the second takes its cell.
  tiles[0]->gameObject()->SetActive(false);
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(LeftInRow(tiles[1], grid), 2);
  EXPECT_FLOAT_EQ(TopInColumn(tiles[1], grid), 3);
  // Nineteen tiles left fit in two rows.
  for (int i = 1; i <= 8; ++i) tiles[static_cast<std::size_t>(i)]->gameObject()->SetActive(false);
  Canvas::UpdateCanvases();
  // Tiles 9 to 27 remain, so the height drops to 134.
  EXPECT_FLOAT_EQ(grid->rect().height, 3 + 2 * 60 + 6 + 5);
  // An element that ignores layout keeps its own place and size.
  tiles[27]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(tiles[27]->rect().width, 50);  // as last laid out; no longer a cell
  // Tiles 9 to 26 now fill the cells. Tile 26 is the eighteenth of them, so it stands in the
  // second row with seven columns before it.
  EXPECT_FLOAT_EQ(LeftInRow(tiles[26], grid), 2 + 7 * 54);
}

// Both the height of a hidden child and the gap beside it disappear: the third child moves from 2
// x (30 + 4) = 68 up to 34.
TEST(LayoutGroups, AHiddenChildOfAColumnTakesNoSpace) {
  Canvas* canvas = OverlayCanvas();
  Row column = MakeRow(canvas, true, 3, {100, 400}, {80, 30});
  column.group->SetChildControlHeight(false);
  column.group->SetChildForceExpandHeight(false);
  column.group->SetSpacing(4);
  Canvas::UpdateCanvases();
  RectTransform* rect = column.go->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(TopInColumn(column.children[2], rect), 68);
  column.children[1]->gameObject()->SetActive(false);
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(TopInColumn(column.children[2], rect), 34);
}

// A column sized to its content holds rows sized to theirs, themselves
// holding fixed tiles: one update sets every size, and updating again
// (with or without a change elsewhere) moves nothing.
TEST(LayoutGroups, NestedFittersAndGroupsSettleInOnePass) {
  // The column and rows start at 1 x 1, so each size measured below must have come from the
  // layout.
  Canvas* canvas = OverlayCanvas();
  RectTransform* column = Element("Column", Root(canvas), {1, 1});
  auto* columnLayout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  columnLayout->SetPadding({4, 4, 4, 4});
  columnLayout->SetSpacing(10);
  columnLayout->SetChildForceExpandWidth(false);
  columnLayout->SetChildForceExpandHeight(false);
  // The column has no parent group, so its own fitter decides both its width and its height.
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> rows;
  for (int r = 0; r < 2; ++r) {
    RectTransform* row = Element("Row", column->transform(), {1, 1});
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(2);
    rowLayout->SetChildForceExpandWidth(false);
    rowLayout->SetChildForceExpandHeight(false);
    // A fitter under a group that sizes it: the group wins.
    row->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The rows differ in both directions: three tiles of 30 x 20 in the first, four of 30 x 30 in
    // the second. The column must therefore take the widest row but add up the heights.
    for (int t = 0; t < 3 + r; ++t) {
      auto* e = Element("Tile", row->transform(), {1, 1})->gameObject()->AddComponent<LayoutElement>();
      e->SetPreferredWidth(30);
      e->SetPreferredHeight(20 + 10.0f * static_cast<float>(r));
    }
    rows.push_back(row);
  }
  Canvas::UpdateCanvases();
  // Rows: 3 x 30 + 2 x 2 = 94 and 4 x 30 + 3 x 2 = 126 wide; 20 and 30 high.
  EXPECT_FLOAT_EQ(rows[0]->rect().width, 94);
  // Had the column been sized before its rows, it would still reflect their starting width of 1
  // after this single update.
  EXPECT_FLOAT_EQ(rows[1]->rect().width, 126);
  EXPECT_FLOAT_EQ(column->rect().width, 126 + 8);
  EXPECT_FLOAT_EQ(column->rect().height, 20 + 30 + 10 + 8);
  // Top padding, the first row's height and the spacing put the second row at 34.
  EXPECT_FLOAT_EQ(TopInColumn(rows[1], column), 4 + 20 + 10);

  const int layouts = canvas->layoutCount();
  Vector3 placed = rows[1]->transform()->position();
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->layoutCount(), layouts);  // nothing left to settle
  columnLayout->SetSpacing(10);               // a change that changes nothing
  Canvas::UpdateCanvases();
  // Setting an equal value still asks for a layout, but just one: a count that rose further would
  // mean that groups and fitters keep triggering each other.
  EXPECT_EQ(canvas->layoutCount(), layouts + 1);
  EXPECT_FLOAT_EQ(column->rect().height, 68);
  // Compared exactly, without a tolerance, so that even a tiny drift from repeated layouts is
  // caught.
  EXPECT_EQ(rows[1]->transform()->position(), placed);
}

// A refused value costs one log line and keeps its default; the rest of the template still loads.
TEST(LayoutTemplates, FieldsAreReadAndBadValuesLoggedWithTheirDefaultKept) {
  const char* good = R"({"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                           "anchoredPosition": [-5, 0], "sizeDelta": [300, 400]}},
      {"type": "GridLayoutGroup", "fields": {"padding": [1, 2, 3, 4], "cellSize": [50, 60], "spacing": [4, 6],
                                             "constraint": "FixedColumnCount", "constraintCount": 10,
                                             "childAlignment": "MiddleCenter"}},
      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
      {"type": "LayoutElement", "fields": {"preferredWidth": 120, "flexibleHeight": 1, "ignoreLayout": true}}]})";
  auto t = Template::FromJson(nlohmann::json::parse(good), "Templates/Panel");
  // Stops the test here if nothing was loaded, since the lines below dereference the components.
  ASSERT_TRUE(t && t->root());
  auto* rect = t->GetComponent<RectTransform>();
  uitest::ExpectXY(rect->anchorMin(), {1, 0.5f}, "anchorMin");
  uitest::ExpectXY(rect->pivot(), {1, 0.5f}, "pivot");
  uitest::ExpectXY(rect->anchoredPosition(), {-5, 0}, "anchoredPosition");
  uitest::ExpectXY(rect->sizeDelta(), {300, 400}, "sizeDelta");
  auto* grid = t->GetComponent<GridLayoutGroup>();
  // Template arrays list padding in the order of RectOffset: left, right, top, bottom.
  EXPECT_EQ(grid->padding(), (RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount(), 10);
  EXPECT_EQ(grid->childAlignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(t->GetComponent<ContentSizeFitter>()->verticalFit(), ContentSizeFitter::FitMode::PreferredSize);
  EXPECT_FLOAT_EQ(t->GetComponent<LayoutElement>()->preferredWidth(), 120);
  EXPECT_TRUE(t->GetComponent<LayoutElement>()->ignoreLayout());

  auto column = Template::FromJson(nlohmann::json::parse(R"({"name": "Column", "components": [
      {"type": "RectTransform"},
      {"type": "VerticalLayoutGroup", "fields": {"padding": [8, 8, 6, 4], "spacing": 2, "childAlignment": "UpperCenter",
                                                 "childControlWidth": false, "childForceExpandHeight": false}}]})"),
                                   "Templates/Column");
  auto* vertical = column->GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(vertical->padding(), (RectOffset{8, 8, 6, 4}));
  EXPECT_FLOAT_EQ(vertical->spacing(), 2);
  EXPECT_EQ(vertical->childAlignment(), TextAnchor::UpperCenter);
  EXPECT_FALSE(vertical->childControlWidth());
  // Settings that the template leaves out stay on: width control was turned off but height control
  // was not, and for expansion it is the other way round.
  EXPECT_TRUE(vertical->childControlHeight());
  EXPECT_FALSE(vertical->childForceExpandHeight());
  EXPECT_TRUE(vertical->childForceExpandWidth());

  // One faulty field and the text its log line must contain. A known field is reported as
  // component and field, while for an unknown one the test asks just for the name that was
  // written.
  struct Bad {
    const char* component;
    const char* fields;
    const char* logged;
  } bad[] = {
      {"RectTransform", R"({"anchorMin": [1.5, 0]})", "RectTransform.anchorMin"},
      {"RectTransform", R"({"pivot": [0, -0.1]})", "RectTransform.pivot"},
      {"RectTransform", R"({"sizeDelta": [-10, 20]})", "RectTransform.sizeDelta"},
      {"RectTransform", R"({"anchorSpot": [0, 0]})", "anchorSpot"},
      {"GridLayoutGroup", R"({"cellSize": [-50, 60]})", "GridLayoutGroup.cellSize"},
      {"GridLayoutGroup", R"({"constraintCount": 0})", "GridLayoutGroup.constraintCount"},
      {"GridLayoutGroup", R"({"constraint": "Diagonal"})", "GridLayoutGroup.constraint"},
      {"HorizontalLayoutGroup", R"({"padding": [1, -2, 0, 0]})", "HorizontalLayoutGroup.padding"},
      {"LayoutElement", R"({"preferredWidth": -5})", "LayoutElement.preferredWidth"},
      {"ContentSizeFitter", R"({"horizontalFit": 7})", "ContentSizeFitter.horizontalFit"},
  };
  // The values cover the kinds of fault: out of range, negative, zero where at least one is
  // needed, an unknown name and a number where a name belongs. A negative sizeDelta is refused
  // here, with the anchors left at their default point, although the setter accepts one for a
  // stretched element.
  for (const Bad& b : bad) {
    std::string doc = std::string(R"({"name": "Faulty", "components": [{"type": ")") + b.component +
                      R"(", "fields": )" + b.fields + "}]}";
    // A new capture for each case, so the count below covers that one template.
    LogCapture log;
    auto faulty = Template::FromJson(nlohmann::json::parse(doc), "Templates/Faulty");
    ASSERT_TRUE(faulty && faulty->root()) << b.fields;
    // Exactly one line: the fault is neither passed over in silence nor reported twice.
    ASSERT_EQ(log.Lines().size(), 1u) << b.fields;
    // The template's path must appear too, so that a reader of the log can find the faulty data.
    EXPECT_NE(log.Lines()[0].text.find("Templates/Faulty"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(b.logged), std::string::npos) << log.Lines()[0].text;
  }
  // The defaults stay where a value was refused.
  LogCapture log;
  // Two faults in each component: refusing one value must not stop the other from being checked
  // and left at its own default.
  auto faulty = Template::FromJson(
      nlohmann::json::parse(
          R"({"name": "F", "components": [{"type": "RectTransform", "fields": {"anchorMin": [2, 2], "sizeDelta": [-1, -1]}},
                {"type": "GridLayoutGroup", "fields": {"cellSize": [-1, 5], "constraintCount": -3}}]})"),
      "Templates/F");
  uitest::ExpectXY(faulty->GetComponent<RectTransform>()->anchorMin(), {0.5f, 0.5f}, "default anchor");
  uitest::ExpectXY(faulty->GetComponent<RectTransform>()->sizeDelta(), {100, 100}, "default size");
  // The whole pair is refused: the valid 5 is dropped together with the -1, which leaves the
  // default of 100 x 100.
  uitest::ExpectXY(faulty->GetComponent<GridLayoutGroup>()->cellSize(), {100, 100}, "default cell");
  EXPECT_EQ(faulty->GetComponent<GridLayoutGroup>()->constraintCount(), 2);
}

}  // namespace
