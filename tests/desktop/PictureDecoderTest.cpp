/*
 * Turns small SVG files into Texture pixels, one picture that decodes and one that does not. Both
 * tests install the decoder first, write their file to the temp directory, let EnsurePixels do the
 * decoding and delete the file at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/PictureDecoder.h"
#include "engine/io/Log.h"
#include "engine/render/Texture.h"

namespace {
using namespace engine;

std::string Write(const char* name, const std::string& text) {
  const auto file = std::filesystem::temp_directory_path() / name;
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // path is handed back.
  std::ofstream(file) << text;
  return file.string();
}

TEST(PictureDecoder, SvgRasterisesAtTheTextureSizeWithRowsFromTheBottom) {
  desktop::InstallPictureDecoder();
  // Red on the top half, blue on the bottom half.
  const std::string file = Write("arena_halves.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                 "<rect x='0' y='0' width='8' height='4' fill='#ff0000'/>"
                                 "<rect x='0' y='4' width='8' height='4' fill='#0000ff'/></svg>");
  // One SVG unit covers four pixels here, so the two halves meet at row 16.
  auto texture = Texture::Create("halves", 32, 32);
  texture->SetSource(file);
  ASSERT_TRUE(texture->EnsurePixels());
  EXPECT_EQ(texture->GetPixel(16, 28), (Color32{255, 0, 0, 255}));  // y up: the top is red
  EXPECT_EQ(texture->GetPixel(16, 3), (Color32{0, 0, 255, 255}));
  std::filesystem::remove(file);
}

TEST(PictureDecoder, ABrokenPictureIsLoggedAndDrawnAsAChecker) {
  desktop::InstallPictureDecoder();
  const std::string file = Write("arena_broken.svg", "<svg width='8' height='8'><rect");
  auto texture = Texture::Create("broken", 0, 0);
  texture->SetSource(file);
  // Capturing starts after SetSource, so the logged path has to come from EnsurePixels.
  LogCapture log;
  ASSERT_TRUE(texture->EnsurePixels());
  EXPECT_TRUE(log.Contains(file));
  EXPECT_EQ(texture->width(), 32);
  EXPECT_NE(texture->GetPixel(0, 0), texture->GetPixel(16, 0));
  std::filesystem::remove(file);
}

}  // namespace
