/*
 * Manages a picture's identity, size and optional RGBA8 pixels. Loading takes just the size from
 * an SVG or PNG file and records the file as the source; EnsurePixels later hands that source to
 * the installed decoder. Textures made in code get their storage from Allocate or Resize, and
 * block reads and writes are refused until pixels exist. Changes to the pixels made here bump the
 * version, which tells a backend to upload again. The decoder is shared by all textures, so it
 * must be installed before pixels are asked for.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// "64", "64px", "64.5" -> 64; units other than px and percentages are no size.
std::optional<int> SvgLength(const char* text) {
  std::string s(text ? text : "");
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  std::string unit(end);
  // An end pointer still at the start means no number was read. strtod also accepts "inf" and
  // "nan", hence the finite test, and the upper limit keeps the rounded value within int.
  if (end == s.c_str() || !(unit.empty() || unit == "px") || !std::isfinite(v) || v < 0 || v > 1e6) return std::nullopt;
  // Rounds to the nearest whole pixel, halves away from zero: 64.4 gives 64 and 64.5 gives 65.
  return static_cast<int>(std::lround(v));
}

bool ReadSvgSize(const std::filesystem::path& file, const std::string& name, int& w, int& h) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_file(file.c_str());
  if (!result) {
    Log::Error(name + ": (root): cannot parse the SVG: " + result.description());
    return false;
  }
  pugi::xml_node svg = doc.child("svg");
  if (!svg) {
    Log::Error(name + ": (root): no <svg> root element");
    return false;
  }
  auto width = SvgLength(svg.attribute("width").as_string(nullptr));
  auto height = SvgLength(svg.attribute("height").as_string(nullptr));
  if (!width || !height) {
    // Without a pixel size the viewBox gives one.
    std::istringstream box(svg.attribute("viewBox").as_string(""));
    double x = 0, y = 0, bw = -1, bh = -1;
    box >> x >> y >> bw >> bh;
    if (!box.fail() && bw >= 0 && bh >= 0) {
      // Only the missing dimension is filled in, so an explicit size wins: width "200" without a
      // height and viewBox "0 0 64 32" gives 200 x 32.
      if (!width) width = static_cast<int>(std::lround(bw));
      if (!height) height = static_cast<int>(std::lround(bh));
    }
  }
  if (!width || !height) {
    Log::Error(name + ": " + (!width ? "width" : "height") + ": expected a size in pixels");
    return false;
  }
  w = *width;
  h = *height;
  return true;
}

bool ReadPngSize(const std::filesystem::path& file, const std::string& name, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The byte count is checked first, so a file shorter than 24 bytes is refused. IHDR must follow
  // the 8-byte signature and the 4-byte chunk length, which puts the width at byte 16 and the
  // height at byte 20.
  if (in.gcount() != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    Log::Error(name + ": (header): not a PNG file");
    return false;
  }
  // PNG stores integers with the highest byte first; shifting gives the same result on any host
  // byte order. Bytes 0, 0, 1, 0 make 256.
  auto big = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           std::uint32_t(head[at + 3]);
  };
  std::uint32_t pw = big(16), ph = big(20);
  // The same limit as for SVG lengths; it also guarantees that the casts to int below keep the
  // value.
  if (pw > 1000000 || ph > 1000000) {
    Log::Error(name + ": (header): size out of range");
    return false;
  }
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

Texture::Decoder& InstalledDecoder() {
  static Texture::Decoder decoder;
  return decoder;
}

std::shared_ptr<Texture> ReadTexture(std::string_view path) {
  std::error_code ec;
  std::string stem = std::filesystem::path(std::string(path)).filename().string();
  // The SVG takes precedence. If it exists but cannot be read, the load fails without trying the
  // PNG, so the logged error names the file at fault.
  for (std::string_view ext : {".svg", ".png"}) {
    std::filesystem::path file = Resources::FileFor(path, ext);
    // With the error code overload, a file system error counts as "not there" instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string name = std::string(path) + std::string(ext);
    int w = 0, h = 0;
    bool ok = ext == ".svg" ? ReadSvgSize(file, name, w, h) : ReadPngSize(file, name, w, h);
    if (!ok) return nullptr;
    auto texture = std::make_shared<Texture>(stem, w, h);
    texture->SetSource(file.string());
    return texture;
  }
  Log::Error("Resources: missing texture " + Resources::FileFor(path, ".svg").string() + " (or .png)");
  return nullptr;
}

}  // namespace

namespace {
// Ids start at 1 and are not restarted by the test reset, so a cache keyed by id cannot confuse
// textures made before and after it.
std::uint64_t NextTextureId() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), id_(NextTextureId()), width_(width), height_(height) {
  if (width_ < 0 || height_ < 0) {
    Log::Warning("Texture \"" + name_ + "\" has a negative size; taken as empty");
    width_ = width_ < 0 ? 0 : width_;
    height_ = height_ < 0 ? 0 : height_;
  }
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  return Resources::LoadAsset<Texture>(path, ReadTexture);
}

void Texture::Allocate(int width, int height) {
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  MarkChanged();
}

void Texture::Resize(int width, int height) {
  width = width < 0 ? 0 : width;
  height = height < 0 ? 0 : height;
  // The old rows are moved aside because a new width changes where each row starts, so they cannot
  // stay in place. Going from 4 x 4 to 2 x 8 keeps a 2 x 4 region, and row 1 moves from byte 16 to
  // byte 8.
  std::vector<std::uint8_t> old = std::move(pixels_);
  const int oldW = width_, oldH = height_;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  const int keepW = std::min(oldW, width), keepH = std::min(oldH, height);
  // A texture that had no pixels has nothing to copy and simply comes out transparent at the new
  // size.
  for (int row = 0; row < keepH && !old.empty(); ++row) {
    std::memcpy(&pixels_[(static_cast<size_t>(row) * width) * 4], &old[(static_cast<size_t>(row) * oldW) * 4],
                static_cast<size_t>(keepW) * 4);
  }
  width_ = width;
  height_ = height;
  MarkChanged();
}

// Shared gate for SetPixels and GetPixels, run before either touches memory. Their row copies do
// no bounds checks of their own, so both the block's position and the buffer's length must be
// settled here.
bool Texture::Block(int x, int y, int w, int h, size_t bytes, const char* what) const {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_ || pixels_.empty()) {
    Log::Error("Texture \"" + name_ + "\": " + what + ": block " + std::to_string(w) + "x" + std::to_string(h) +
               " at (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside its " + std::to_string(width_) +
               "x" + std::to_string(height_) + " pixels");
    return false;
  }
  if (bytes != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
    Log::Error("Texture \"" + name_ + "\": " + what + ": expected " + std::to_string(w * h * 4) + " bytes, got " +
               std::to_string(bytes));
    return false;
  }
  return true;
}

bool Texture::SetPixels(int x, int y, int w, int h, std::span<const std::uint8_t> rgba) {
  if (!Block(x, y, w, h, rgba.size(), "SetPixels")) return false;
  for (int row = 0; row < h; ++row) {
    // The caller's rows are tightly packed while the texture's are width_ pixels apart, hence one
    // copy per row. In an 8 wide texture, a block at (2, 1) starts at byte (1 * 8 + 2) * 4 = 40.
    std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * 4], &rgba[static_cast<size_t>(row) * w * 4],
                static_cast<size_t>(w) * 4);
  }
  MarkChanged();
  return true;
}

bool Texture::GetPixels(int x, int y, int w, int h, std::span<std::uint8_t> rgba) const {
  if (!Block(x, y, w, h, rgba.size(), "GetPixels")) return false;
  for (int row = 0; row < h; ++row) {
    std::memcpy(&rgba[static_cast<size_t>(row) * w * 4], &pixels_[(static_cast<size_t>(y + row) * width_ + x) * 4],
                static_cast<size_t>(w) * 4);
  }
  return true;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetDecoder(Decoder decoder) { InstalledDecoder() = std::move(decoder); }
bool Texture::hasDecoder() { return static_cast<bool>(InstalledDecoder()); }

bool Texture::EnsurePixels() {
  // Pixels already in memory win, so a picture is decoded once and edits made to it are not
  // overwritten.
  if (hasPixels()) return true;
  if (source_.empty() || !InstalledDecoder()) return false;
  std::vector<std::uint8_t> rgba;
  // The decoder gets the size found at load and must fill exactly width x height x 4 bytes. Any
  // other amount counts as failure, because the pixel accessors index by that size.
  const bool ok = InstalledDecoder()(source_, width_, height_, rgba) && width_ > 0 && height_ > 0 &&
                  rgba.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  if (ok) {
    pixels_ = std::move(rgba);
    MarkChanged();
    return true;
  }
  Log::Error(source_ + ": (pixels): cannot decode the picture; drawn as a checker");
  // The checker is stored as ordinary pixels, so the next call returns at the top and a bad file
  // is neither decoded nor logged again.
  if (width_ <= 0 || height_ <= 0) width_ = height_ = 32;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
      // Squares are 16 pixels wide: (0, 0) is light, (16, 0) gives an odd sum and is dark, and
      // (16, 16) is light again.
      const bool light = ((x / 16) + (y / 16)) % 2 == 0;
      p[0] = light ? 255 : 40;
      p[1] = light ? 0 : 40;
      p[2] = light ? 255 : 40;
      p[3] = 255;
    }
  MarkChanged();
  return true;
}

void RegisterTextureTypes() {
  // Assigning nullptr empties the std::function, so hasDecoder() turns false. Textures that
  // already have pixels keep them.
  RegisterReset([] { InstalledDecoder() = nullptr; });
}

}  // namespace engine
