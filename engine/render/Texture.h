#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// A picture in pixels, shared by the sprites and materials that show it.
// Headless code needs only its identity and size; the pixels of a loaded
// picture are the desktop front end's business, found again through source().
// A texture made in code (the glyph atlas) may hold its own RGBA8 pixels.
class Texture {
 public:
  Texture(std::string name, int width, int height);
  static std::shared_ptr<Texture> Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
  }
  // "Textures/Burrlet" is <data>/Textures/Burrlet.svg or, failing that, .png;
  // the size comes from the SVG root's width/height (or viewBox) or the PNG
  // header. One shared texture per path; null after one log line.
  static std::shared_ptr<Texture> Load(std::string_view path);

  const std::string& name() const { return name_; }
  // Unique to this texture for the process: a backend's cache key that a
  // later texture at the same address never shares.
  std::uint64_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The file the pixels come from ("" for a texture made in code).
  const std::string& source() const { return source_; }
  void SetSource(std::string file) { source_ = std::move(file); }
  // Starts at 1 and grows whenever the pixels change, so a backend knows to
  // upload the texture again.
  int version() const { return version_; }
  void MarkChanged() { ++version_; }

  // RGBA8 pixel storage, four bytes per pixel, rows from the bottom (y = 0)
  // up, so that pixel (x, y) sits at uv ((x + 0.5) / width, (y + 0.5) / height).
  // Empty until Allocate or Resize.
  bool hasPixels() const { return !pixels_.empty(); }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // width x height pixels of transparent black, whatever was there.
  void Allocate(int width, int height);
  // A new size keeping the pixels of the overlapping lower-left region; the
  // rest is transparent black.
  void Resize(int width, int height);
  // Writes / reads a w x h block whose lower-left pixel is (x, y); `rgba`
  // holds w * h * 4 bytes, rows from the bottom up. A block that does not
  // lie wholly inside, or a buffer of the wrong size, is refused with a log
  // line (false). Writing bumps the version.
  bool SetPixels(int x, int y, int w, int h, std::span<const std::uint8_t> rgba);
  bool GetPixels(int x, int y, int w, int h, std::span<std::uint8_t> rgba) const;
  // Transparent black outside the texture or without pixels.
  Color32 GetPixel(int x, int y) const;

  // Turns a picture file into width x height RGBA8 pixels, rows from the
  // bottom up; false when it cannot. The backend installs one (headless runs
  // never decode); the test reset removes it.
  using Decoder = std::function<bool(const std::string& file, int width, int height, std::vector<std::uint8_t>& rgba)>;
  static void SetDecoder(Decoder decoder);
  static bool hasDecoder();
  // Decodes a loaded picture's pixels on first use. A file the decoder
  // refuses is logged naming it and drawn as a checker (32 x 32 when the
  // texture has no size). False without a decoder or a source file.
  bool EnsurePixels();

 private:
  bool Block(int x, int y, int w, int h, size_t bytes, const char* what) const;

  std::string name_;
  std::uint64_t id_;
  int width_;
  int height_;
  std::string source_;
  int version_ = 1;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
