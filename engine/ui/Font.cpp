/*
 * Joins a font to its glyph atlas, tells listeners when that atlas was rebuilt, and supplies a
 * computed font that needs no file. Requests fill the atlas, which raises a flag;
 * FlushTextureRebuilt takes the flag and calls the listeners. The listener list and its
 * dispatching mark are shared by all fonts.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Listeners {
  std::vector<std::pair<int, Font::TextureRebuiltListener>> list;
  int nextToken = 1;
  bool dispatching = false;
};
Listeners& L() {
  static Listeners listeners;
  return listeners;
}

bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }
int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void RegisterFontTypes() {
  // Token numbering restarts too, so a token kept across a reset may name a later listener.
  RegisterReset([] { L() = Listeners{}; });
}

// The atlas name is built from the member, since the parameter has been moved from by then; name_
// must stay declared before atlas_.
Font::Font(std::string name, int atlasSize, int atlasMaxSize)
    : name_(std::move(name)), atlas_(name_ + " atlas", atlasSize, atlasMaxSize) {}

Font::~Font() = default;

void Font::RequestCharacters(std::string_view text, int pixelSize, FontStyle style) {
  bool invalid = false;
  // DecodeUtf8 advances pos, so the loop has no step of its own.
  for (size_t pos = 0; pos < text.size();) atlas_.Request(*this, DecodeUtf8(text, pos, invalid), pixelSize, style);
  FlushTextureRebuilt();
}

int Font::AddTextureRebuiltListener(TextureRebuiltListener listener) {
  const int token = L().nextToken++;
  L().list.emplace_back(token, std::move(listener));
  return token;
}

void Font::RemoveTextureRebuiltListener(int token) {
  auto& list = L().list;
  list.erase(std::remove_if(list.begin(), list.end(), [token](const auto& e) { return e.first == token; }), list.end());
}

void Font::FlushTextureRebuilt() {
  // A listener that rebuilds its text may make the atlas grow again: that
  // round is raised after this one (a few rounds at most, then it waits for
  // the next flush).
  if (L().dispatching) return;
  // Covers every font: a flush of another font from inside a listener returns at once, and that
  // font's flag waits for its next flush.
  L().dispatching = true;
  // The round limit is tested first, so a rebuild raised in the fourth round keeps its flag for
  // the next flush.
  for (int round = 0; round < 4 && atlas_.TakeRebuilt(); ++round) {
    const std::vector<std::pair<int, TextureRebuiltListener>> snapshot = L().list;
    for (const auto& [token, listener] : snapshot) {
      const auto& now = L().list;
      // Skip one removed by an earlier listener of this round.
      if (std::any_of(now.begin(), now.end(), [t = token](const auto& e) { return e.first == t; })) listener(*this);
    }
  }
  L().dispatching = false;
}

FixedTestFont::FixedTestFont(std::string name, int atlasSize, int atlasMaxSize)
    : Font(std::move(name), atlasSize, atlasMaxSize) {}

// Size 16 gives ascent 13 (12.8), descent 3 and line height 19 (19.2). Sizes below 1 count as 1.
FontMetrics FixedTestFont::Metrics(int pixelSize, FontStyle) const {
  const int s = std::max(pixelSize, 1);
  const int ascent = Round(0.8f * s);
  return {ascent, s - ascent, Round(1.2f * s)};
}

GlyphMetrics FixedTestFont::Glyph(char32_t cp, int pixelSize, FontStyle style) const {
  const int s = std::max(pixelSize, 1);
  GlyphMetrics m;
  if (cp == U'\n' || cp == U'\r') return m;
  m.advance = 0.5f * s + (IsBold(style) ? 1.0f : 0.0f);
  if (cp == U' ' || cp == 0x00A0 || cp == U'\t') return m;
  // Size 16 gives 8 - 2 = 6 pixels; at size 1 the difference is -1, and the floor keeps the glyph
  // visible.
  m.width = std::max(Round(0.5f * s) - 2, 1);
  m.height = Metrics(s, style).ascent;
  m.bearingX = 1;
  m.bearingY = m.height;
  return m;
}

void FixedTestFont::Rasterize(char32_t cp, int pixelSize, FontStyle style, std::span<std::uint8_t> coverage) const {
  const GlyphMetrics m = Glyph(cp, pixelSize, style);
  if (coverage.size() < static_cast<size_t>(m.width) * static_cast<size_t>(m.height)) return;
  const int border = IsBold(style) ? 2 : 1;
  for (int row = 0; row < m.height; ++row) {
    // Italic leans the pattern right towards the top.
    const int lean = IsItalic(style) ? (m.height - 1 - row) / 4 : 0;
    for (int col = 0; col < m.width; ++col) {
      // The remainder is negative when col < lean, hence the added width: col 0, lean 3, width 6
      // gives 3. Shifted pixels wrap around inside the box.
      const int x = ((col - lean) % m.width + m.width) % m.width;
      const bool edge = x < border || x >= m.width - border || row < border || row >= m.height - border;
      // Code points need at most 21 bits, so the shift stays within them.
      const bool bit = ((cp >> ((x * 3 + row) % 21)) & 1u) != 0;
      coverage[static_cast<size_t>(row) * m.width + col] = edge || bit ? 255 : 0;
    }
  }
}

}  // namespace engine
