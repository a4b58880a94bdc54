#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SweepAndPrune::Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY, int category,
                           std::uint64_t meets) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return;
  items_.push_back({minX, maxX, minY, maxY, meets, std::uint64_t{1} << (category & 63), id});
}

void SweepAndPrune::Sort() {
  // Ids break ties, so the same scene always sweeps the same way.
  std::sort(items_.begin(), items_.end(),
            [](const Item& x, const Item& y) { return x.minX < y.minX || (x.minX == y.minX && x.id < y.id); });
}

}  // namespace engine
