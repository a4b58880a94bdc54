/*
 * Fills a world with sprites, canvases, particles and armatures, builds a DrawList from it and
 * checks which items come out, in what order and with which vertices. Renderers are not passed to
 * the list: Build finds them in the world, so the expected counts hold only while the world
 * contains just what the test itself created. Items point into shared vertex and index buffers,
 * which a later Build reuses. The last test stands apart and covers how a Texture gets its pixels
 * from the installed decoder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureComponent.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/draw/DrawList.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
using namespace engine;

// Sprite and texture share the name, which lets DrawnTextures tell afterwards which sprite an item
// came from.
std::shared_ptr<Sprite> Square(const char* name, int pixels = 100) {
  return Sprite::Create(name, Texture::Create(name, pixels, pixels));
}

// The renderer counts as enabled from AddComponent on, so the order of calls to this helper is the
// enable order that settles ties.
SpriteRenderer* SpriteAt(const char* name, const char* layer, int order, float z) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition({0, 0, z});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(Square(name));
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

// Items without a texture are listed as "-", so they still take their place in the compared order.
std::vector<std::string> DrawnTextures(const DrawList& list) {
  std::vector<std::string> names;
  for (const DrawItem& item : list.items()) names.push_back(item.texture ? item.texture->name() : "-");
  return names;
}

TEST(DrawList, WorldRenderersSortByLayerOrderDepthThenEnableOrder) {
  // Layers are named from back to front, and a layer outweighs both order and depth.
  SortingLayers::Set({"Ground", "Default", "Units", "Effects"});
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Made (and so enabled) in this order.
  const Case cases[] = {
      {"spark", "Effects", 0, 0}, {"shadowFar", "Units", 0, 5},  {"hero", "Units", 1, 0},
      {"floor", "Ground", 9, 0},  {"shadowNear", "Units", 0, 1}, {"twinA", "Units", 0, 0},
      {"twinB", "Units", 0, 0},   {"pebble", "Default", -3, 0},
  };
  // Floor comes first despite order 9, since Ground is the lowest layer. Within Units, order 0
  // goes before hero's order 1, z 5 before z 1 before z 0, and the twins, equal in all of these,
  // keep the order they were made in.
  for (const Case& c : cases) SpriteAt(c.name, c.layer, c.order, c.z);
  DrawList list;
  list.Build();
  EXPECT_EQ(DrawnTextures(list), (std::vector<std::string>{"floor", "pebble", "shadowFar", "shadowNear", "twinA",
                                                           "twinB", "hero", "spark"}));
}

TEST(DrawList, UnknownLayerDrawsAsDefaultAndIsLoggedOnce) {
  SortingLayers::Set({"Default", "Top"});
  // The capture is opened before the unknown layer is named, so the line is caught whether it is
  // written on setting the name or on building.
  LogCapture log;
  SpriteAt("top", "Top", 0, 0);
  SpriteAt("lost", "Nowhere", 5, 0);
  SpriteAt("plain", "Default", 0, 0);
  DrawList list;
  list.Build();
  // The second build would repeat the line if it were written per frame.
  list.Build();
  // Taken as Default, "lost" still sorts by its own order there: 5 puts it after "plain" at 0, yet
  // below the Top layer.
  EXPECT_EQ(DrawnTextures(list), (std::vector<std::string>{"plain", "lost", "top"}));
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("\"Nowhere\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(DrawList, SpriteQuadFollowsTransformFlipAndSpriteRect) {
  auto atlas = Texture::Create("atlas", 200, 100);
  // The right half of the atlas, 100 px per unit, pivot at the centre.
  auto sprite = Sprite::Create("half", atlas, Rect{100, 0, 100, 100}, Vector2{50, 50});
  GameObject* go = GameObject::Create("Thing");
  // The 100 px sprite is 1 unit wide, scaled to 2, so around (3, 4) the quad spans x 2 to 4 and y
  // 3 to 5.
  go->transform()->SetPosition({3, 4, 0});
  go->transform()->SetLocalScale({2, 2, 1});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetColor(Color::red());
  r->SetFlipX(true);
  DrawList list;
  list.Build();
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  ASSERT_EQ(item.vertexCount, 4);
  ASSERT_EQ(item.indexCount, 6);
  // Vertex 0 is the sprite's lower-left corner and vertex 2 the opposite one. The flip swaps their
  // x positions and leaves the uv alone: u runs from 100 / 200 = 0.5 to 200 / 200 = 1.
  const auto& v = list.vertices();
  // Flipped: the lower-left corner sits at the right, still showing u = 0.5.
  EXPECT_FLOAT_EQ(v[0].position.x, 4.0f);
  EXPECT_FLOAT_EQ(v[0].position.y, 3.0f);
  EXPECT_FLOAT_EQ(v[2].position.x, 2.0f);
  EXPECT_FLOAT_EQ(v[2].position.y, 5.0f);
  EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(v[2].uv.x, 1.0f);
  EXPECT_EQ(v[0].color, Color::red());
}

TEST(DrawList, HiddenThingsAreLeftOutAndCanvasesComeInTheirPlaces) {
  SpriteAt("shown", "Default", 0, 0);
  // A renderer can be hidden in two ways, by its own switch or through its inactive object, and
  // both must keep it out of the list.
  SpriteAt("disabled", "Default", 0, 0)->SetEnabled(false);
  SpriteAt("inactive", "Default", 0, 0)->gameObject()->SetActive(false);
  SpriteAt("later", "Default", 1, 0);

  GameObject* hud = GameObject::Create("Hud");
  hud->AddComponent<RectTransform>();
  // No render mode is set here: the overlay kind expected of the last item is what a new Canvas
  // starts with.
  auto* overlay = hud->AddComponent<Canvas>();
  GameObject* sign = GameObject::Create("Sign");
  sign->AddComponent<RectTransform>();
  auto* world = sign->AddComponent<Canvas>();
  world->SetRenderMode(Canvas::RenderMode::WorldSpace);
  // No frame is stepped in this test, so the canvases are updated by hand before the list is
  // built.
  Canvas::UpdateCanvases();

  DrawList list;
  list.Build();
  std::vector<std::string> drawn;
  for (const DrawItem& item : list.items())
    drawn.push_back(item.canvas ? item.canvas->gameObject()->name() : item.texture->name());
  // The world canvas ties with "shown" at order 0 and draws after it; the
  // overlay draws above everything, whatever the orders.
  EXPECT_EQ(drawn, (std::vector<std::string>{"shown", "Sign", "later", "Hud"}));
  EXPECT_EQ(list.items().back().kind, DrawItem::Kind::OverlayCanvas);
  (void)overlay;
}

TEST(DrawList, ParticlesDrawAQuadPerParticleOnTheirLayer) {
  SortingLayers::Set({"Default", "Effects"});
  SpriteAt("ground", "Default", 0, 0);
  GameObject* go = GameObject::Create("Burst");
  auto* p = go->AddComponent<ParticleSystem>();
  p->SetSortingLayerName("Effects");
  // With the automatic start off, the Play call below is what starts the system.
  p->main().playOnAwake = false;
  p->emission().bursts.push_back({0.0f, 5, 5, 1, 0.01f});
  p->Play();
  p->Step(0.01f);
  // Without a live particle the vertex count below would compare zero with zero and prove nothing.
  ASSERT_GT(p->particleCount(), 0);
  DrawList list;
  list.Build();
  // The whole system makes one item however many particles live, next to the one for the ground
  // sprite.
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[1].kind, DrawItem::Kind::Particles);
  EXPECT_EQ(list.items()[1].vertexCount, 4 * p->particleCount());
}

// A looping "walk" of two frames: the left, then the right half of `sheet`.
std::shared_ptr<ArmatureData> WalkerOn(const std::shared_ptr<Texture>& sheet) {
  // Each frame is 32 px of a 64 px wide sheet, so the first covers u 0 to 0.5 and the second 0.5
  // to 1. The u of a quad's corner therefore tells which frame is shown.
  auto first = Sprite::Create("f0", sheet, Rect{0, 0, 32, 32}, Vector2{16, 16});
  auto second = Sprite::Create("f1", sheet, Rect{32, 0, 32, 32}, Vector2{16, 16});
  auto data = std::make_shared<ArmatureData>("Walker");
  ArmatureAnimationData walk;
  walk.name = "walk";
  walk.playTimes = 0;
  // Each frame lasts 0.1 s, so the second one shows between 0.1 and 0.2 s.
  walk.frames = {ArmatureFrame(0.1f, {}, first), ArmatureFrame(0.1f, {}, second)};
  data->AddAnimation(walk);
  return data;
}

TEST(DrawList, ArmatureFrameGoesIntoTheBodyMeshRenderer) {
  auto sheet = Texture::Create("sheet", 64, 32);
  auto data = WalkerOn(sheet);

  GameObject* go = GameObject::Create("Walker");
  auto* body = go->AddComponent<MeshRenderer>();
  auto* armature = go->AddComponent<ArmatureComponent>();
  armature->SetData(data);
  armature->animation().Play("walk");
  // 0.15 s lies in the middle of the second frame, well away from either boundary where rounding
  // could pick the other one.
  ArmatureComponent::StepAll(0.15f);

  DrawList list;
  list.Build();
  // A single item shows that the armature draws through the MeshRenderer and adds nothing of its
  // own.
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Mesh);
  EXPECT_EQ(item.texture, sheet.get());
  ASSERT_EQ(item.vertexCount, 4);
  // The second frame: the right half of the sheet.
  EXPECT_FLOAT_EQ(list.vertices()[item.firstVertex].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(list.vertices()[item.firstVertex + 2].uv.x, 1.0f);
  EXPECT_NE(body->mesh(), nullptr);
}

TEST(DrawList, ArmatureFrameFollowsItsBodyThroughReplacementAndCopy) {
  auto sheet = Texture::Create("sheet", 64, 32);
  auto data = WalkerOn(sheet);

  GameObject* go = GameObject::Create("Walker");
  auto* old = go->AddComponent<MeshRenderer>();
  auto* armature = go->AddComponent<ArmatureComponent>();
  armature->SetData(data);
  armature->animation().Play("walk");
  // At 0.05 s the first frame is showing, and it must already have reached the old body.
  ArmatureComponent::StepAll(0.05f);
  ASSERT_NE(old->mesh(), nullptr);

  // The body is replaced: the renderer added after the armature takes the frame.
  Destroy(old);
  // The flush carries out the pending destruction, so the object has no body left when the new one
  // is added. The old pointer must not be used after this.
  World::FlushDestroyed();
  auto* body = go->AddComponent<MeshRenderer>();
  // The clock goes on to 0.05 + 0.1 = 0.15 s, so the new body gets the second frame, starting at u
  // = 0.5.
  ArmatureComponent::StepAll(0.1f);
  ASSERT_NE(body->mesh(), nullptr);
  DrawList list;
  list.Build();
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].texture, sheet.get());
  ASSERT_EQ(list.items()[0].vertexCount, 4);
  EXPECT_FLOAT_EQ(list.vertices()[list.items()[0].firstVertex].uv.x, 0.5f);

  // A copy's body gets a mesh of its own, not the original's.
  GameObject* copy = Instantiate(go);
  ArmatureComponent::StepAll(0.1f);
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  // Both meshes are known to exist before they are compared, so a difference means two real meshes
  // and not one missing.
  ASSERT_NE(copied->mesh(), nullptr);
  EXPECT_NE(copied->mesh(), body->mesh());
}

TEST(DrawList, ASteadyFrameReusesItsBuffers) {
  // Orders 0, 1 and 2 alternate, so each build has real sorting to do.
  for (int i = 0; i < 50; ++i) SpriteAt("many", "Default", i % 3, 0);
  DrawList list;
  list.Build();
  // Two builds let the buffers grow to their full size before the addresses are noted.
  list.Build();
  const auto* vertices = list.vertices().data();
  const auto* indices = list.indices().data();
  const size_t capacity = list.items().capacity();
  list.Build();
  list.Build();
  // An unchanged address after two more builds means that the storage was neither replaced nor
  // moved.
  EXPECT_EQ(list.vertices().data(), vertices);
  EXPECT_EQ(list.indices().data(), indices);
  EXPECT_EQ(list.items().capacity(), capacity);
  EXPECT_EQ(list.items().size(), 50u);
}

TEST(TextureDecoder, DecodesOnDemandAndShowsACheckerWhenTheFileIsRefused) {
  auto good = Texture::Create("good", 2, 1);
  good->SetSource("pictures/good.svg");
  auto bad = Texture::Create("bad", 0, 0);
  bad->SetSource("pictures/bad.svg");
  EXPECT_FALSE(good->EnsurePixels());  // headless: nothing decodes

  int calls = 0;
  // A decoder fills four bytes per pixel, here 2 x 1 x 4 = 8 bytes of 200, and returns false to
  // refuse a file.
  Texture::SetDecoder([&](const std::string& file, int w, int h, std::vector<std::uint8_t>& rgba) {
    ++calls;
    if (file != "pictures/good.svg") return false;
    rgba.assign(static_cast<size_t>(w * h * 4), 200);
    return true;
  });
  // The version is noted before the first successful decoding, which must raise it. The second
  // EnsurePixels finds the pixels in place and does not call the decoder, hence one call.
  const int version = good->version();
  EXPECT_TRUE(good->EnsurePixels());
  EXPECT_TRUE(good->EnsurePixels());
  EXPECT_EQ(calls, 1);
  EXPECT_GT(good->version(), version);
  EXPECT_EQ(good->GetPixel(1, 0).r, 200);

  LogCapture log;
  // A refused file still yields pixels: the call returns true, the log names the file, and the
  // texture, created as 0 x 0, is now 32 wide.
  EXPECT_TRUE(bad->EnsurePixels());
  EXPECT_TRUE(log.Contains("pictures/bad.svg"));
  EXPECT_EQ(bad->width(), 32);
  // Going 16 pixels along one axis changes the colour, and going 16 along both brings it back, as
  // on a checkerboard.
  EXPECT_NE(bad->GetPixel(0, 0), bad->GetPixel(16, 0));
  EXPECT_EQ(bad->GetPixel(0, 0), bad->GetPixel(16, 16));
}

}  // namespace
