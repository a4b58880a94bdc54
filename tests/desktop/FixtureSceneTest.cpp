#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/App.h"
#include "desktop/SystemFont.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/desktop/DesktopTestSupport.h"

namespace {
using namespace engine;
using desktoptest::Near;
using desktoptest::ReadPixel;

// A texture of one colour, made in code.
std::shared_ptr<Texture> Solid(const char* name, Color32 c, int size = 16) {
  auto t = Texture::Create(name, size, size);
  t->Allocate(size, size);
  std::vector<std::uint8_t> px(static_cast<size_t>(size * size * 4));
  for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
  t->SetPixels(0, 0, size, size, px);
  return t;
}

// An interface root: a canvas on its own rectangle.
Canvas* Hud() {
  GameObject* hud = GameObject::Create("Hud");
  hud->AddComponent<RectTransform>();
  return hud->AddComponent<Canvas>();
}

// One world unit is one sprite: 16 px at 16 px per unit.
SpriteRenderer* Square(const char* name, std::shared_ptr<Texture> tex, Vector3 at, int order = 0) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create(name, std::move(tex), 16.0f));
  r->SetSortingOrder(order);
  return r;
}

class FixtureScene : public ::testing::Test {
 protected:
  void SetUp() override {
    desktoptest::UseDummyDrivers();
    ASSERT_TRUE(app_.Open("fixture", false));
    app_.SetBackdrop(Color{0, 0, 0, 1});
    // The camera sees 10 units up: 72 px per unit on a 1280 x 720 screen.
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
  }
  // The screen pixel (top-left origin) of a world point.
  SDL_Point At(float x, float y) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint({x, y, 0});
    return {static_cast<int>(s.x), Screen::height() - 1 - static_cast<int>(s.y)};
  }
  Color32 PixelAt(float x, float y) {
    const SDL_Point p = At(x, y);
    return ReadPixel(app_.window().renderer(), p.x, p.y);
  }
  desktop::App app_;
};

TEST_F(FixtureScene, PixelsShowSpritesMeshParticlesEffectsBarAndText) {
  const Color32 red{220, 30, 30, 255}, green{30, 200, 60, 255}, blue{40, 60, 230, 255}, grey{128, 128, 128, 255};
  // Overlap: the higher order wins where they meet, whichever was made first.
  Square("top", Solid("red", red), {-6, 2, 0}, 2);
  Square("under", Solid("green", green), {-5.5f, 2, 0}, 1);
  // A mesh: one blue quad two units wide.
  GameObject* meshGo = GameObject::Create("Mesh");
  meshGo->transform()->SetPosition({-3, -2, 0});
  auto* body = meshGo->AddComponent<MeshRenderer>();
  auto mesh = Mesh::Create("quad");
  mesh->SetQuad(Rect{-1, -0.5f, 2, 1}, Rect{0, 0, 1, 1});
  body->SetMesh(mesh);
  body->material().SetMainTexture(Solid("blue", blue));
  // Particles: a burst at one point, a plain square each.
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({0, -3, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->main().playOnAwake = false;
  ps->main().startSpeed = 0.0f;
  ps->main().startSize = 1.0f;
  ps->main().startColor = Color{1, 1, 0, 1};
  ps->emission().rateOverTime = 0;
  ps->emission().bursts.push_back({0.0f, 3, 3, 1, 0.01f});
  ps->Play();
  ps->Step(0.01f);
  // A flashing sprite goes white; an outlined one gets a red rim.
  Square("flash", Solid("grey1", grey), {2, 2, 0})->material().SetFloat("_hint_range", 1.0f);
  auto* outlined = Square("outlined", Solid("grey2", grey), {5, 2, 0});
  outlined->material().SetFloat("_lineWidth", 4.0f);
  outlined->material().SetColor("_lineColor", Color{1, 0, 0, 1});
  // The HUD: a bar filled to half and a label.
  GameObject* hud = Hud()->gameObject();
  auto* barRect = GameObject::Create("Bar", hud->transform())->AddComponent<RectTransform>();
  barRect->SetSizeDelta({400, 40});
  barRect->SetAnchoredPosition({0, -250});
  auto* bar = barRect->gameObject()->AddComponent<Image>();
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);
  bar->SetColor(Color{0, 1, 0, 1});
  auto* labelRect = GameObject::Create("Label", hud->transform())->AddComponent<RectTransform>();
  labelRect->SetSizeDelta({400, 80});
  labelRect->SetAnchoredPosition({0, 250});
  auto* label = labelRect->gameObject()->AddComponent<Text>();
  label->SetFont(desktop::SystemFont::Open(desktop::FindGameFont()));
  label->SetFontSize(64);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color::white());
  label->SetText("HHHH");

  Canvas::UpdateCanvases();
  app_.Draw();
  app_.SaveScreenshot(desktoptest::PictureFile("fixture_scene.png"));

  EXPECT_TRUE(Near(PixelAt(-5.75f, 2), red)) << "order 2 lies over order 1";
  EXPECT_TRUE(Near(PixelAt(-5.1f, 2), green));
  EXPECT_TRUE(Near(PixelAt(-3.8f, -2), blue));
  EXPECT_TRUE(Near(PixelAt(-2.2f, -2), blue));
  EXPECT_TRUE(Near(PixelAt(-3, -1.2f), {0, 0, 0, 255})) << "the mesh ends at half a unit";
  EXPECT_TRUE(Near(PixelAt(0, -3), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(2, 2), {255, 255, 255, 255})) << "the flash covers the grey";
  EXPECT_TRUE(Near(PixelAt(5, 2), grey)) << "the outlined sprite itself";
  EXPECT_TRUE(Near(PixelAt(5.53f, 2), {255, 0, 0, 255})) << "its rim, just outside";
  EXPECT_TRUE(Near(PixelAt(5, 2.6f), {0, 0, 0, 255})) << "nothing beyond the rim";
  // The bar: its left half filled, its right half not.
  SDL_Renderer* r = app_.window().renderer();
  EXPECT_TRUE(Near(ReadPixel(r, 640 - 100, 360 + 250), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(ReadPixel(r, 640 + 100, 360 + 250), {0, 0, 0, 255}));
  // The label: white pixels inside its rectangle, none just below it.
  int lit = 0, below = 0;
  for (int y = 360 - 290; y < 360 - 210; ++y)
    for (int x = 440; x < 840; x += 2) lit += ReadPixel(r, x, y).r > 200;
  for (int x = 440; x < 840; x += 2) below += ReadPixel(r, x, 360 - 200).r > 200;
  EXPECT_GT(lit, 100);
  EXPECT_EQ(below, 0);
}

// The vignette's multiplier is how much of the screen stays clear: at 0.8 it
// shows not at all, at 0.3 in full; any other "_multiplier" is plain alpha.
TEST_F(FixtureScene, TheVignetteShowsMoreAsItsMultiplierFalls) {
  GameObject* hud = Hud()->gameObject();
  auto* rect = GameObject::Create("Vignette", hud->transform())->AddComponent<RectTransform>();
  rect->SetSizeDelta({200, 200});
  auto* vignette = rect->gameObject()->AddComponent<Image>();
  vignette->SetColor(Color{1, 0, 0, 1});
  vignette->material().SetShader("UI/Vignette");
  struct Case {
    const char* shader;
    float multiplier;
    int red;
  };
  for (const Case c : {Case{"UI/Vignette", 0.8f, 0}, Case{"UI/Vignette", 0.3f, 255}, Case{"UI/Vignette", 0.55f, 128},
                       Case{"UI/Vignette", 1.0f, 0}, Case{"Other", 0.8f, 204}}) {
    vignette->material().SetShader(c.shader);
    vignette->material().SetFloat("_multiplier", c.multiplier);
    Canvas::UpdateCanvases();
    app_.Draw();
    EXPECT_TRUE(Near(ReadPixel(app_.window().renderer(), 640, 360), {static_cast<std::uint8_t>(c.red), 0, 0, 255}))
        << c.shader << " " << c.multiplier;
  }
}

TEST_F(FixtureScene, TexturesUploadAgainOnlyWhenTheirVersionChanges) {
  auto tex = Solid("swap", {255, 0, 0, 255});
  Square("swap", tex, {0, 0, 0});
  Canvas::UpdateCanvases();
  app_.Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), {255, 0, 0, 255}));
  app_.Draw();
  std::vector<std::uint8_t> blue(16 * 16 * 4);
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  tex->SetPixels(0, 0, 16, 16, blue);
  app_.Draw();
  EXPECT_TRUE(Near(PixelAt(0, 0), {0, 0, 255, 255}));
}

TEST_F(FixtureScene, AResizeLaysTheCanvasOutAgain) {
  Canvas* canvas = Hud();
  Canvas::UpdateCanvases();
  const int layouts = canvas->layoutCount();
  SDL_SetWindowSize(app_.window().sdlWindow(), 800, 600);
  app_.PumpEvents();
  Canvas::UpdateCanvases();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_GT(canvas->layoutCount(), layouts);
  EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->rect().width, 800.0f);
}

// A line as an inline-icon text builds it: a glyph quad, then two quads whose
// second channel points into the icon atlas's lower-left and upper-right
// cells. Each quad is 100 x 100 around the screen centre's row.
class IconLine : public Graphic {
 public:
  std::shared_ptr<Texture> glyphs;
  const Texture* mainTexture() const override { return glyphs.get(); }
  void OnPopulateMesh(std::vector<UIVertex>& out) override {
    AddQuad(out, -150, -50, -50, 50, color(), {0, 0}, {1, 1});
    const Vector2 cells[2][2] = {{{0.05f, 0.05f}, {0.45f, 0.45f}}, {{0.55f, 0.55f}, {0.95f, 0.95f}}};
    for (int i = 0; i < 2; ++i) {
      const size_t first = out.size();
      AddQuad(out, -50.0f + 100.0f * i, -50, 50.0f + 100.0f * i, 50, color(), {0, 0}, {1, 1});
      const Vector2 lo = cells[i][0], hi = cells[i][1];
      const Vector2 uv1[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
      for (int c = 0; c < 4; ++c) out[first + static_cast<size_t>(c)].uv1 = uv1[c];
    }
  }
};

// The icon quads show their atlas cells untinted; the glyph keeps the batch's
// texture and the tint; a material with no atlas draws every quad as a glyph.
TEST_F(FixtureScene, InlineIconQuadsShowTheirAtlasCellsInsteadOfTheGlyph) {
  const Color32 red{220, 30, 30, 255}, blue{40, 60, 230, 255}, yellow{230, 210, 40, 255}, magenta{200, 40, 200, 255};
  // 16 x 16, rows from the bottom: red and blue below, yellow and magenta above.
  auto atlas = Texture::Create("icons", 16, 16);
  atlas->Allocate(16, 16);
  std::vector<std::uint8_t> px(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Color32 c = y < 8 ? (x < 8 ? red : blue) : (x < 8 ? yellow : magenta);
      std::uint8_t* p = &px[static_cast<size_t>((y * 16 + x) * 4)];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  atlas->SetPixels(0, 0, 16, 16, px);

  GameObject* hud = Hud()->gameObject();
  auto* rect = GameObject::Create("Line", hud->transform())->AddComponent<RectTransform>();
  rect->SetSizeDelta({300, 100});
  auto* line = rect->gameObject()->AddComponent<IconLine>();
  line->glyphs = Solid("glyphs", {255, 255, 255, 255});
  line->SetColor(Color{0, 1, 0, 1});
  auto icons = Material::Create("icons", "UI/InlineIcons");
  icons->SetTexture("_IconTex", atlas);
  line->SetMaterial(icons);

  Canvas::UpdateCanvases();
  app_.Draw();
  app_.SaveScreenshot(desktoptest::PictureFile("inline_icons.png"));
  SDL_Renderer* r = app_.window().renderer();
  EXPECT_TRUE(Near(ReadPixel(r, 540, 360), {0, 255, 0, 255})) << "the glyph, tinted";
  EXPECT_TRUE(Near(ReadPixel(r, 640, 360), red)) << "the lower-left cell";
  EXPECT_TRUE(Near(ReadPixel(r, 740, 360), magenta)) << "the upper-right cell";

  line->SetMaterial(Material::Create("plain", "UI/Default"));
  Canvas::UpdateCanvases();
  app_.Draw();
  for (int x : {540, 640, 740}) EXPECT_TRUE(Near(ReadPixel(r, x, 360), {0, 255, 0, 255})) << x;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  return e;
}

TEST_F(FixtureScene, TheLoopAnswersItsOwnKeysAndPassesEveryEventOn) {
  int heard = 0;
  app_.onEvent = [&](const SDL_Event&) { ++heard; };
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "arena_desktop_shots";
  std::filesystem::remove_all(folder);
  app_.screenshotFolder = folder;
  app_.Draw();

  for (SDL_Event e : {KeyDown(SDLK_F12), KeyDown(SDLK_F11), KeyDown(SDLK_RETURN, KMOD_LALT)}) SDL_PushEvent(&e);
  EXPECT_TRUE(app_.PumpEvents());
  EXPECT_GE(heard, 3);
  // F11 and Alt+Enter: fullscreen on, then off again.
  EXPECT_FALSE(app_.window().fullscreen());
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    pictures += entry.path().extension() == ".png" && std::filesystem::file_size(entry.path()) > 0;
  EXPECT_EQ(pictures, 1);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(app_.PumpEvents());
  std::filesystem::remove_all(folder);
}

}  // namespace
