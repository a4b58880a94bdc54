#include "game/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerReferences.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/units/Entity.h"
#include "desktop/App.h"
#include "desktop/AudioDevice.h"
#include "desktop/InputPump.h"
#include "desktop/SystemFont.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/pages/PageLayout.h"
#include "interface/pages/UIMenuPause.h"

namespace game {
namespace {

struct Shown {
  std::unique_ptr<desktop::App> app;
  std::shared_ptr<desktop::InputPump> pump;
  std::unique_ptr<desktop::AudioDevice> audio;
  std::shared_ptr<desktop::SystemFont> font;
  engine::Ref<engine::Text> countdown;
};
Shown& S() {
  static Shown shown;
  return shown;
}

bool HasDisplay() {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// Escape (or a pad's Start or B) and losing the window's focus open the
// game scene's pause page, which refuses in the shop and after the run.
void PausePlayingMatch() {
  if (UIMenuPause* page = engine::FindObjectOfType<UIMenuPause>()) page->GamePause(true);
}

class PauseBinding : public engine::Component {
 public:
  void Update() override {
    if (engine::Input::backKeyDown()) PausePlayingMatch();
  }
};

// The seconds left in the wave, as the match counts them; nothing before the
// match exists (the consent page, the menu).
class CountdownLabel : public engine::Component {
 public:
  void Update() override {
    MapMananger* map = MapMananger::Instance();
    if (auto* text = GetComponent<engine::Text>()) {
      // The shop, the level-up, pause and end pages have the screen: no clock over their titles.
      if (map && !pause_) pause_ = engine::FindObjectOfType<UIMenuPause>();
      const bool page = pages::PageCoversMatch(pause_.get());
      const std::string shown = !map || page ? std::string() : std::to_string(UIMatchInfor::GameTimeLeft);
      if (text->text() != shown) text->SetText(shown);
    }
    // The arena's floor is the map's colour.
    if (map && S().app) S().app->SetBackdrop(map->MapColor());
  }

 private:
  engine::Ref<UIMenuPause> pause_;  // the scene's, found once it exists
};

// PNG pixels: x right, y down from the top-left corner.
nlohmann::json Pixel(engine::Vector3 screen) {
  return {std::lround(screen.x), std::lround(static_cast<float>(engine::Screen::height()) - screen.y)};
}

nlohmann::ordered_json ScreenPoints() {
  nlohmann::ordered_json out;
  const engine::Camera* camera = engine::Camera::main();
  auto toScreen = [&](const engine::Transform* t) {
    return camera ? Pixel(camera->WorldToScreenPoint(t->position())) : nlohmann::json();
  };
  out["screen"] = {engine::Screen::width(), engine::Screen::height()};
  GameManager* match = GameManager::Instance();
  PlayerReferences* refs = match ? match->LocalPlayerReferences() : nullptr;
  FirstPlayerController* player = refs ? refs->FirstPlayer.get() : nullptr;
  out["player"] = player ? toScreen(player->transform()) : nlohmann::json();
  nlohmann::json enemies = nlohmann::json::array();
  if (match && match->EntitySpawnerManager)
    for (Entity* e : match->EntitySpawnerManager->GetllAllEnemies())
      // A dying enemy shrinks and fades in its death pose: only the living are listed.
      if (e && !e->destroyed() && !e->IsDead && e->gameObject()->activeInHierarchy())
        enemies.push_back(toScreen(e->transform()));
  out["enemies"] = enemies;
  // Shots are whatever draws on the shots' sorting layer.
  nlohmann::json shots = nlohmann::json::array();
  engine::Renderer::Enabled().ForEach([&](engine::Renderer& r) {
    if (!r.destroyed() && r.isActiveAndEnabled() && r.sortingLayerName() == "Shots")
      shots.push_back(toScreen(r.transform()));
  });
  out["projectiles"] = shots;
  nlohmann::json texts = nlohmann::json::array();
  if (engine::Text* text = S().countdown.get()) {
    engine::Vector2 c[4];
    text->rectTransform()->GetScreenCorners(c);
    const float h = static_cast<float>(engine::Screen::height());
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = h - std::max(c[0].y, c[2].y), y1 = h - std::min(c[0].y, c[2].y);
    texts.push_back({{"name", "countdown"},
                     {"text", text->text()},
                     {"rect", {std::lround(x0), std::lround(y0), std::lround(x1 - x0), std::lround(y1 - y0)}}});
  }
  out["hud_text"] = texts;
  return out;
}

}  // namespace

bool OpenWindow(const ShowOptions& options) {
  if (options.headless) return false;
  if (!HasDisplay()) {
    engine::Log::Info("No display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): running headless");
    return false;
  }
  auto app = std::make_unique<desktop::App>();
  // A screenshot steps as fast as it can: no waiting for the display.
  if (!app->Open("Arena", options.screenshot.empty())) {
    engine::Log::Info("No window could be opened: running headless");
    return false;
  }
  app->screenshotFolder = engine::PlayerPrefs::DefaultFile().parent_path() / "screenshots";
  // Keys, mouse and pads through the pump; sound through the card, silent
  // (logged) when there is none.
  S().pump = desktop::InputPump::Install();
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(app->window().sdlWindow(), &w, &h);
  SDL_GetWindowSizeInPixels(app->window().sdlWindow(), &pw, &ph);
  S().pump->SetWindowSize(w, h, pw, ph);
  app->onEvent = [](const SDL_Event& e) {
    if (S().pump) S().pump->Handle(e);
  };
  S().audio = std::make_unique<desktop::AudioDevice>();
  S().audio->Open();
  // The arena is measured in pixels: positional sounds are full within half
  // the screen's height of the camera and fade out a screen's width away.
  engine::Mixer::Shared().SetRolloff(360.0f, 1280.0f);
  S().pump->SetFocusListener([](bool focused) {
    if (S().audio) S().audio->SetFocus(focused);
    if (!focused) PausePlayingMatch();
  });
  S().font = desktop::SystemFont::Open(desktop::FindGameFont(), "GameFont");
  // The scene's texts name no font: they all draw in the game's.
  if (S().font) engine::Text::SetDefaultFont(S().font);
  S().app = std::move(app);
  return true;
}

bool WindowOpen() { return S().app != nullptr; }

void AddHud() {
  if (!WindowOpen() || S().countdown.get()) return;
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  hud->AddComponent<engine::RectTransform>();
  hud->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  hud->AddComponent<engine::CanvasScaler>();
  engine::GameObject* label = engine::GameObject::Create("Countdown", hud->transform());
  auto* rect = label->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, -12});
  rect->SetSizeDelta({200, 64});
  auto* text = label->AddComponent<engine::Text>();
  text->SetFont(S().font);
  text->SetFontSize(48);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::white());
  label->AddComponent<CountdownLabel>();
  hud->AddComponent<PauseBinding>();
  // The match may come later (after the consent page): the HUD waits for it.
  engine::DontDestroyOnLoad(hud);
  if (MapMananger* map = MapMananger::Instance()) S().app->SetBackdrop(map->MapColor());
  S().countdown = engine::Ref<engine::Text>(text);
}

bool RunWindowFrames(const ShowOptions& options, int maxFrames) {
  desktop::App& app = *S().app;
  if (options.screenshot.empty()) {
    // --frames bounds a windowed run too, and reports how long its frames took.
    app.Run(options.framesGiven ? std::min(maxFrames, options.frames - 1) : maxFrames);
    if (options.framesGiven && !app.frameMs().empty()) {
      std::vector<float> ms = app.frameMs();
      std::sort(ms.begin(), ms.end());
      const auto at = [&](double q) { return (double)ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
      std::printf("%s\n", nlohmann::ordered_json({{"event", "frame_times"},
                                                  {"display_frames", ms.size()},
                                                  {"median_ms", std::round(at(0.5) * 1000) / 1000},
                                                  {"p99_ms", std::round(at(0.99) * 1000) / 1000}})
                              .dump()
                              .c_str());
    }
    return true;
  }
  // The first frame already ran (it loaded the scene).
  for (int i = 1; i < options.frames && !engine::Engine::hasQuit(); ++i) {
    app.PumpEvents();
    engine::Engine::Step(1.0f / 60.0f);
  }
  app.Draw();
  if (!app.SaveScreenshot(options.screenshot)) return false;
  std::ofstream json(options.screenshot + ".json");
  json << ScreenPoints().dump(1) << "\n";
  app.Present();
  return static_cast<bool>(json);
}

void CloseWindow() {
  S().countdown = nullptr;
  if (S().audio) S().audio->Close();
  S().audio.reset();
  if (S().pump) engine::Input::SetSource(nullptr);
  S().pump.reset();
  S().app.reset();
  if (S().font && engine::Text::defaultFont() == S().font) engine::Text::SetDefaultFont(nullptr);
  S().font.reset();
  if (SDL_WasInit(0)) SDL_Quit();
}

}  // namespace game
