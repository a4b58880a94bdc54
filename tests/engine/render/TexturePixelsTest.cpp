/*
 * Checks that a texture's pixel bytes can be written and read by rectangular block, keep their
 * place through a resize and stay untouched when a block is refused. Both tests create an empty
 * canvas and allocate it before touching pixels, at 4 bytes each. The version counter shows
 * whether a write took effect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

TEST(TexturePixels, RegionsWriteReadAndSurviveAResize) {
  auto tex = Texture::Create("Canvas", 0, 0);
  EXPECT_FALSE(tex->hasPixels());
  tex->Allocate(4, 3);
  // 4 x 3 pixels at 4 bytes each; (3, 2) below is the last of them.
  EXPECT_EQ(tex->pixels().size(), 48u);
  EXPECT_EQ(tex->GetPixel(3, 2), (Color32{0, 0, 0, 0}));
  const int version = tex->version();

  // A 2 x 2 block at (1, 1), bottom row first.
  const std::vector<std::uint8_t> block = {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255};
  ASSERT_TRUE(tex->SetPixels(1, 1, 2, 2, block));
  EXPECT_EQ(tex->version(), version + 1);
  EXPECT_EQ(tex->GetPixel(1, 1).r, 10);
  EXPECT_EQ(tex->GetPixel(2, 1).r, 20);
  EXPECT_EQ(tex->GetPixel(1, 2).r, 30);
  EXPECT_EQ(tex->GetPixel(2, 2).r, 40);
  std::vector<std::uint8_t> back(16);
  ASSERT_TRUE(tex->GetPixels(1, 1, 2, 2, back));
  EXPECT_EQ(back, block);

  // Wider and lower: the lower-left region stays, the rest is clear.
  tex->Resize(6, 2);
  EXPECT_EQ(tex->width(), 6);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(tex->GetPixel(1, 1).r, 10);
  EXPECT_EQ(tex->GetPixel(2, 1).r, 20);
  // Row 2 went with the old height, so this position is now outside and reads as clear.
  EXPECT_EQ(tex->GetPixel(1, 2), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(tex->GetPixel(5, 1), (Color32{0, 0, 0, 0}));
}

TEST(TexturePixels, BlocksOutsideOrOfTheWrongSizeAreRefused) {
  auto tex = Texture::Create("Canvas", 0, 0);
  tex->Allocate(4, 4);
  const int version = tex->version();
  const std::vector<std::uint8_t> four(16, 7);
  LogCapture log;
  // The 16 bytes fit a 2 x 2 block, but from (3, 3) it would reach x = 4 and y = 4, one past the
  // last index.
  EXPECT_FALSE(tex->SetPixels(3, 3, 2, 2, four));
  // 2 x 1 pixels need 8 bytes; a longer buffer is refused, not cut.
  EXPECT_FALSE(tex->SetPixels(0, 0, 2, 1, four));
  std::vector<std::uint8_t> out(16);
  EXPECT_FALSE(tex->GetPixels(-1, 0, 2, 2, out));
  EXPECT_EQ(tex->version(), version);
  EXPECT_EQ(tex->GetPixel(3, 3), (Color32{0, 0, 0, 0}));
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture \"Canvas\": SetPixels: block 2x2 at (3, 3) is outside its 4x4"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture \"Canvas\": SetPixels: expected 8 bytes, got 16"));
}

}  // namespace
