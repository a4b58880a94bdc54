#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

UniformGrid::UniformGrid(float cellSize)
    : cellSize_(cellSize > 0 ? cellSize : 128.0f),
      inverse_(1.0f / cellSize_),
      starts_(kBuckets, 0),
      counts_(kBuckets, 0),
      categoryStarts_(kCategories + 1, 0),
      entryCounts_(kCategories, 0),
      smallCounts_(kCategories, 0),
      smallStarts_(kCategories + 1, 0) {
  // At most every bucket is occupied: a crowd spreading out never grows it.
  occupied_.reserve(kBuckets);
}

void UniformGrid::Reserve(std::size_t items) {
  if (items_.capacity() >= items) return;
  // With room to spare, so that a world growing by one collider at a time
  // does not move these every time.
  const std::size_t n = items * 2;
  items_.reserve(n);
  large_.reserve(n);
  small_.reserve(n);
  smallIds_.reserve(n);
  // Most items span a few cells.
  entries_.reserve(n * 4);
  byCategory_.reserve(n * 4);
  sorted_.reserve(n * 4);
}

void UniformGrid::Clear() {
  // A build that was never walked leaves its counts behind.
  for (const std::uint16_t bucket : occupied_) counts_[bucket] = 0;
  occupied_.clear();
  items_.clear();
  large_.clear();
  entries_.clear();
  std::fill(entryCounts_.begin(), entryCounts_.end(), 0u);
  std::fill(smallCounts_.begin(), smallCounts_.end(), 0u);
}

void UniformGrid::Insert(std::uint32_t id, float minX, float minY, float maxX, float maxY, int category,
                         std::uint64_t meets) {
  // Within the arena's reach (the usual case) the cells need no clamping;
  // the test is false for numbers that are not finite, which go the long way.
  const float fx0 = minX * inverse_, fx1 = maxX * inverse_, fy0 = minY * inverse_, fy1 = maxY * inverse_;
  std::int32_t x0, x1, y0, y1;
  if (std::fabs(fx0) < kNear && std::fabs(fx1) < kNear && std::fabs(fy0) < kNear && std::fabs(fy1) < kNear) {
    x0 = Floor(fx0);
    x1 = Floor(fx1);
    y0 = Floor(fy0);
    y1 = Floor(fy1);
  } else {
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return;
    x0 = Cell(minX);
    x1 = Cell(maxX);
    y0 = Cell(minY);
    y1 = Cell(maxY);
  }
  auto index = static_cast<std::uint32_t>(items_.size());
  auto cat = static_cast<std::uint8_t>(category & (kCategories - 1));
  items_.push_back({minX, minY, maxX, maxY, meets, id, cat, false});
  auto bucket = [](std::int32_t x, std::int32_t y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return static_cast<std::uint16_t>(h & (kBuckets - 1));
  };
  if (x0 == x1 && y0 == y1) {  // most items sit in one cell
    entries_.push_back({index, x0, y0, bucket(x0, y0), cat});
    items_.back().inCells = true;
    ++entryCounts_[cat];
    ++smallCounts_[cat];
    return;
  }
  long long cells = (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1);
  if (cells > kMaxCells) {
    large_.push_back(index);
    return;
  }
  const std::size_t before = entries_.size();
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) entries_.push_back({index, x, y, bucket(x, y), cat});
  if (entries_.size() == before) return;
  items_.back().inCells = true;
  entryCounts_[cat] += static_cast<std::uint32_t>(entries_.size() - before);
  ++smallCounts_[cat];
}

void UniformGrid::Sort() {
  // Two stable counting sorts: by category, then by bucket, so each bucket
  // holds its entries grouped by category. No allocation once grown.
  categoryStarts_[0] = 0;
  for (int c = 0; c < kCategories; ++c) categoryStarts_[c + 1] = categoryStarts_[c] + entryCounts_[c];
  byCategory_.resize(entries_.size());
  for (const Entry& e : entries_) byCategory_[categoryStarts_[e.category]++] = e;

  for (const std::uint16_t bucket : occupied_) counts_[bucket] = 0;
  occupied_.clear();
  for (const Entry& e : byCategory_)
    if (counts_[e.bucket]++ == 0) occupied_.push_back(e.bucket);
  std::uint32_t at = 0;
  for (const std::uint16_t bucket : occupied_) {
    starts_[bucket] = at;
    at += counts_[bucket];
  }
  sorted_.resize(byCategory_.size());
  // starts_[b] is the next free slot of bucket b while placing; moved back after.
  for (const Entry& e : byCategory_) sorted_[starts_[e.bucket]++] = e;
  for (const std::uint16_t bucket : occupied_) starts_[bucket] -= counts_[bucket];

  // Small items by category, for the large items to go through.
  small_.clear();
  if (large_.empty()) {
    std::fill(smallStarts_.begin(), smallStarts_.end(), 0u);
    return;
  }
  smallStarts_[0] = 0;
  for (int c = 0; c < kCategories; ++c) smallStarts_[c + 1] = smallStarts_[c] + smallCounts_[c];
  const std::uint32_t count = smallStarts_[kCategories];
  small_.resize(count);
  smallIds_.resize(count);
  // Items in cells, in insert order within each category.
  for (std::uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!item.inCells) continue;
    const std::uint32_t at = smallStarts_[item.category]++;
    small_[at] = i;
    smallIds_[at] = item.id;
  }
  for (int c = kCategories; c > 0; --c) smallStarts_[c] = smallStarts_[c - 1];
  smallStarts_[0] = 0;
}

}  // namespace engine
