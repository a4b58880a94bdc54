#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "tests/desktop/DesktopTestSupport.h"

namespace {
using engine::Color32;

struct Picture {
  SDL_Surface* surface = nullptr;
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
  Color32 At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < surface->w && y < surface->h; }
};

// Runs the game for a screenshot; its JSON, the picture loaded into `picture`.
// Tests that may run side by side keep their pictures under their own `name`.
nlohmann::json Shoot(int frames, Picture& picture, const std::string& extra = " --seed=1",
                     const std::string& name = "") {
  desktoptest::UseDummyDrivers();
  const std::string file = desktoptest::PictureFile((name.empty() ? "wave_" + std::to_string(frames) : name) + ".png");
  std::filesystem::remove(file);
  const std::string command = std::string("\"") + ARENA_GAME_EXE + "\" --screenshot=\"" + file +
                              "\" --frames=" + std::to_string(frames) + extra + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  EXPECT_NE(loaded, nullptr) << file;
  if (loaded) {
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
  }
  std::ifstream in(file + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Checks one shot; adds the living enemies it had on the screen to `onScreen`.
void CheckShot(int frames, int& onScreen) {
  Picture shot;
  const nlohmann::json points = Shoot(frames, shot);
  ASSERT_NE(shot.surface, nullptr);
  ASSERT_FALSE(points.is_discarded());
  ASSERT_EQ(points["screen"], nlohmann::json({1280, 720}));
  // The arena's floor: a corner nothing stands on.
  const Color32 arena = shot.At(2, shot.surface->h - 3);

  const int px = points["player"][0], py = points["player"][1];
  ASSERT_TRUE(shot.Inside(px, py));
  const Color32 player = shot.At(px, py - 2);
  EXPECT_GT(Difference(player, arena), 40);
  // The player is blue, flashing white or its fading pose: never the sand's warm hue.
  EXPECT_GT(player.b, arena.b);

  for (const auto& e : points["enemies"]) {
    const int x = e[0], y = e[1];
    if (!shot.Inside(x, y)) continue;
    ++onScreen;
    EXPECT_GT(Difference(shot.At(x, y), arena), 40) << "enemy at " << x << ", " << y;
  }
  for (const auto& p : points["projectiles"]) {
    const int x = p[0], y = p[1];
    if (shot.Inside(x, y)) {
      EXPECT_GT(Difference(shot.At(x, y), arena), 40) << "shot at " << x << ", " << y;
    }
  }

  ASSERT_EQ(points["hud_text"].size(), 1u);
  const auto& rect = points["hud_text"][0]["rect"];
  int lit = 0;
  for (int y = rect[1]; y < int(rect[1]) + int(rect[3]); ++y)
    for (int x = rect[0]; x < int(rect[0]) + int(rect[2]); ++x)
      if (shot.Inside(x, y)) lit += Difference(shot.At(x, y), {255, 255, 255, 255}) < 30;
  EXPECT_GT(lit, 50) << "the countdown's rectangle holds white text";
  EXPECT_FALSE(std::string(points["hud_text"][0]["text"]).empty());
}

TEST(Screenshot, TheTenSecondWaveShowsThePlayerAndTheCountdown) {
  int onScreen = 0;
  CheckShot(600, onScreen);
}

// In the first seconds enemies near the player, but who is where (and who the
// turret already killed) moves with every draw before the match: a few shots
// are taken and at least one must show a living enemy.
TEST(Screenshot, AnEnemyOnScreenDrawsOverTheArena) {
  int onScreen = 0;
  for (int frames : {150, 200, 250, 300}) CheckShot(frames, onScreen);
  EXPECT_GE(onScreen, 1);
}

// The harness's player answers the level-up and shop pages, so a later wave
// is reached and drawn.
TEST(Screenshot, AShotOfTheFifthWaveGetsPastThePagesBetweenWaves) {
  desktoptest::UseDummyDrivers();
  const std::string file = desktoptest::PictureFile("wave_five.png");
  const std::string command =
      std::string("\"") + ARENA_GAME_EXE + "\" --screenshot=\"" + file + "\" --frames=9300 --seed=1 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(out.find(R"("event":"shop","wave":4)"), std::string::npos) << out;
  EXPECT_NE(out.find(R"("event":"wave_start","wave":5)"), std::string::npos) << out;
  EXPECT_EQ(out.find(R"("event":"wave_start","wave":6)"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// This run is lost in its eleventh wave: the shot shows the end page, its
// stats panel drawn behind its rows on the left and no countdown over it.
TEST(Screenshot, TheEndPageDrawsItsStatsPanelWhereItsRowsAreAndNoCountdown) {
  Picture shot;
  const nlohmann::json points = Shoot(30000, shot, " --seed=6 --difficulty=4", "end_page_panel");
  ASSERT_NE(shot.surface, nullptr);
  ASSERT_FALSE(points.is_discarded());
  ASSERT_EQ(points["hud_text"].size(), 1u);
  EXPECT_EQ(points["hud_text"][0]["text"], "");
  const Color32 page = shot.At(1200, 400);
  // The panel's top right corner, right of its rows' values, and the spot
  // below and left of it that the panel keeps clear.
  EXPECT_GT(Difference(shot.At(370, 150), page), 40) << "inside the panel";
  EXPECT_LT(Difference(shot.At(40, 600), page), 10) << "left of the panel";
}

std::string Channels(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The average colour of what stands out from `ground` in a box, and how many
// pixels do.
struct Ink {
  Color32 colour;
  int pixels = 0;
};
Ink InkIn(const Picture& shot, int x0, int x1, int y0, int y1, Color32 ground) {
  int sum[3] = {}, n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color32 c = shot.At(x, y);
      if (Difference(c, ground) <= 60) continue;
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, ++n;
    }
  if (n == 0) return {};
  return {{static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
           static_cast<std::uint8_t>(sum[2] / n), 255},
          n};
}

// The same end page: each of the sixteen stats rows starts with its own icon
// from the atlas, not with a mark in the colour of the row's text.
TEST(Screenshot, TheEndPageStatsRowsShowTheirOwnIcons) {
  Picture shot;
  Shoot(30000, shot, " --seed=6 --difficulty=4", "end_page_icons");
  ASSERT_NE(shot.surface, nullptr);
  const Color32 panel = shot.At(370, 150);
  std::vector<Color32> icons;
  for (int row = 0; row < 16; ++row) {
    const int y = 165 + row * 388 / 15;  // the rows' centres, first to last
    const Ink icon = InkIn(shot, 98, 124, y - 8, y + 9, panel);
    const Ink label = InkIn(shot, 128, 180, y - 8, y + 9, panel);
    ASSERT_GT(icon.pixels, 4) << "row " << row;
    ASSERT_GT(label.pixels, 4) << "row " << row;
    EXPECT_GT(Difference(icon.colour, label.colour), 50)
        << "row " << row << ": icon " << Channels(icon.colour) << ", text " << Channels(label.colour);
    icons.push_back(icon.colour);
  }
  // Maximum health's heart is red.
  EXPECT_GT(icons[0].r, icons[0].g + 60);
  int distinct = 0;
  for (size_t i = 0; i < icons.size(); ++i) {
    bool seen = false;
    for (size_t j = 0; j < i; ++j) seen = seen || Difference(icons[i], icons[j]) < 20;
    distinct += !seen;
  }
  EXPECT_GE(distinct, 10) << "icons of different colours";
}

}  // namespace
