/*
 * Measures building the draw list for a crowded, motionless arena. The scene mixes meshes,
 * sprites, world-space text and an overlay, spread over sorting layers, so the build has to gather
 * and order different kinds of drawable. It is filled from a fixed pseudo-random sequence, which
 * makes runs comparable. Canvases are updated once while the scene is set up, so the timed loop
 * holds the list's own work and no text layout.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

// A full arena: 1,000 enemies (a body mesh and a shadow each), 3,000
// projectiles, 1,000 pickups, 200 floating damage texts on a world canvas and
// a HUD overlay.
void BuildArena() {
  Screen::SetResolution(1280, 720);
  // The renderers below pick their layer by name, so a name used there has to be in this list.
  SortingLayers::Set({"Ground", "Default", "Pickups", "Units", "Projectiles", "Effects"});
  auto atlas = Texture::Create("Atlas", 1024, 1024);
  // The four sprites lie side by side in one atlas, at x 0, 64, 80 and 104, and so share a
  // texture.
  auto enemy = Sprite::Create("Enemy", atlas, Rect{0, 0, 64, 64}, Vector2{32, 32});
  auto shot = Sprite::Create("Shot", atlas, Rect{64, 0, 16, 16}, Vector2{8, 8});
  auto coin = Sprite::Create("Coin", atlas, Rect{80, 0, 24, 24}, Vector2{12, 12});
  auto shadow = Sprite::Create("Shadow", atlas, Rect{104, 0, 48, 16}, Vector2{24, 8});
  // A constant start gives the same positions and orders on each run. Adding or moving a call to
  // next() shifts the values of everything placed after it.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and stays below 1.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  // x falls in -20 to 20 and y in -12 to 12; a draw of 0.75 for x gives 10. Braces evaluate from
  // left to right, so x takes the first draw.
  auto place = [&](GameObject* go) { go->transform()->SetPosition({next() * 40 - 20, next() * 24 - 12, 0}); };
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("Enemy");
    place(go);
    auto* body = go->AddComponent<MeshRenderer>();
    // One mesh per enemy rather than a shared one, so the list meets 1000 separate meshes.
    auto mesh = Mesh::Create("body");
    // 0.0625 is 64 / 1024: the same corner of the atlas as the enemy sprite, in texture fractions.
    mesh->SetQuad(enemy->localBounds(), Rect{0, 0, 0.0625f, 0.0625f});
    body->SetMesh(mesh);
    body->SetSortingLayerName("Units");
    // Truncation gives orders 0 to 9, so many bodies in the layer share an order; 0.57 becomes 5.
    body->SetSortingOrder(static_cast<int>(next() * 10));
    GameObject* s = GameObject::Create("Shadow", go->transform());
    auto* r = s->AddComponent<SpriteRenderer>();
    r->SetSprite(shadow);
    r->SetSortingLayerName("Ground");
  }
  for (int i = 0; i < 3000; ++i) {
    GameObject* go = GameObject::Create("Projectile");
    place(go);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(shot);
    r->SetSortingLayerName("Projectiles");
  }
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("Pickup");
    place(go);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(coin);
    r->SetSortingLayerName("Pickups");
  }
  static auto font = std::make_shared<FixedTestFont>();
  GameObject* world = GameObject::Create("DamageTexts");
  world->AddComponent<RectTransform>()->SetSizeDelta({40, 24});
  world->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  for (int i = 0; i < 200; ++i) {
    auto* rect = GameObject::Create("Damage", world->transform())->AddComponent<RectTransform>();
    rect->SetSizeDelta({2, 1});
    rect->SetAnchoredPosition({next() * 40 - 20, next() * 24 - 12});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFont(font);
    text->SetText("123");
  }
  GameObject* hud = GameObject::Create("Hud");
  hud->AddComponent<RectTransform>();
  hud->AddComponent<Canvas>();
  hud->AddComponent<CanvasScaler>();
  for (const char* name : {"Health", "Xp", "Wave", "Timer", "Gold"}) {
    auto* rect = GameObject::Create(name, hud->transform())->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 30});
    rect->gameObject()->AddComponent<Image>();
    auto* label = GameObject::Create("Label", rect->transform())->AddComponent<RectTransform>();
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFont(font);
    text->SetText(name);
  }
  // Has to follow the creation of both canvases, since nothing later updates them before the list
  // is built.
  Canvas::UpdateCanvases();
}

void BM_DrawListFullArena(benchmark::State& state) {
  ResetForTests();
  BuildArena();
  DrawList list;
  // Two untimed builds let the list's buffers reach their size, so that the allocation count shows
  // repeated frames and not first growth.
  list.Build();
  list.Build();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    list.Build();
    benchmark::DoNotOptimize(list.items().data());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
  // Read from the last build; the scene does not change, so it stands for the others too.
  state.counters["items"] = static_cast<double>(list.items().size());
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
  ResetForTests();
}
BENCHMARK(BM_DrawListFullArena)->Unit(benchmark::kMicrosecond);

}  // namespace
