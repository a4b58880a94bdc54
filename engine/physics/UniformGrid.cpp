#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

UniformGrid::UniformGrid(float cellSize)
    : cellSize_(cellSize > 0 ? cellSize : 128.0f), inverse_(1.0f / cellSize_), starts_(kBuckets + 1, 0) {}

void UniformGrid::Clear() {
  items_.clear();
  large_.clear();
  entries_.clear();
}

std::int32_t UniformGrid::Cell(float v) const {
  // Clamped so that far-away items cannot overflow the cell arithmetic.
  float c = std::floor(v * inverse_);
  if (c < -1.0e6f) c = -1.0e6f;
  if (c > 1.0e6f) c = 1.0e6f;
  return static_cast<std::int32_t>(c);
}

void UniformGrid::Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return;
  auto index = static_cast<std::uint32_t>(items_.size());
  items_.push_back({id, minX, minY, maxX, maxY});
  std::int32_t x0 = Cell(minX), x1 = Cell(maxX), y0 = Cell(minY), y1 = Cell(maxY);
  long long cells = (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1);
  if (cells > kMaxCells) {
    large_.push_back(index);
    return;
  }
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) {
      std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
      entries_.push_back({index, x, y, h & (kBuckets - 1)});
    }
}

void UniformGrid::Sort() {
  // Counting sort by bucket: stable, and no allocation once the buffers have grown.
  std::fill(starts_.begin(), starts_.end(), 0u);
  for (const Entry& e : entries_) ++starts_[e.bucket + 1];
  for (std::uint32_t b = 0; b < kBuckets; ++b) starts_[b + 1] += starts_[b];
  sorted_.resize(entries_.size());
  // starts_[b] is the next free slot of bucket b while placing; shift back after.
  for (const Entry& e : entries_) sorted_[starts_[e.bucket]++] = e;
  for (std::uint32_t b = kBuckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

}  // namespace engine
