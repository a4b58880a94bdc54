#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SweepAndPrune::Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY, int category,
                           std::uint64_t meets, std::uint64_t group) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return;
  items_.push_back({minX, maxX, minY, maxY, meets, std::uint64_t{1} << (category & 63), group, id});
}

void SweepAndPrune::Sort() {
  // Small keys sort faster than whole items; the inserts' order breaks ties,
  // so the same scene always sweeps the same way.
  order_.resize(items_.size());
  for (std::uint32_t i = 0; i < items_.size(); ++i) order_[i] = {items_[i].minX, i};
  std::sort(order_.begin(), order_.end(),
            [](const Key& x, const Key& y) { return x.minX < y.minX || (x.minX == y.minX && x.item < y.item); });
}

}  // namespace engine
