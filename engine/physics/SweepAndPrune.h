#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Broadphase for the few hundred colliders of an arena: items sorted by the
// left edge of their bounds, then swept left to right; each item is tested
// only against the items that start before it ends. Each item has one
// category (0 … 63) and a mask of the categories it meets; the caller keeps
// the masks symmetric. Buffers are kept between builds so that a steady
// scene allocates nothing.
class SweepAndPrune {
 public:
  void Clear() { items_.clear(); }
  // `id` is the caller's, one item to an id; items with non-finite bounds are ignored.
  // Items of one `group` never pair.
  void Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY, int category, std::uint64_t meets,
              std::uint64_t group);
  // Each pair of items whose bounds overlap (touching counts) and whose
  // categories meet (and groups differ) is reported once, in an order fixed by the inserts.
  template <class F>
  void ForEachPair(F&& visit);

  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    float minX, maxX, minY, maxY;
    std::uint64_t meets;
    std::uint64_t bit;  // 1 << category
    std::uint64_t group;
    std::uint32_t id;
  };
  struct Key {
    float minX;
    std::uint32_t item;  // index into items_
  };
  void Sort();

  std::vector<Item> items_;
  std::vector<Key> order_;  // items by left edge
};

template <class F>
void SweepAndPrune::ForEachPair(F&& visit) {
  Sort();
  const std::size_t n = order_.size();
  const Key* keys = order_.data();
  const Item* items = items_.data();
  for (std::size_t i = 0; i < n; ++i) {
    const Item& a = items[keys[i].item];
    for (std::size_t j = i + 1; j < n && keys[j].minX <= a.maxX; ++j) {
      const Item& b = items[keys[j].item];
      if (!(a.meets & b.bit)) continue;
      if (a.maxY < b.minY || b.maxY < a.minY || a.group == b.group) continue;
      visit(a.id, b.id);
    }
  }
}

}  // namespace engine
