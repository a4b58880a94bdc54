#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

// Broadphase: items are binned into square cells by their bounds; items that
// share a cell become candidate pairs. Items spanning many cells (weapon range
// circles, arena walls) skip the cells and are tested against the items of
// the categories they meet. Each item has one category (0 … 63) and a mask of
// the categories it meets; items of one category share one mask and the
// caller keeps the masks symmetric. Within a cell, items are grouped by
// category so that crowds that never meet (a volley of projectiles) cost
// nothing. Buffers are kept between builds so that a steady scene allocates
// nothing.
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize = 128.0f);

  void Clear();
  // Room for this many items (and their usual cells), ahead of the inserts:
  // a build then allocates only when the inserts outgrow it.
  void Reserve(std::size_t items);
  // `id` is the caller's; items with non-finite bounds are ignored.
  void Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY, int category, std::uint64_t meets);
  // Each pair of items whose bounds overlap and whose categories meet is
  // reported once, in an order fixed by the inserts.
  template <class F>
  void ForEachPair(F&& visit) {
    ForEachPair(visit, [](std::uint32_t) -> const std::uint64_t* { return nullptr; });
  }
  // As above, less the pairs the caller already knows: `known(id)` gives a
  // bit set over ids (null for none), and a pair is left out when either
  // item's set holds the other. Asked before bounds are compared, once per
  // large item for the whole crowd it goes through: a crowd it knows costs
  // a bit per member.
  template <class F, class K>
  void ForEachPair(F&& visit, K&& known);

  float cellSize() const { return cellSize_; }
  std::size_t largeCount() const { return large_.size(); }

 private:
  struct Item {
    float minX, minY, maxX, maxY;
    std::uint64_t meets;
    std::uint32_t id;
    std::uint8_t category;
    bool inCells;  // it has entries: neither large nor with bounds inside out
  };
  struct Entry {
    std::uint32_t item;  // index into items_
    std::int32_t cx, cy;
    std::uint16_t bucket;
    std::uint8_t category;
  };
  static constexpr std::uint32_t kBuckets = 4096;
  static constexpr int kMaxCells = 16;  // more than this: a large item
  static constexpr int kCategories = 64;

  void Sort();
  // Inline: called for every corner inserted and every pair checked.
  std::int32_t Cell(float v) const {
    // Clamped so that far-away items cannot overflow the cell arithmetic.
    float c = v * inverse_;
    if (c < -kNear) c = -kNear;
    if (c > kNear) c = kNear;
    return Floor(c);
  }
  // Below this many cells from the origin, Cell's clamps change nothing.
  static constexpr float kNear = 1.0e6f;
  static std::int32_t Floor(float c) {
    auto i = static_cast<std::int32_t>(c);
    return static_cast<float>(i) > c ? i - 1 : i;
  }
  static bool Touch(const Item& a, const Item& b) {
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
  }
  static bool Meet(const Item& a, const Item& b) { return (a.meets >> b.category) & 1u; }

  float cellSize_;
  float inverse_;
  std::vector<Item> items_;
  std::vector<std::uint32_t> large_;  // indices into items_
  std::vector<Entry> entries_;
  std::vector<Entry> byCategory_;
  std::vector<Entry> sorted_;
  // Per bucket: where its entries start in sorted_ and how many there are;
  // only the buckets in occupied_ are read, and the counts are back at zero
  // after each walk.
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint16_t> occupied_;
  std::vector<std::uint32_t> categoryStarts_;  // kCategories + 1
  // Counted as they are inserted, so that the sort need not pass over them
  // for it: entries and items in cells, by category.
  std::vector<std::uint32_t> entryCounts_;  // kCategories
  std::vector<std::uint32_t> smallCounts_;  // kCategories
  std::vector<std::uint32_t> small_;        // small items grouped by category
  std::vector<std::uint32_t> smallIds_;     // their ids, side by side
  std::vector<std::uint32_t> smallStarts_;  // kCategories + 1
};

template <class F, class K>
void UniformGrid::ForEachPair(F&& visit, K&& known) {
  Sort();
  auto holds = [](const std::uint64_t* set, std::uint32_t id) { return set && (set[id >> 6] >> (id & 63)) & 1u; };
  auto isKnown = [&](std::uint32_t a, std::uint32_t b) { return holds(known(a), b) || holds(known(b), a); };
  auto pairUp = [&](const Entry& e, const Entry& f) {
    // Another cell that hashed to this bucket (or the same item twice).
    if (f.cx != e.cx || f.cy != e.cy || f.item == e.item) return;
    const Item& a = items_[e.item];
    const Item& b = items_[f.item];
    if (!Touch(a, b)) return;
    // Report the pair only in the cell holding the low corner of the
    // bounds' intersection, so items sharing several cells pair once.
    float lowX = a.minX > b.minX ? a.minX : b.minX;
    float lowY = a.minY > b.minY ? a.minY : b.minY;
    if (Cell(lowX) != e.cx || Cell(lowY) != e.cy) return;
    if (isKnown(a.id, b.id)) return;
    visit(a.id, b.id);
  };
  // Only the buckets that hold entries: a sparse arena walks few of them.
  for (const std::uint16_t bucket : occupied_) {
    const std::uint32_t end = starts_[bucket] + counts_[bucket];
    counts_[bucket] = 0;
    // Runs of one category; a run meets a later run (or itself) by mask.
    for (std::uint32_t run = starts_[bucket], runEnd; run < end; run = runEnd) {
      const std::uint8_t category = sorted_[run].category;
      for (runEnd = run + 1; runEnd < end && sorted_[runEnd].category == category; ++runEnd) {
      }
      const std::uint64_t meets = items_[sorted_[run].item].meets;
      if ((meets >> category) & 1u)
        for (std::uint32_t i = run; i + 1 < runEnd; ++i)
          for (std::uint32_t j = i + 1; j < runEnd; ++j) pairUp(sorted_[i], sorted_[j]);
      for (std::uint32_t other = runEnd, otherEnd; other < end; other = otherEnd) {
        const std::uint8_t c = sorted_[other].category;
        for (otherEnd = other + 1; otherEnd < end && sorted_[otherEnd].category == c; ++otherEnd) {
        }
        if (!((meets >> c) & 1u)) continue;
        for (std::uint32_t i = run; i < runEnd; ++i)
          for (std::uint32_t j = other; j < otherEnd; ++j) pairUp(sorted_[i], sorted_[j]);
      }
    }
  }
  for (std::size_t i = 0; i < large_.size(); ++i) {
    const Item& a = items_[large_[i]];
    for (std::size_t j = i + 1; j < large_.size(); ++j) {
      const Item& b = items_[large_[j]];
      if (Meet(a, b) && Touch(a, b) && !isKnown(a.id, b.id)) visit(a.id, b.id);
    }
    // Only the categories this large item meets.
    const std::uint64_t* knows = known(a.id);
    for (std::uint64_t m = a.meets; m; m &= m - 1) {
      int c = std::countr_zero(m);
      for (std::uint32_t k = smallStarts_[c]; k < smallStarts_[c + 1]; ++k) {
        const std::uint32_t id = smallIds_[k];
        if (holds(knows, id) || holds(known(id), a.id)) continue;
        const Item& b = items_[small_[k]];
        if (Touch(a, b)) visit(a.id, b.id);
      }
    }
  }
}

}  // namespace engine
