/*
 * Packs rasterized glyphs into one texture and hands out indices to them. Request returns a known
 * glyph's index or finds room through Place, which fills horizontal shelves from row 0 up. When no
 * room is left the texture doubles up to its maximum, and after that everything is cleared. Both
 * set the rebuilt flag, because UVs or indices given out before no longer hold.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into a neighbour
}

GlyphAtlas::GlyphAtlas(std::string name, int startSize, int maxSize)
    : name_(std::move(name)), startSize_(std::max(startSize, 1)), maxSize_(std::max(maxSize, startSize_)) {}

bool GlyphAtlas::TakeRebuilt() {
  const bool was = rebuilt_;
  rebuilt_ = false;
  return was;
}

// Divides by the current texture size, so growth changes the result: a glyph at x 1 goes from
// 1/256 to 1/512. An index from before a Clear must not be used.
Rect GlyphAtlas::UvRect(int index) const {
  const AtlasGlyph& g = glyphs_[static_cast<size_t>(index)];
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {g.x / w, g.y / h, g.metrics.width / w, g.metrics.height / h};
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int size = texture_->width();
  // The lowest shelf that is tall enough and has room, wasting at most half its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    // A 10-pixel glyph accepts shelves 10 to 22 pixels high.
    if (shelf.height >= h && shelf.height <= 2 * h + 2 && shelf.x + w + kPadding <= size &&
        (!best || shelf.height < best->height))
      best = &shelf;
  }
  if (!best) {
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height + kPadding;
    if (top + h + kPadding > texture_->height() || w + kPadding > size) return false;
    shelves_.push_back({top, h, 0});
    best = &shelves_.back();
  }
  x = best->x + kPadding;
  y = best->y + kPadding;
  best->x += w + kPadding;
  return true;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  index_.clear();
  shelves_.clear();
  texture_->Allocate(texture_->width(), texture_->height());
  ++clears_;
  rebuilt_ = true;
}

int GlyphAtlas::Request(const Font& font, char32_t cp, int pixelSize, FontStyle style) {
  const std::uint64_t key = Key(cp, pixelSize, style);
  if (auto it = index_.find(key); it != index_.end()) return it->second;
  if (!texture_) {
    texture_ = Texture::Create(name_, 0, 0);
    texture_->Allocate(startSize_, startSize_);
  }
  AtlasGlyph glyph;
  glyph.metrics = font.Glyph(cp, pixelSize, style);
  GlyphMetrics& m = glyph.metrics;
  m.width = std::max(m.width, 0);
  m.height = std::max(m.height, 0);
  // Ensures the glyph fits an empty atlas of full size. Without this the loop below would clear
  // and retry forever.
  if (m.width + 2 * kPadding > maxSize_ || m.height + 2 * kPadding > maxSize_) {
    if (!warnedTooLarge_) {
      Log::Warning("Font \"" + font.name() + "\": a glyph of " + std::to_string(m.width) + "x" +
                   std::to_string(m.height) + " pixels does not fit its " + std::to_string(maxSize_) +
                   "-pixel atlas; drawn empty");
      warnedTooLarge_ = true;
    }
    m.width = m.height = 0;
  }
  if (m.width > 0 && m.height > 0) {
    // From 256 with a maximum of 2048, the sizes tried are 512, 1024 and 2048, then one Clear,
    // after which Place succeeds.
    while (!Place(m.width, m.height, glyph.x, glyph.y)) {
      if (texture_->width() < maxSize_) {
        const int grown = std::min(texture_->width() * 2, maxSize_);
        texture_->Resize(grown, grown);
        rebuilt_ = true;
      } else {
        Clear();
      }
    }
    const size_t pixels = static_cast<size_t>(m.width) * static_cast<size_t>(m.height);
    coverage_.assign(pixels, 0);
    font.Rasterize(cp, pixelSize, style, coverage_);
    rgba_.resize(pixels * 4);
    // Coverage rows come top first; texture rows bottom first.
    for (int row = 0; row < m.height; ++row) {
      // With height 13, texture row 0 reads coverage row 12.
      const std::uint8_t* src = &coverage_[static_cast<size_t>(m.height - 1 - row) * m.width];
      std::uint8_t* dst = &rgba_[static_cast<size_t>(row) * m.width * 4];
      for (int col = 0; col < m.width; ++col, dst += 4) {
        dst[0] = dst[1] = dst[2] = 255;
        dst[3] = src[col];
      }
    }
    texture_->SetPixels(glyph.x, glyph.y, m.width, m.height, rgba_);
  }
  // Added only after placing, since Clear empties glyphs_ and would drop it. Empty glyphs are
  // stored as well, without taking texture space.
  glyphs_.push_back(glyph);
  const int index = static_cast<int>(glyphs_.size()) - 1;
  index_.emplace(key, index);
  return index;
}

}  // namespace engine
