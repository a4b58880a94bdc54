/*
 * Builds small canvases in code, runs Canvas::UpdateCanvases and compares the vertices, batches,
 * raycast targets and counters that come out with numbers worked out by hand. Most scenes use an
 * overlay canvas of 1136 x 640, whose centre (568, 320) is the origin for elements placed without
 * an offset. A change to a component shows in these results after the next UpdateCanvases, so the
 * tests set up, update, read, and update again after each step. The hit tests go on to ask
 * Canvas::RaycastTopmost which graphic lies under a point. The last test reads components from
 * JSON templates and checks that bad values are logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;
using uitest::Element;
using uitest::OverlayCanvas;
using uitest::Root;

// Element makes the object with its rectangle and returns the RectTransform; the graphic goes onto
// the same object and is what the caller gets back. The rectangle stays reachable through
// rectTransform().
template <class G>
G* Picture(const char* name, Transform* parent, Vector2 size = {100, 100}) {
  return Element(name, parent, size)->gameObject()->AddComponent<G>();
}

// A text standing in for a generated one: one quad over the middle of its
// rectangle and a fixed preferred size, as a derived text may give.
class OneQuadText : public Text {
 public:
  // Halving each edge of a rectangle centred on its pivot gives a quad of half the width and
  // height. A 1 x 0.5 label runs from -0.5 to 0.5 across, so its quad runs from -0.25 to 0.25. The
  // drawn quad thus differs from the rectangle, which lets a test tell whether a result came from
  // the mesh or from the rectangle.
  void OnPopulateMesh(std::vector<UIVertex>& out) override {
    Rect r = rectTransform()->rect();
    AddQuad(out, r.xMin() / 2, r.yMin() / 2, r.xMax() / 2, r.yMax() / 2, color(), {0, 0}, {1, 1});
  }
  // Odd fixed sizes, so a layout that shows 42 x 17 can only have taken them from these overrides
  // and not from the element's own size or the text.
  float preferredWidth() const override { return 42.0f; }
  float preferredHeight() const override { return 17.0f; }
};

// Counts the times the canvas asks for its mesh.
class CountingGraphic : public Graphic {
 public:
  int builds = 0;
  void OnPopulateMesh(std::vector<UIVertex>& out) override {
    // Counts first, then lets the base class build the mesh, so the graphic still draws like a
    // plain one while it is being counted.
    ++builds;
    Graphic::OnPopulateMesh(out);
  }
};

// A 200 x 40 bar at the screen centre of a sprite in the middle of a 256 x 128 texture.
TEST(CanvasBatches, AFilledImageDrawsThePartItsFillNames) {
  // One row per fill setting. Both rectangles are x, y, width, height with y upwards, so the
  // unfilled bar is {468, 300, 200, 40}: 568 - 100 across and 320 - 20 up. A fill must cut the
  // quad and its uv by the same share from the same side, or the picture would be squeezed instead
  // of cropped.
  struct Case {
    const char* name;
    Image::Type type;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float fill;
    Rect quad;  // screen pixels
    Rect uv;
  } cases[] = {
      {"simple ignores the fill",
       Image::Type::Simple,
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Start,
       0.5f,
       {468, 300, 200, 40},
       {0.25f, 0, 0.5f, 0.5f}},
      {"half from the left: a half-width quad",
       Image::Type::Filled,
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Start,
       0.5f,
       {468, 300, 100, 40},
       {0.25f, 0, 0.25f, 0.5f}},
      {"half from the right",
       Image::Type::Filled,
       Image::FillMethod::Horizontal,
       Image::FillOrigin::End,
       0.5f,
       {568, 300, 100, 40},
       {0.5f, 0, 0.25f, 0.5f}},
      {"a quarter from the bottom",
       Image::Type::Filled,
       Image::FillMethod::Vertical,
       Image::FillOrigin::Start,
       0.25f,
       {468, 300, 200, 10},
       {0.25f, 0, 0.5f, 0.125f}},
      {"a quarter from the top",
       Image::Type::Filled,
       Image::FillMethod::Vertical,
       Image::FillOrigin::End,
       0.25f,
       {468, 330, 200, 10},
       {0.25f, 0.375f, 0.5f, 0.125f}},
  };
  auto texture = Texture::Create("Bars", 256, 128);
  // The sprite's pixels {64, 0, 128, 64} in a 256 x 128 texture give the uv rectangle {0.25, 0,
  // 0.5, 0.5}. For a quarter from the top the quad starts at 300 + 30 = 330 and the uv at 0.75 *
  // 0.5 = 0.375, each with a quarter of its full height.
  auto sprite = Sprite::Create("Bar", texture, {64, 0, 128, 64}, {64, 32});
  for (const Case& c : cases) {
    // Each case builds its own canvas, and the counts below expect one bar on it. The texture and
    // sprite are made once before the loop and shared by the cases.
    ResetForTests();
    Canvas* canvas = OverlayCanvas();
    auto* bar = Picture<Image>("Bar", Root(canvas), {200, 40});
    bar->SetSprite(sprite);
    bar->SetType(c.type);
    bar->SetFillMethod(c.method);
    bar->SetFillOrigin(c.origin);
    bar->SetFillAmount(c.fill);
    Canvas::UpdateCanvases();
    // ASSERT rather than EXPECT, because the lines below index four vertices and the first batch.
    ASSERT_EQ(canvas->vertices().size(), 4u) << c.name;
    ASSERT_EQ(canvas->batches().size(), 1u) << c.name;
    EXPECT_EQ(canvas->batches()[0].texture, texture.get());
    const auto& v = canvas->vertices();
    // Top-left, top-right, bottom-right, bottom-left.
    uitest::ExpectXY(v[0].position, {c.quad.xMin(), c.quad.yMax()}, c.name);
    uitest::ExpectXY(v[1].position, {c.quad.xMax(), c.quad.yMax()}, c.name);
    uitest::ExpectXY(v[2].position, {c.quad.xMax(), c.quad.yMin()}, c.name);
    uitest::ExpectXY(v[3].position, {c.quad.xMin(), c.quad.yMin()}, c.name);
    // Bottom-left and top-right are opposite corners, so these two vertices pin down the whole uv
    // rectangle.
    EXPECT_NEAR(v[3].uv0.x, c.uv.xMin(), 1e-5f) << c.name;
    EXPECT_NEAR(v[3].uv0.y, c.uv.yMin(), 1e-5f) << c.name;
    EXPECT_NEAR(v[1].uv0.x, c.uv.xMax(), 1e-5f) << c.name;
    EXPECT_NEAR(v[1].uv0.y, c.uv.yMax(), 1e-5f) << c.name;
  }
  // An empty fill draws nothing.
  ResetForTests();
  Canvas* canvas = OverlayCanvas();
  auto* bar = Picture<Image>("Bar", Root(canvas));
  bar->SetType(Image::Type::Filled);
  // With a fill of 0 the image must add no vertices at all, not a quad of no area.
  bar->SetFillAmount(0.0f);
  Canvas::UpdateCanvases();
  EXPECT_TRUE(canvas->vertices().empty());
}

// A vertex's alpha is the graphic's own alpha times that of each CanvasGroup above it. "Faded" has
// 0.5 of its own under groups of 0.5 and 0.4, which gives 0.1; "Plain" is under the outer group
// only and gets 0.4; "Outside" has no group and stays at 1.
TEST(CanvasBatches, CanvasGroupAlphasScaleVertexAlpha) {
  Canvas* canvas = OverlayCanvas();
  RectTransform* panel = Element("Panel", Root(canvas));
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.4f);
  Picture<Image>("Plain", panel->transform());
  RectTransform* inner = Element("Inner", panel->transform());
  inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* faded = Picture<Image>("Faded", inner->transform());
  faded->SetColor({1, 0, 0, 0.5f});
  Picture<Image>("Outside", Root(canvas));
  Canvas::UpdateCanvases();
  const auto& v = canvas->vertices();
  // Three images of four vertices each, in tree order: "Plain" starts at 0, "Faded" at 4 and
  // "Outside" at 8. The panels carry no graphic and add nothing.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_FLOAT_EQ(v[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(v[4].color.a, 0.5f * 0.4f * 0.5f);
  // Groups scale alpha only; the colour channels pass through unchanged.
  EXPECT_FLOAT_EQ(v[4].color.r, 1.0f);
  EXPECT_FLOAT_EQ(v[8].color.a, 1.0f);

  // Changing a group's alpha has to reach the vertices of graphics that were not touched
  // themselves, and at the price of a single rebuild.
  const int rebuilds = canvas->rebuildCount();
  outer->SetAlpha(1.0f);  // a fade step
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->rebuildCount(), rebuilds + 1);
  EXPECT_FLOAT_EQ(canvas->vertices()[0].color.a, 1.0f);
}

// Graphics are batched in draw order, and a batch ends when the texture or the clip changes.
// "First" and "Second" share texture A; "Third", "Row" and "Outlined" all use B, but only "Row" is
// clipped. "Third" and "Outlined" therefore stay apart although they match, since merging them
// would change what is drawn before the row.
TEST(CanvasBatches, GraphicsShareABatchUntilTheTextureOrClipChanges) {
  Canvas* canvas = OverlayCanvas();
  auto a = Texture::Create("A", 8, 8);
  auto b = Texture::Create("B", 8, 8);
  auto first = Picture<RawImage>("First", Root(canvas));
  first->SetTexture(a);
  Picture<RawImage>("Second", Root(canvas))->SetTexture(a);
  Picture<RawImage>("Third", Root(canvas))->SetTexture(b);
  RectTransform* list = Element("List", Root(canvas), {200, 100});
  list->gameObject()->AddComponent<RectClip>();
  // The row is 300 wide in a list of 200, so it reaches past the clip on both sides. The batch
  // carries the clip rectangle of the list, {568 - 100, 320 - 50, 200, 100}, not the bounds of the
  // row.
  auto* clipped = Picture<RawImage>("Row", list->transform(), {300, 50});
  clipped->SetTexture(b);
  auto* outlined = Picture<RawImage>("Outlined", Root(canvas), {20, 10});
  outlined->SetTexture(b);
  auto* outline = outlined->gameObject()->AddComponent<Outline>();
  outline->SetEffectDistance({2, -3});
  outline->SetEffectColor({0, 0, 1, 0.5f});
  Canvas::UpdateCanvases();

  const auto& batches = canvas->batches();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].texture, a.get());
  EXPECT_EQ(batches[0].vertexCount, 8);
  EXPECT_EQ(batches[1].texture, b.get());
  EXPECT_FALSE(batches[1].clipped);
  EXPECT_TRUE(batches[2].clipped);
  EXPECT_EQ(batches[2].clip, (Rect{468, 270, 200, 100}));
  EXPECT_FALSE(batches[3].clipped);
  // 4 copies x 4 vertices + 4 for the quad itself = 20. The copies come first in the buffer so
  // that the original is drawn over them, which puts it at index 16.
  EXPECT_EQ(batches[3].vertexCount, 20);  // four copies under the quad
  for (int i = 0; i < 4; ++i) EXPECT_EQ(batches[static_cast<std::size_t>(i)].order, i);
  // firstVertex counts from the start of the canvas's vertex list, so o[i] is vertex i of the
  // outlined batch.
  const UIVertex* o = &canvas->vertices()[static_cast<std::size_t>(batches[3].firstVertex)];
  // The 20 x 10 quad has its top-left at (568 - 10, 320 + 5) = (558, 325); the first copy is
  // shifted from there by the effect distance (2, -3).
  uitest::ExpectXY(o[0].position, {558 + 2, 325 - 3}, "first copy, moved");
  EXPECT_FLOAT_EQ(o[0].color.b, 1.0f);
  EXPECT_FLOAT_EQ(o[0].color.a, 0.5f);
  uitest::ExpectXY(o[16].position, {558, 325}, "the quad itself, last");
  EXPECT_EQ(o[16].color, Color::white());
}

TEST(CanvasBatches, AnUnchangedFrameRebuildsNothingAndAMoveIsPickedUp) {
  Canvas* canvas = OverlayCanvas();
  auto* icon = Picture<Image>("Icon", Root(canvas), {10, 10});
  auto* later = Picture<RawImage>("Later", Root(canvas), {10, 10});
  later->SetTexture(Texture::Create("T", 4, 4));
  Canvas::UpdateCanvases();
  // The counters are read after the first update, which has real work to do; the three idle
  // updates that follow must leave both of them alone.
  const int layouts = canvas->layoutCount(), rebuilds = canvas->rebuildCount();
  for (int i = 0; i < 3; ++i) Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->layoutCount(), layouts);
  EXPECT_EQ(canvas->rebuildCount(), rebuilds);

  // A position tween writes the Transform only.
  icon->transform()->SetLocalPosition({30, 40, 0});
  Canvas::UpdateCanvases();
  // Vertex 3 and corner 0 are both the bottom-left of the 10 x 10 icon: 568 + 30 - 5 = 593 and 320
  // + 40 - 5 = 355. Drawing and hit area must move together.
  uitest::ExpectXY(canvas->vertices()[3].position, {568 + 30 - 5, 320 + 40 - 5}, "moved icon");
  uitest::ExpectXY(canvas->raycastTargets()[0].corners[0], {593, 355}, "its hit area");

  // Meshes are built again only when asked for or resized.
  auto* counted = Picture<CountingGraphic>("Counted", Root(canvas), {10, 10});
  Canvas::UpdateCanvases();
  // The first update builds the mesh once. A move leaves the count at 1, a new width brings it to
  // 2, and marking everything dirty brings it to 3.
  EXPECT_EQ(counted->builds, 1);
  counted->transform()->SetLocalPosition({-50, 0, 0});
  Canvas::UpdateCanvases();
  EXPECT_EQ(counted->builds, 1);
  counted->rectTransform()->SetSizeDelta({12, 10});
  Canvas::UpdateCanvases();
  EXPECT_EQ(counted->builds, 2);
  Canvas::MarkAllGraphicsDirty();  // the font atlas was rebuilt, say
  Canvas::UpdateCanvases();
  // A second update straight after the first shows that the dirty mark is used up by one build; if
  // it lingered, the count would reach 4.
  Canvas::UpdateCanvases();
  EXPECT_EQ(counted->builds, 3);
  counted->gameObject()->SetActive(false);

  // Reordering siblings reorders the batches.
  later->transform()->SetAsFirstSibling();
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->batches()[0].texture, later->texture().get());
  uitest::ExpectXY(canvas->vertices()[7].position, {593, 355}, "the icon, now drawn second");
}

// A panel moved to another corner keeps its size, so only its pivot tells
// the canvas that the local quad moved.
TEST(CanvasBatches, ANewPivotAtTheSameSizeMovesTheDrawnQuad) {
  // With pivot (1, 1) the local quad spans -260 to 0 across and -384 to 0 up; with pivot (0, 0.5)
  // it spans 0 to 260 and -192 to 192. The size is 260 x 384 both times, so comparing sizes alone
  // would keep the old mesh and draw it in the wrong place.
  Canvas* canvas = OverlayCanvas();
  RectTransform* panel = Element("Panel", Root(canvas), {260, 384});
  panel->gameObject()->AddComponent<Image>();
  panel->SetAnchors({1, 1}, {1, 1});
  panel->SetPivot({1, 1});
  panel->SetAnchoredPosition({-5, -85});
  // This update is part of the test: it builds the mesh for the first pivot, so that the second
  // update has an outdated one to replace.
  Canvas::UpdateCanvases();
  // The anchor is the canvas corner (1136, 640). The panel's top-right corner sits at (1131, 555),
  // and its top-left 260 further left, at 871.
  uitest::ExpectXY(canvas->vertices()[0].position, {1136 - 5 - 260, 640 - 85}, "top-left at the top right corner");

  panel->SetAnchorMin({0, 0.5f});
  panel->SetAnchorMax({0, 0.5f});
  panel->SetPivot({0, 0.5f});
  panel->SetAnchoredPosition({80, 0});
  Canvas::UpdateCanvases();
  ASSERT_EQ(canvas->vertices().size(), 4u);
  // The anchor is now the middle of the left edge, (0, 320). The left side lands at 80, and half
  // the height, 192, lies above and below: 512 at the top, 128 at the bottom.
  uitest::ExpectXY(canvas->vertices()[0].position, {80, 320 + 192}, "top-left on the left edge");
  uitest::ExpectXY(canvas->vertices()[2].position, {80 + 260, 320 - 192}, "bottom-right");
  uitest::ExpectXY(canvas->raycastTargets()[0].corners[0], {80, 320 - 192}, "the hit area agrees");
}

// Follows a text's preferred size into the layout group above it, and its overridden mesh into the
// canvas, then counts which text changes cost a layout and which only a rebuild.
TEST(CanvasBatches, ADerivedTextsMeshAndPreferredSizeReachBatchesAndLayout) {
  Canvas* canvas = OverlayCanvas();
  RectTransform* row = Element("Row", Root(canvas), {400, 60});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Without forced expansion the row hands out no spare space, so the label gets its preferred 42
  // x 17 and not a share of 400 x 60.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  auto* label = Element("Label", row->transform())->gameObject()->AddComponent<OneQuadText>();
  label->SetText("12/20");
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, 42);
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 17);
  EXPECT_EQ(canvas->vertices().size(), 4u);
  EXPECT_TRUE(canvas->raycastTargets().empty());  // texts let touches through

  // A plain text without a font draws nothing.
  auto* plain = Element("Plain", Root(canvas))->gameObject()->AddComponent<Text>();
  plain->SetText("Wave 3");
  Canvas::UpdateCanvases();
  // Still the label's four vertices; the text without a font has added none.
  EXPECT_EQ(canvas->vertices().size(), 4u);

  // A new text lays out again only where a layout reads its size.
  int layouts = canvas->layoutCount(), rebuilds = canvas->rebuildCount();
  plain->SetText("Wave 4");
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->layoutCount(), layouts);
  // The layout count stays because no layout group stands above "Plain". The mesh counts as
  // changed even though it has no vertices, which costs one rebuild.
  EXPECT_EQ(canvas->rebuildCount(), rebuilds + 1);
  // Where a layout reads it, only a new size lays out again: this one keeps its size.
  label->SetText("13/20");
  Canvas::UpdateCanvases();
  EXPECT_EQ(canvas->layoutCount(), layouts);
  EXPECT_EQ(canvas->rebuildCount(), rebuilds + 2);
}

// A world-space canvas at (100, 50) seen by a camera at (95, 48) with half
// height 5 on 1136 x 640: 64 pixels per unit from the screen centre.
TEST(CanvasBatches, AWorldSpaceTextLandsOnTheCamerasScreenPoint) {
  // Follows one point through world, screen and canvas space. The scale is 640 / (2 * 5) = 64
  // pixels per unit, so the canvas centre lies 5 units right and 2 up of the camera: 568 + 320 =
  // 888 and 320 + 128 = 448.
  Screen::SetResolution(1136, 640);
  GameObject* camObject = GameObject::Create("Camera");
  // The canvas is never handed a camera in this test; the object with this tag is the one its
  // screen positions come from.
  camObject->SetTag("MainCamera");
  camObject->transform()->SetPosition({95, 48, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->SetOrthographicSize(5);

  GameObject* go = GameObject::Create("HealthBarCanvas");
  go->transform()->SetPosition({100, 50, 0});
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta({2, 1});
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
  auto* label = Picture<OneQuadText>("Label", go->transform(), {1, 0.5f});
  // Texts are no hit targets unless asked, and the checks on raycastTargets below need one.
  label->SetRaycastTarget(true);
  Canvas::UpdateCanvases();

  ASSERT_EQ(canvas->vertices().size(), 4u);
  const UIVertex& topLeft = canvas->vertices()[0];
  // Vertices of a world-space canvas are in world units: the half-size quad starts 0.25 left of
  // and 0.125 above (100, 50). On the screen that is 16 pixels left and 8 up.
  uitest::ExpectXY(topLeft.position, {99.75f, 50.125f}, "world position");
  uitest::ExpectXY(cam->WorldToScreenPoint(topLeft.position), {888 - 16, 448 + 8}, "on the screen");
  uitest::ExpectXY(canvas->WorldToScreenPoint({100, 50, 0}), {888, 448}, "the canvas centre");
  // The way back: 32 pixels right of the centre is 32 / 64 = 0.5 canvas units from the canvas's
  // own origin.
  Vector2 back = canvas->ScreenToCanvasPoint({888 + 32, 448});
  EXPECT_NEAR(back.x, 0.5f, 1e-4f);
  EXPECT_NEAR(back.y, 0.0f, 1e-4f);
  Rect hit = label->rectTransform()->screenRect();
  EXPECT_NEAR(hit.center().x, 888, 1e-3f);
  EXPECT_NEAR(hit.width, 64, 1e-3f);  // the whole rectangle, one unit wide
  ASSERT_EQ(canvas->raycastTargets().size(), 1u);
  // The label is one unit wide, so its hit area reaches 32 pixels to each side: 31 is inside and
  // 33 outside. The drawn quad reaches only 16, which shows that hits go by the rectangle and not
  // by the mesh.
  EXPECT_TRUE(canvas->raycastTargets()[0].Contains({888 + 31, 448}));
  EXPECT_FALSE(canvas->raycastTargets()[0].Contains({888 + 33, 448}));

  // The camera following the player moves the canvas on the screen.
  camObject->transform()->SetPosition({96, 48, -10});
  Canvas::UpdateCanvases();
  EXPECT_TRUE(canvas->raycastTargets()[0].Contains({888 - 64, 448}));
  EXPECT_FALSE(canvas->raycastTargets()[0].Contains({888 + 31, 448}));
  uitest::ExpectXY(canvas->vertices()[0].position, {99.75f, 50.125f}, "world position after the camera moved");
}

TEST(CanvasBatches, ACopiedPageLaysItselfOut) {
  Screen::SetResolution(1136, 640);
  GameObject* page = GameObject::CreateTemplate("Page");
  page->AddComponent<RectTransform>();
  page->AddComponent<Canvas>()->SetSortingOrder(4);
  page->AddComponent<CanvasScaler>();
  GameObject* tile = GameObject::Create("Tile", page->transform());
  auto* rect = tile->AddComponent<RectTransform>();
  rect->SetSizeDelta({40, 20});
  rect->SetAnchoredPosition({10, 0});
  tile->AddComponent<Image>();
  // Updating before anything is copied proves that the template stays out of the draw order; the
  // single canvas found later is then the copy.
  Canvas::UpdateCanvases();  // templates are never laid out or drawn
  EXPECT_TRUE(Canvas::InDrawOrder().empty());

  // The copy has to bring along the sorting order, the child tile and its offset. Nothing is set
  // on it after Instantiate, so what the checks find came from the template.
  auto* copy = Instantiate(page)->GetComponent<Canvas>();
  Canvas::UpdateCanvases();
  ASSERT_EQ(Canvas::InDrawOrder().size(), 1u);
  EXPECT_EQ(copy->sortingOrder(), 4);
  ASSERT_EQ(copy->vertices().size(), 4u);
  // The 40 x 20 tile is 10 right of the centre, so its bottom-left is at 568 + 10 - 20 = 558 and
  // 320 - 10 = 310.
  uitest::ExpectXY(copy->vertices()[3].position, {568 + 10 - 20, 320 - 10}, "the copy's tile");
}

// "Under" covers 468 to 668 across and "Over" 518 to 618, so x = 568 hits both, 480 only the lower
// one and 10 neither. The steps then lay a backdrop on top and switch its group's flags.
TEST(CanvasHits, TheTopmostBlockingTargetInDrawOrderIsHit) {
  Canvas* canvas = OverlayCanvas();
  auto* under = Picture<Image>("Under", Root(canvas), {200, 200});
  auto* over = Picture<Image>("Over", Root(canvas), {100, 100});
  Canvas::UpdateCanvases();
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320})->graphic.get(), over);   // the later sibling
  EXPECT_EQ(Canvas::RaycastTopmost({480, 320})->graphic.get(), under);  // outside the later one
  EXPECT_EQ(Canvas::RaycastTopmost({10, 10}), nullptr);

  // A clear full-screen backdrop on top blocks both...
  RectTransform* back = Element("Back", Root(canvas));
  // Anchors on opposite corners with a size delta of zero stretch the backdrop over the whole
  // canvas.
  back->SetAnchors({0, 0}, {1, 1});
  back->SetSizeDelta({0, 0});
  auto* backdrop = back->gameObject()->AddComponent<Image>();
  // Full transparency does not take a graphic out of hit testing; only the flags do.
  backdrop->SetColor({0, 0, 0, 0});
  auto* group = back->gameObject()->AddComponent<CanvasGroup>();
  // A child draws over its parent.
  auto* close = Picture<Image>("Close", back->transform(), {20, 20});
  close->rectTransform()->SetAnchoredPosition({400, 0});
  Canvas::UpdateCanvases();
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320})->graphic.get(), backdrop);
  EXPECT_EQ(Canvas::RaycastTopmost({10, 10})->graphic.get(), backdrop);
  // "Close" is centred at 568 + 400 = 968, far outside "Under" and "Over". Once the group lets
  // touches through, that point hits nothing, which proves that the child went with its parent.
  EXPECT_EQ(Canvas::RaycastTopmost({968, 320})->graphic.get(), close);
  // ...unless it lets touches through, its whole subtree with it.
  group->SetBlocksRaycasts(false);
  Canvas::UpdateCanvases();
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320})->graphic.get(), over);
  EXPECT_EQ(Canvas::RaycastTopmost({968, 320}), nullptr);
  // A group that is not interactable still blocks, and says so.
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Canvas::UpdateCanvases();
  const UIRaycastTarget* hit = Canvas::RaycastTopmost({568, 320});
  EXPECT_EQ(hit->graphic.get(), backdrop);
  // The hit is still returned so that whatever lies below stays covered; the caller has to read
  // this flag before acting on it.
  EXPECT_FALSE(hit->interactable);
  EXPECT_TRUE(under->raycastTarget());

  // A destroyed target reads absent at once: the hit falls through.
  Destroy(back->gameObject());
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320})->graphic.get(), over);
}

TEST(CanvasHits, CanvasesDrawAndHitInSortingOrderOverlayAboveWorld) {
  // Created in the order 5, 10, 7, so the expected result cannot come from creation order. The
  // world canvas has the highest number, 100, and must still come first, beneath the overlays.
  Canvas* low = OverlayCanvas(1136, 640, 5);
  Canvas* high = OverlayCanvas(1136, 640, 10);
  Canvas* middle = OverlayCanvas(1136, 640, 7);
  GameObject* w = GameObject::Create("World");
  auto* world = w->AddComponent<Canvas>();  // brings its own rectangle
  ASSERT_NE(w->GetComponent<RectTransform>(), nullptr);
  world->SetRenderMode(Canvas::RenderMode::WorldSpace);
  world->SetSortingOrder(100);
  auto* lowImage = Picture<Image>("Low", Root(low));
  auto* highImage = Picture<Image>("High", Root(high));
  Picture<Image>("Middle", Root(middle));
  Canvas::UpdateCanvases();
  const auto& order = Canvas::InDrawOrder();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], world);
  EXPECT_EQ(order[1], low);
  EXPECT_EQ(order[2], middle);
  EXPECT_EQ(order[3], high);
  Canvas* hitCanvas = nullptr;
  // The optional second argument receives the canvas that owns the hit graphic.
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320}, &hitCanvas)->graphic.get(), highImage);
  EXPECT_EQ(hitCanvas, high);
  high->SetSortingOrder(0);
  Canvas::UpdateCanvases();
  EXPECT_NE(Canvas::RaycastTopmost({568, 320})->graphic.get(), highImage);
  // With order 0 the canvas drops below the other two overlays but stays above the world canvas,
  // hence index 1 and not 0.
  EXPECT_EQ(Canvas::InDrawOrder()[1], high);
  (void)lowImage;
}

// The view spans 518 to 618 and the row 368 to 768. A touch at 700 is on the row's rectangle but
// outside the clip, so it must find nothing, just as nothing of the row is seen there.
TEST(CanvasHits, AClipHidesTouchesOutsideIt) {
  Canvas* canvas = OverlayCanvas();
  RectTransform* view = Element("View", Root(canvas), {100, 100});
  view->gameObject()->AddComponent<RectClip>();
  auto* row = Picture<Image>("Row", view->transform(), {400, 20});
  Canvas::UpdateCanvases();
  EXPECT_EQ(Canvas::RaycastTopmost({568, 320})->graphic.get(), row);
  EXPECT_EQ(Canvas::RaycastTopmost({700, 320}), nullptr);  // on the row, outside the view
}

TEST(CanvasTemplates, GraphicAndCanvasFieldsAreReadAndBadValuesLogged) {
  // Nearly all values here are meant to differ from what a component would have anyway, so a field
  // that was skipped shows up below. The colour has three numbers and must read as opaque red.
  const char* doc = R"({"name": "Hud", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingOrder": 3, "pixelPerfect": true}},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": "ConstantPixelSize", "scaleFactor": 2}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.25, "interactable": false, "blocksRaycasts": false}}],
    "children": [
      {"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Vertical", "fillOrigin": "End",
                                     "fillAmount": 0.3, "raycastTarget": false, "color": [1, 0, 0]}},
        {"type": "Outline", "fields": {"effectDistance": [2, -2], "effectColor": [0, 0, 0, 1]}}]},
      {"name": "Label", "components": [{"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "LV.3", "fontSize": 22, "fontStyle": "Bold", "alignment": "LowerRight",
                                    "horizontalOverflow": "Overflow", "supportRichText": false}}]}]})";
  auto t = Template::FromJson(nlohmann::json::parse(doc), "Templates/Hud");
  ASSERT_TRUE(t && t->root());
  // GetComponent on the template looks at its root object; the children are reached by name
  // through the root's transform.
  auto* canvas = t->GetComponent<Canvas>();
  EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::WorldSpace);
  EXPECT_EQ(canvas->sortingOrder(), 3);
  EXPECT_TRUE(canvas->pixelPerfect());
  EXPECT_EQ(t->GetComponent<CanvasScaler>()->uiScaleMode(), CanvasScaler::ScaleMode::ConstantPixelSize);
  EXPECT_FLOAT_EQ(t->GetComponent<CanvasScaler>()->scaleFactor(), 2);
  auto* group = t->GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  auto* bar = t->root()->transform()->Find("Bar")->gameObject()->GetComponent<Image>();
  EXPECT_EQ(bar->type(), Image::Type::Filled);
  EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Vertical);
  EXPECT_EQ(bar->fillOrigin(), Image::FillOrigin::End);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
  EXPECT_FALSE(bar->raycastTarget());
  EXPECT_EQ(bar->color(), Color::red());
  auto* outline = bar->GetComponent<Outline>();
  EXPECT_EQ(outline->effectDistance(), (Vector2{2, -2}));
  auto* label = t->root()->transform()->Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(label->text(), "LV.3");
  EXPECT_EQ(label->fontSize(), 22);
  EXPECT_EQ(label->fontStyle(), FontStyle::Bold);
  EXPECT_EQ(label->alignment(), TextAnchor::LowerRight);
  EXPECT_EQ(label->horizontalOverflow(), HorizontalWrapMode::Overflow);
  EXPECT_FALSE(label->supportRichText());
  // The document does not set this for the label: it is the default of a text, the opposite of an
  // image.
  EXPECT_FALSE(label->raycastTarget());

  // One component with one bad value per row. "logged" is the piece of text that has to appear in
  // the log to tell an author which field is at fault.
  struct Bad {
    const char* component;
    const char* fields;
    const char* logged;
  } bad[] = {
      {"Text", R"({"fontSize": 0})", "Text.fontSize"},
      {"Text", R"({"alignment": "Sideways"})", "Text.alignment"},
      {"Text", R"({"font": "Fonts/Nothing", "outlineWidth": 1})", "outlineWidth"},
      {"Image", R"({"fillAmount": 1.5})", "Image.fillAmount"},
      {"Image", R"({"type": "Tiled"})", "Image.type"},
      {"CanvasGroup", R"({"alpha": -0.5})", "CanvasGroup.alpha"},
      {"Canvas", R"({"renderMode": "Sideways"})", "Canvas.renderMode"},
      {"Canvas", R"({"scaleFactor": 0})", "Canvas.scaleFactor"},
      {"CanvasScaler", R"({"referenceResolution": [0, 640]})", "CanvasScaler.referenceResolution"},
  };
  for (const Bad& b : bad) {
    // Wraps the row in a complete document, for example {"type": "Text", "fields": {"fontSize":
    // 0}} behind a RectTransform, so that the field is the only thing wrong with it.
    std::string text = std::string(R"({"name": "Faulty", "components": [{"type": "RectTransform"}, {"type": ")") +
                       b.component + R"(", "fields": )" + b.fields + "}]}";
    // Has to exist before FromJson runs to catch its lines, and is made anew for each row so that
    // a message from an earlier row cannot satisfy a later one.
    LogCapture log;
    auto faulty = Template::FromJson(nlohmann::json::parse(text), "Templates/Faulty");
    // A bad field must not cost the whole template: it still loads and has a root.
    ASSERT_TRUE(faulty && faulty->root()) << b.fields;
    // Also guards the failure message below, which reads the first line.
    ASSERT_GE(log.Lines().size(), 1u) << b.fields;
    bool named = false;
    // One line has to hold both the template's path and the field, but it may be any of the
    // captured lines, since a row may log more than one.
    for (const auto& line : log.Lines())
      named |= line.text.find("Templates/Faulty") != std::string::npos && line.text.find(b.logged) != std::string::npos;
    EXPECT_TRUE(named) << b.fields << ": " << log.Lines()[0].text;
  }
}

}  // namespace
