#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Broadphase: items are binned into square cells by their bounds; items that
// share a cell become candidate pairs. Items spanning many cells (weapon range
// circles, arena walls) skip the cells and are tested against every item.
// Buffers are kept between builds so that a steady scene allocates nothing.
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize = 128.0f);

  void Clear();
  // `id` is the caller's; bounds must be finite (others are ignored).
  void Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY);
  // Each pair of items whose bounds overlap is reported once (in no
  // particular order; callers sort what they need ordered).
  template <class F>
  void ForEachPair(F&& visit);

  float cellSize() const { return cellSize_; }
  std::size_t largeCount() const { return large_.size(); }

 private:
  struct Bounds {
    std::uint32_t id;
    float minX, minY, maxX, maxY;
  };
  struct Entry {
    std::uint32_t item;  // index into items_
    std::int32_t cx, cy;
    std::uint32_t bucket;
  };
  static constexpr std::uint32_t kBuckets = 4096;
  static constexpr int kMaxCells = 16;  // more than this: a large item

  void Sort();
  std::int32_t Cell(float v) const;
  static bool Touch(const Bounds& a, const Bounds& b) {
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
  }

  float cellSize_;
  float inverse_;
  std::vector<Bounds> items_;
  std::vector<std::uint32_t> large_;  // indices into items_
  std::vector<Entry> entries_;
  std::vector<Entry> sorted_;
  std::vector<std::uint32_t> starts_;  // kBuckets + 1
};

template <class F>
void UniformGrid::ForEachPair(F&& visit) {
  Sort();
  for (std::uint32_t bucket = 0; bucket < kBuckets; ++bucket) {
    std::uint32_t begin = starts_[bucket], end = starts_[bucket + 1];
    for (std::uint32_t i = begin; i + 1 < end; ++i) {
      const Entry& e = sorted_[i];
      const Bounds& a = items_[e.item];
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const Entry& f = sorted_[j];
        // Another cell that hashed to this bucket (or the same item twice).
        if (f.cx != e.cx || f.cy != e.cy || f.item == e.item) continue;
        const Bounds& b = items_[f.item];
        if (!Touch(a, b)) continue;
        // Report the pair only in the cell holding the low corner of the
        // bounds' intersection, so items sharing several cells pair once.
        float lowX = a.minX > b.minX ? a.minX : b.minX;
        float lowY = a.minY > b.minY ? a.minY : b.minY;
        if (Cell(lowX) != e.cx || Cell(lowY) != e.cy) continue;
        visit(a.id, b.id);
      }
    }
  }
  for (std::size_t i = 0; i < large_.size(); ++i) {
    const Bounds& a = items_[large_[i]];
    for (std::size_t j = i + 1; j < large_.size(); ++j) {
      const Bounds& b = items_[large_[j]];
      if (Touch(a, b)) visit(a.id, b.id);
    }
  }
  if (!large_.empty()) {
    // Every small item against every large one; an item's entries are
    // contiguous in insertion order, so each item is visited once.
    std::uint32_t last = UINT32_MAX;
    for (const Entry& e : entries_) {
      if (e.item == last) continue;
      last = e.item;
      const Bounds& b = items_[e.item];
      for (std::uint32_t li : large_) {
        const Bounds& a = items_[li];
        if (Touch(a, b)) visit(a.id, b.id);
      }
    }
  }
}

}  // namespace engine
