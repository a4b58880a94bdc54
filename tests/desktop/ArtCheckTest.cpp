// The shipped pictures as the window draws them: every texture rasterises
// with something visible, no two sprites are the same picture, and a contact
// sheet of every sprite is left beside the test program for people to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/PictureDecoder.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/ResourceFiles.h"

using test_support::FilesUnder;

namespace {
namespace fs = std::filesystem;

// A sprite's pixels, rows from the bottom, RGBA.
struct Picture {
  int width = 0;
  int height = 0;
  // Holds width * height * 4 bytes, or nothing when the pixels could not be read; check for empty
  // before indexing.
  std::vector<std::uint8_t> rgba;
};

Picture PixelsOf(const engine::Sprite& sprite) {
  Picture p;
  const engine::Rect& r = sprite.rect();
  p.width = static_cast<int>(r.width);
  p.height = static_cast<int>(r.height);
  // Sized before the call that fills it. The cast comes first so that the product is worked out in
  // size_t and not in int.
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  if (!sprite.texture()->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), p.width, p.height, p.rgba))
    p.rgba.clear();
  return p;
}

// Some pixel at least `alpha` opaque.
bool HasPixelsAt(const std::vector<std::uint8_t>& rgba, std::uint8_t alpha) {
  // Starts at byte 3, the alpha of the first pixel, and steps one pixel at a time. An empty buffer
  // gives false.
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] >= alpha) return true;
  return false;
}

class ShippedArt : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    desktop::InstallPictureDecoder();
  }
};

TEST_F(ShippedArt, EveryTextureRasterisesAtItsSizeWithSomethingVisible) {
  engine::LogCapture log;
  const auto paths = FilesUnder("Textures", ".svg");
  ASSERT_FALSE(paths.empty());
  std::vector<std::string> faults;
  for (const std::string& path : paths) {
    auto texture = engine::Texture::Load(path);
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
      faults.push_back(path + ": no size");
      continue;
    }
    // The order matters: pixels() is read only once EnsurePixels has succeeded. 255 asks for at
    // least one fully opaque pixel.
    if (!texture->EnsurePixels())
      faults.push_back(path + ": does not rasterise");
    else if (!HasPixelsAt(texture->pixels(), 255))
      faults.push_back(path + ": nothing opaque");
  }
  // Logged warnings and errors join the same list, so one failure message shows both.
  for (const auto& line : log.Lines())
    if (line.level != engine::LogLevel::Info) faults.push_back(line.text);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(ShippedArt, NoTwoSpritesAreTheSamePictureAndAContactSheetIsWritten) {
  const auto paths = FilesUnder("Sprites", ".json");
  ASSERT_FALSE(paths.empty());
  std::map<std::vector<std::uint8_t>, std::string> seen;
  std::vector<std::string> faults;
  std::vector<Picture> pictures;
  for (const std::string& path : paths) {
    auto sprite = engine::Sprite::Load(path);
    if (!sprite || !sprite->texture() || !sprite->texture()->EnsurePixels()) {
      faults.push_back(path + ": does not load");
      continue;
    }
    Picture picture = PixelsOf(*sprite);
    // A fading frame may be see-through, never empty.
    if (!HasPixelsAt(picture.rgba, 1)) faults.push_back(path + ": nothing drawn");
    // A copy, because the picture itself is moved into the list for the sheet later. Different
    // shapes can hold the same bytes, such as 2x8 and 4x4 at 64 bytes each, and the size bytes
    // added at the end tell those apart.
    std::vector<std::uint8_t> key = picture.rgba;
    key.push_back(static_cast<std::uint8_t>(picture.width & 0xff));
    key.push_back(static_cast<std::uint8_t>(picture.height & 0xff));
    auto [it, fresh] = seen.emplace(std::move(key), path);
    if (!fresh) faults.push_back(path + ": the same picture as " + it->second);
    pictures.push_back(std::move(picture));
  }
  // Not fatal, so the sheet is still written when sprites are at fault.
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

  // Each sprite in a 136-pixel cell, shrunk to fit, on a grey sheet.
  constexpr int kCell = 136, kColumns = 10;
  // Division rounded up: 23 pictures need 3 rows, 20 need 2.
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  const int w = kCell * kColumns, h = kCell * rows;
  std::vector<std::uint8_t> sheet(static_cast<size_t>(w) * h * 4, 0);
  for (size_t i = 3; i < sheet.size(); i += 4) sheet[i - 3] = sheet[i - 2] = sheet[i - 1] = 96, sheet[i] = 255;
  for (size_t n = 0; n < pictures.size(); ++n) {
    const Picture& p = pictures[n];
    // Its cell stays grey, and the pictures after it keep their places.
    if (p.rgba.empty()) continue;
    // A cell has 128 pixels inside its margins. A 256-pixel side gives a scale of 0.5, while a
    // 64-pixel one stays at 1, as nothing is enlarged.
    const float scale = std::min(1.0f, (kCell - 8.0f) / static_cast<float>(std::max(p.width, p.height)));
    // Picture 23 lands in column 3, row 2, so at x 412, y 276.
    const int ox = static_cast<int>(n % kColumns) * kCell + 4, oy = static_cast<int>(n / kColumns) * kCell + 4;
    for (int y = 0; y < static_cast<int>(p.height * scale); ++y)
      for (int x = 0; x < static_cast<int>(p.width * scale); ++x) {
        // Takes the nearest source pixel and turns the rows over, since a Picture starts at the
        // bottom and the sheet at the top.
        const int sx = static_cast<int>(x / scale), sy = p.height - 1 - static_cast<int>(y / scale);
        const std::uint8_t* src = &p.rgba[(static_cast<size_t>(sy) * p.width + sx) * 4];
        std::uint8_t* dst = &sheet[(static_cast<size_t>(oy + y) * w + ox + x) * 4];
        const int a = src[3];
        // Blends over the grey: a value of 200 at alpha 128 gives (200 * 128 + 96 * 127) / 255 =
        // 148. The sheet's own alpha stays 255.
        for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((src[c] * a + dst[c] * (255 - a)) / 255);
      }
  }
  const fs::path file = fs::current_path() / "art_contact_sheet.png";
  // The surface borrows the sheet's memory, so the vector has to outlive it; freeing the surface
  // does not free the pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  // Not an ASSERT, which would return before the surface is freed.
  EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
  SDL_FreeSurface(surface);
  EXPECT_GT(fs::file_size(file), 0u);
}

}  // namespace
