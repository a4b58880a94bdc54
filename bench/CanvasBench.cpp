/*
 * Measures what a UI canvas costs per frame on a shop page of 200 elements: after a resize, with
 * nothing changed, after one text change, and for a touch's hit test. Each benchmark resets the
 * engine, builds the page afresh and reads its counters as differences from a value taken just
 * before the timed loop, so that building and warming stay out of them. The builder also leaves
 * two results in file-level variables: the element count and the text that the text benchmark
 * rewrites. Both describe the latest page built.
 */
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

// Restarted by BuildShopPage and raised by Element: the root 1, header 8, items 109, stats 65 and
// buttons 17 make 200.
int widgets = 0;
Text* changingText = nullptr;  // a stat value, the text a stats change rewrites

RectTransform* Element(const char* name, Transform* parent, Vector2 size = {100, 100}) {
  ++widgets;
  auto* r = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  return r;
}

template <class G>
G* Add(RectTransform* r) {
  return r->gameObject()->AddComponent<G>();
}

// A shop-like page of about 200 elements: a header, a grid of item tiles
// (backdrop, icon, count with an outline), a column of sixteen stat lines
// and a row of buttons, under a scaled overlay canvas.
Canvas* BuildShopPage() {
  widgets = 0;
  Screen::SetResolution(1136, 640);
  GameObject* root = GameObject::Create("ShopCanvas");
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  ++widgets;
  // Static, so the textures are created by the first build and shared by the pages of later
  // benchmarks.
  static auto atlas = Texture::Create("Atlas", 512, 512);
  static auto icons = Texture::Create("Icons", 512, 512);
  Text::SetDefaultFont(std::make_shared<FixedTestFont>());

  RectTransform* header = Element("Header", root->transform(), {0, 80});
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  Add<RawImage>(header)->SetTexture(atlas);
  auto* headerRow = Add<HorizontalLayoutGroup>(header);
  headerRow->SetPadding({12, 12, 8, 8});
  Add<Text>(Element("Title", header->transform()))->SetText("Shop");
  Add<Text>(Element("Gold", header->transform()))->SetText("1200");
  for (const char* name : {"Refresh", "Close"}) {
    RectTransform* button = Element(name, header->transform(), {60, 60});
    Add<Image>(button);
    Add<Button>(button);
    Add<Text>(Element("Label", button->transform()))->SetText(name);
  }
  Add<Image>(Element("Lock", header->transform(), {40, 40}));

  RectTransform* grid = Element("Items", root->transform(), {600, 10});
  grid->SetAnchors({0, 1}, {0, 1});
  grid->SetPivot({0, 1});
  grid->SetAnchoredPosition({20, -100});
  auto* gridLayout = Add<GridLayoutGroup>(grid);
  gridLayout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // 36 tiles in 6 columns make 6 rows; with 90 unit cells and gaps of 6, a side comes to 6 * 90 +
  // 5 * 6 = 570, which fits the 600 width.
  gridLayout->SetConstraintCount(6);
  gridLayout->SetCellSize({90, 90});
  gridLayout->SetSpacing({6, 6});
  // The height of 10 given above is a placeholder: the fitter replaces it with the height the rows
  // need.
  Add<ContentSizeFitter>(grid)->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 36; ++i) {
    RectTransform* tile = Element("Tile", grid->transform());
    Add<RawImage>(tile)->SetTexture(atlas);
    Add<CanvasGroup>(tile);
    RectTransform* icon = Element("Icon", tile->transform(), {64, 64});
    Add<RawImage>(icon)->SetTexture(icons);
    RectTransform* count = Element("Count", tile->transform(), {40, 20});
    count->SetAnchors({1, 0}, {1, 0});
    count->SetPivot({1, 0});
    Add<Text>(count)->SetText("x2");
    Add<Outline>(count);
  }

  RectTransform* stats = Element("Stats", root->transform(), {320, 10});
  stats->SetAnchors({1, 1}, {1, 1});
  stats->SetPivot({1, 1});
  stats->SetAnchoredPosition({-5, -85});
  auto* column = Add<VerticalLayoutGroup>(stats);
  column->SetPadding({8, 8, 8, 8});
  column->SetSpacing(2);
  // Lines keep their preferred 24 instead of sharing spare height, so the column needs 16 * 24 +
  // 15 * 2 + 16 of padding = 430.
  column->SetChildForceExpandHeight(false);
  Add<ContentSizeFitter>(stats)->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Add<RawImage>(stats)->SetTexture(atlas);
  for (int i = 0; i < 16; ++i) {
    RectTransform* line = Element("Stat", stats->transform(), {300, 24});
    auto* row = Add<HorizontalLayoutGroup>(line);
    row->SetSpacing(4);
    row->SetChildForceExpandWidth(false);
    Add<LayoutElement>(line)->SetPreferredHeight(24);
    RectTransform* icon = Element("Icon", line->transform(), {24, 24});
    Add<RawImage>(icon)->SetTexture(icons);
    Add<LayoutElement>(icon)->SetPreferredWidth(24);
    Add<Text>(Element("Name", line->transform()))->SetText("Max HP");
    auto* value = Add<Text>(Element("Value", line->transform()));
    value->SetText("+12");
    // Overwritten on each pass, so the last of the sixteen values is the one kept.
    changingText = value;
    // The only flexible element in the row: the value takes the width left over by the icon and
    // the name.
    Add<LayoutElement>(value->rectTransform())->SetFlexibleWidth(1);
  }

  RectTransform* buttons = Element("Buttons", root->transform(), {0, 70});
  buttons->SetAnchors({0, 0}, {1, 0});
  buttons->SetPivot({0.5f, 0});
  Add<HorizontalLayoutGroup>(buttons)->SetSpacing(10);
  for (int i = 0; i < 8; ++i) {
    RectTransform* button = Element("Button", buttons->transform());
    Add<Image>(button);
    Add<Button>(button);
    Add<Text>(Element("Label", button->transform()))->SetText("Go");
  }
  // Lays the page out once here, so that callers start from a finished canvas and their counters
  // leave out the first build.
  Canvas::UpdateCanvases();
  return canvas;
}

// Call it after the loop, when the iteration count is final, and before setting other counters,
// since a new counter entry can itself allocate. 500 allocations over 1000 iterations give 0.5.
void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
}

// Every frame a new screen size: the whole page is laid out and its batches
// built again.
void BM_ShopPageRelayoutAfterResize(benchmark::State& state) {
  ResetForTests();
  Canvas* canvas = BuildShopPage();
  bool wide = false;
  const int before = canvas->layoutCount();
  for (auto _ : state) {
    // Flipped before use: the page was built at 1136 by 640, so the first iteration already goes
    // to 1920 by 1080 and no iteration repeats the size before it.
    wide = !wide;
    Screen::SetResolution(wide ? 1920 : 1136, wide ? 1080 : 640);
    Canvas::UpdateCanvases();
    benchmark::DoNotOptimize(canvas->vertices().data());
  }
  state.counters["widgets"] = widgets;
  state.counters["layouts/frame"] =
      static_cast<double>(canvas->layoutCount() - before) / static_cast<double>(state.iterations());
  state.counters["vertices"] = static_cast<double>(canvas->vertices().size());
  ResetForTests();
}
BENCHMARK(BM_ShopPageRelayoutAfterResize);

// Nothing changed: the canvas sees so and allocates nothing.
void BM_ShopPageUnchangedFrame(benchmark::State& state) {
  ResetForTests();
  Canvas* canvas = BuildShopPage();
  // A second update before the counts are read, so that work still pending after the build is not
  // charged to the unchanged frames.
  Canvas::UpdateCanvases();
  const int before = canvas->rebuildCount();
  uint64_t allocations = bench::AllocationCount();
  for (auto _ : state) Canvas::UpdateCanvases();
  ReportAllocations(state, allocations);
  state.counters["widgets"] = widgets;
  // A total for the whole run, not per frame, so even a single rebuild shows up undiluted.
  state.counters["rebuilds"] = canvas->rebuildCount() - before;
  ResetForTests();
}
BENCHMARK(BM_ShopPageUnchangedFrame);

// One stat value changes: its text is generated again and the batches rebuilt.
void BM_ShopPageChangedText(benchmark::State& state) {
  ResetForTests();
  Canvas* canvas = BuildShopPage();
  Canvas::UpdateCanvases();
  // Ends on "+12", the text the page was built with, so the first timed "+13" is a real change, as
  // is each one after it.
  for (const char* t : {"+13", "+12"}) {  // glyphs in the atlas, buffers grown
    changingText->SetText(t);
    Canvas::UpdateCanvases();
  }
  bool odd = false;
  const int layouts = canvas->layoutCount();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    odd = !odd;
    changingText->SetText(odd ? "+13" : "+12");
    Canvas::UpdateCanvases();
    benchmark::DoNotOptimize(canvas->vertices().data());
  }
  ReportAllocations(state, before);
  // Also a total over the run, unlike the per-frame figure of the resize benchmark.
  state.counters["layouts"] = canvas->layoutCount() - layouts;
  state.counters["widgets"] = widgets;
  state.counters["vertices"] = static_cast<double>(canvas->vertices().size());
  ResetForTests();
}
BENCHMARK(BM_ShopPageChangedText);

// A touch's hit test: the topmost target under the point and the click
// handler above it, over a tile, a stat line, a button and empty space.
void BM_ShopPageHitTest(benchmark::State& state) {
  ResetForTests();
  BuildShopPage();
  Canvas::UpdateCanvases();
  // With y counted upwards and a canvas scale of 1, the first tile spans x 20 to 110 and y 450 to
  // 540, which holds {60, 520}. The grid ends at x 590 and the stats begin at 811, so {700, 200}
  // lies between them. Moving parts of the page means choosing these points again.
  const Vector2 points[] = {{60, 520}, {1000, 400}, {100, 30}, {700, 200}};
  int found = 0, i = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // The mask walks through the four points in turn, so the time is an average over hits and the
    // miss; the array must keep four entries for it to work.
    GameObject* hit = EventSystem::RaycastObject(points[i++ & 3]);
    GameObject* handler = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    found += handler != nullptr;
    benchmark::DoNotOptimize(hit);
  }
  ReportAllocations(state, before);
  // An average per lookup: if one point of the four has a handler, this tends to 0.25.
  state.counters["handlers found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["widgets"] = widgets;
  ResetForTests();
}
BENCHMARK(BM_ShopPageHitTest);

}  // namespace
