#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A font's line numbers at one pixel size: ascent above the baseline,
// descent below it (positive), and the distance from one line's top to the next.
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int lineHeight = 0;
};

// A typeface the text generator lays out with. A font answers metrics and
// bitmaps per pixel size and style; it owns the atlas its glyphs are drawn
// from. Sizes are whole pixels (a text's size times the canvas scale).
class Font {
 public:
  // The atlas starts at `atlasSize` pixels square and may grow to `atlasMaxSize`.
  explicit Font(std::string name, int atlasSize = 256, int atlasMaxSize = 2048);
  virtual ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }

  virtual FontMetrics Metrics(int pixelSize, FontStyle style) const = 0;
  // Any code point has metrics; a font without the glyph gives its stand-in.
  virtual GlyphMetrics Glyph(char32_t cp, int pixelSize, FontStyle style) const = 0;
  // The glyph's coverage (0 ... 255), Glyph().width x height bytes, top row first.
  virtual void Rasterize(char32_t cp, int pixelSize, FontStyle style, std::span<std::uint8_t> coverage) const = 0;

  GlyphAtlas& atlas() { return atlas_; }
  const GlyphAtlas& atlas() const { return atlas_; }

  // Puts the characters of `text` (UTF-8, no markup) into the atlas, then
  // flushes the notification below.
  void RequestCharacters(std::string_view text, int pixelSize, FontStyle style);

  // "Font texture rebuilt": the atlas of `font` grew or was cleared, so every
  // mesh built from it must be built again. Raised by FlushTextureRebuilt,
  // which the text generator calls after each populate, never in the middle
  // of one, so a listener may rebuild its text at once. Listeners are called
  // in subscription order; one added or removed during the call takes effect
  // from the next notification.
  using TextureRebuiltListener = std::function<void(const Font& font)>;
  static int AddTextureRebuiltListener(TextureRebuiltListener listener);
  static void RemoveTextureRebuiltListener(int token);
  void FlushTextureRebuilt();

 private:
  std::string name_;
  GlyphAtlas atlas_;
};

// A font with fixed, round metrics for tests and headless runs; it reads no
// file. At pixel size s: ascent round(0.8 s), descent s - ascent, line height
// round(1.2 s); every character advances s / 2 (one pixel more when bold),
// line breaks and carriage returns advance 0. A visible glyph is a
// (round(s / 2) - 2) x ascent block standing on the baseline, one pixel right
// of the pen, with a pattern drawn from its code point; white space is empty.
class FixedTestFont : public Font {
 public:
  explicit FixedTestFont(std::string name = "TestFont", int atlasSize = 256, int atlasMaxSize = 2048);

  FontMetrics Metrics(int pixelSize, FontStyle style) const override;
  GlyphMetrics Glyph(char32_t cp, int pixelSize, FontStyle style) const override;
  void Rasterize(char32_t cp, int pixelSize, FontStyle style, std::span<std::uint8_t> coverage) const override;
};

}  // namespace engine
