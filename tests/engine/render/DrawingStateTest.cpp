/*
 * Checks the state that decides how things are drawn: sprite geometry, material instances, sorting
 * and colour, mesh data, and the names under which components can be added. Sprite bounds are
 * worked out from pixels and then passed on by the renderer, which mirrors them when flipped. The
 * material test follows one shared material through two renderers to show when a private instance
 * appears and when it goes. Faulty input is checked through captured log lines along with the
 * values that replace it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {
using namespace engine;

TEST(Sprite, RectanglePivotAndPixelsPerUnitGiveTheDrawnBounds) {
  auto atlas = Texture::Create("weapons", 1024, 512);
  // A 64 x 32 picture at (128, 256) with its pivot 16 px in from the left.
  auto gun = Sprite::Create("pistol", atlas, Rect{128, 256, 64, 32}, Vector2{16, 16}, 4.0f);
  // The rectangle is in atlas pixels, so its centre is (128 + 32, 256 + 16).
  EXPECT_EQ(gun->rect().center(), (Vector2{160, 272}));
  EXPECT_EQ(gun->size(), (Vector2{16, 8}));
  // At 4 pixels a unit the 64 x 32 picture measures 16 x 8 units. The pivot, 16 / 4 = 4 units in
  // from the left and the bottom, is the origin, so the bounds start at (-4, -4).
  EXPECT_EQ(gun->localBounds(), (Rect{-4, -4, 16, 8}));

  GameObject* go = GameObject::Create("Weapon");
  auto* renderer = go->AddComponent<SpriteRenderer>();
  // Without a sprite the bounds are an empty rectangle, so they can be asked for before one is
  // set.
  EXPECT_EQ(renderer->localBounds(), (Rect{}));
  renderer->SetSprite(gun);
  renderer->SetFlipX(true);
  // The flip mirrors around the pivot and not around the picture's centre: the span -4 to 12
  // becomes -12 to 4.
  EXPECT_EQ(renderer->localBounds(), (Rect{-12, -4, 16, 8}));
  renderer->SetFlipY(true);
  EXPECT_EQ(renderer->localBounds(), (Rect{-12, -4, 16, 8}));  // symmetric vertically around the pivot

  // With no rectangle, pivot or scale given, the sprite covers the whole texture, pivots at its
  // centre and uses 100 pixels a unit.
  auto whole = Sprite::Create("coin", Texture::Create("coin", 40, 20));
  EXPECT_EQ(whole->pivot(), (Vector2{20, 10}));
  EXPECT_EQ(whole->pixelsPerUnit(), 100.0f);
}

TEST(Sprite, BadSizesAreLoggedAndMadeSane) {
  LogCapture log;
  // Three faults at once: no texture, a negative width and a scale of zero, by which sizes would
  // be divided. A sprite still comes back, with width 0 and the default scale.
  auto s = Sprite::Create("broken", nullptr, Rect{0, 0, -5, 10}, Vector2{}, 0.0f);
  EXPECT_EQ(s->pixelsPerUnit(), 100.0f);
  EXPECT_EQ(s->rect().width, 0.0f);
  EXPECT_TRUE(log.Contains("\"broken\""));
}

TEST(Renderer, EachRendererChangesItsOwnMaterialInstance) {
  auto flash = Material::Create("FlashMaterial", "Sprites/Flash");
  flash->SetFloat("_hint_range", 0.0f);
  GameObject* a = GameObject::Create("EnemyA");
  auto* ra = a->AddComponent<MeshRenderer>();
  ra->SetMaterial(flash);
  // The copy is made before either renderer has an instance of its own, so both start from the
  // same shared material.
  GameObject* b = Instantiate(a);
  auto* rb = b->GetComponent<MeshRenderer>();

  auto atlas = Texture::Create("slime_atlas", 256, 256);
  // Asking for material() gives this renderer a private instance, and the writes go there. Neither
  // the other renderer nor the shared material sees them.
  ra->material().SetTexture("_MainTex", atlas);
  ra->material().SetFloat("_hint_range", 1.0f);
  EXPECT_EQ(ra->material().GetFloat("_hint_range"), 1.0f);
  // Once an instance exists, sharedMaterial() returns it, which is why the texture set through
  // material() shows up here.
  EXPECT_EQ(ra->sharedMaterial()->mainTexture(), atlas);
  EXPECT_EQ(rb->material().GetFloat("_hint_range"), 0.0f);
  EXPECT_EQ(flash->GetFloat("_hint_range"), 0.0f);
  EXPECT_EQ(rb->material().shader(), "Sprites/Flash");

  // Switching materials drops the instance; the next change makes a new one.
  auto outline = Material::Create("OutLineMaterial");
  ra->SetMaterial(outline);
  EXPECT_FALSE(ra->hasMaterialInstance());
  EXPECT_EQ(ra->sharedMaterial(), outline);
  ra->material().SetFloat("_lineWidth", 0.0f);
  ra->material().SetColor("_lineColor", Color::black());
  EXPECT_TRUE(ra->material().HasProperty("_lineWidth"));
  EXPECT_FALSE(outline->HasProperty("_lineWidth"));
  EXPECT_EQ(ra->material().GetColor("_lineColor"), Color::black());
  // Reading a property that was never set gives a neutral value, a clear colour or a null texture,
  // and does not fail.
  EXPECT_EQ(ra->material().GetColor("_missing"), Color::clear());
  EXPECT_EQ(ra->material().GetTexture("_missing"), nullptr);
}

TEST(Renderer, SortingAndSpriteStateCarryIntoCopies) {
  GameObject* piece = GameObject::CreateTemplate("Appearance");
  auto* r = piece->AddComponent<SpriteRenderer>();
  r->SetSortingLayerName("Player");
  r->SetSortingOrder(5);
  r->SetColor(Color::red());
  auto sprite = Sprite::Create("hat", Texture::Create("hat", 32, 32));
  r->SetSprite(sprite);
  GameObject* copy = Instantiate(piece);
  auto* c = copy->GetComponent<SpriteRenderer>();
  EXPECT_EQ(c->sortingLayerName(), "Player");
  EXPECT_EQ(c->sortingOrder(), 5);
  EXPECT_EQ(c->color(), Color::red());
  // The copy refers to the same sprite object; only the renderer's own state is duplicated.
  EXPECT_EQ(c->sprite(), sprite);
}

TEST(Mesh, TwoUvChannelsAndColoursPerVertexValidate) {
  auto mesh = Mesh::Create("quad");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetUV2({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
  mesh->SetColors(std::vector<Color>(4, Color::white()));
  // Six indices make two triangles, and each must be below the vertex count of 4.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  EXPECT_TRUE(mesh->Validate());
  EXPECT_EQ(mesh->triangleCount(), 2);

  LogCapture log;
  // Two faults are planted together, and both must be logged, so validation may not stop at the
  // first.
  mesh->SetUV2({{0, 0}});
  mesh->SetTriangles({0, 1, 7});
  EXPECT_FALSE(mesh->Validate());
  EXPECT_TRUE(log.Contains("uv2 has 1 entries for 4 vertices"));
  EXPECT_TRUE(log.Contains("index 7"));
}

}  // namespace

namespace {
using namespace engine;

// Templates name their components; each presentation class must be known.
TEST(PresentationTypes, EveryComponentCanBeAddedByName) {
  const char* names[] = {"SpriteRenderer", "MeshRenderer", "ParticleSystem", "ArmatureComponent",
                         "Animator",       "Joystick",     "Text",           "Image",
                         "RawImage",       "CanvasGroup",  "AudioSource"};
  GameObject* go = GameObject::Create("Everything");
  for (const char* name : names) {
    Component* c = go->AddComponent(name);
    // The assertion ends the test at an unknown name, before the null pointer would be
    // dereferenced below. The name read back must match as well, so a type registered under
    // another name is caught.
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(TypeRegistry::NameOf(*c), name);
  }
}

}  // namespace
