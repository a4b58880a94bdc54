#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// A glyph's layout numbers at one pixel size, in pixels. The bitmap's top
// edge is `bearingY` above the baseline and its left edge `bearingX` right of
// the pen; white space has an advance and an empty bitmap.
struct GlyphMetrics {
  float advance = 0.0f;
  int width = 0;
  int height = 0;
  int bearingX = 0;
  int bearingY = 0;
};

// One glyph held by an atlas: its metrics and the lower-left pixel of its
// bitmap in the atlas texture.
struct AtlasGlyph {
  GlyphMetrics metrics;
  int x = 0;
  int y = 0;
};

// The texture a font's glyphs are drawn from: rasterised on first use and
// packed in shelves (white, alpha = coverage; the vertex colour tints them).
// When a glyph does not fit, the texture doubles in size (up to the largest
// size) keeping every glyph where it was; at the largest size it is cleared
// and refilled. Either way every uv handed out before is stale, which the
// font announces as "texture rebuilt" (Font::FlushTextureRebuilt).
class GlyphAtlas {
 public:
  GlyphAtlas(std::string name, int startSize, int maxSize);

  // The texture; null until the first glyph is asked for.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // The glyph of `cp` at a pixel size and style, rasterised by `font` the
  // first time. The index stays valid until the next clear.
  int Request(const Font& font, char32_t cp, int pixelSize, FontStyle style);
  const AtlasGlyph& glyph(int index) const { return glyphs_[static_cast<size_t>(index)]; }
  // The glyph's bitmap as (u, v) of its lower-left corner and its uv size.
  Rect UvRect(int index) const;
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  // Times the atlas was cleared because it was full at its largest size.
  int clears() const { return clears_; }
  // True once after the texture grew or was cleared.
  bool TakeRebuilt();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  static std::uint64_t Key(char32_t cp, int pixelSize, FontStyle style) {
    return std::uint64_t(cp) | (std::uint64_t(pixelSize & 0xFFFF) << 21) | (std::uint64_t(style) << 37);
  }
  bool Place(int w, int h, int& x, int& y);
  void Clear();

  std::string name_;
  int startSize_;
  int maxSize_;
  std::shared_ptr<Texture> texture_;
  std::vector<AtlasGlyph> glyphs_;
  std::unordered_map<std::uint64_t, int> index_;
  std::vector<Shelf> shelves_;
  std::vector<std::uint8_t> coverage_;  // scratch: one glyph's bitmap
  std::vector<std::uint8_t> rgba_;      // scratch: the same as texture pixels
  int clears_ = 0;
  bool rebuilt_ = false;
  bool warnedTooLarge_ = false;
};

}  // namespace engine
