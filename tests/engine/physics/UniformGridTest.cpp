#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/UniformGrid.h"

namespace {

using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Two wide items (spanning many cells) over a scattered crowd in cells,
// categories 0 (wide) and 1 (crowd) meeting each other and themselves.
void Fill(engine::UniformGrid& grid) {
  grid.Clear();
  grid.Insert(100, -1000, -1000, 1000, 1000, 0, 0b11);
  grid.Insert(101, -200, -900, 900, 200, 0, 0b11);
  for (std::uint32_t i = 0; i < 60; ++i) {
    const float x = static_cast<float>(static_cast<int>(i * 37 % 23) - 11) * 40.0f;
    const float y = static_cast<float>(static_cast<int>(i * 53 % 19) - 9) * 40.0f;
    grid.Insert(i, x, y, x + 30, y + 30, 1, 0b11);
  }
}

TEST(UniformGrid, KnownPairsAreLeftOutAndTheRestKeepTheirOrder) {
  engine::UniformGrid grid;
  Fill(grid);
  Pairs all;
  grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) { all.push_back({a, b}); });
  ASSERT_GT(all.size(), 60u);  // the wide items alone meet most of the crowd

  // Every third pair is known, a bit in the set of one of its two items.
  std::map<std::uint32_t, std::vector<std::uint64_t>> sets;
  Pairs expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i % 3 != 0) {
      expected.push_back(all[i]);
      continue;
    }
    const auto [owner, other] = i % 2 ? all[i] : std::make_pair(all[i].second, all[i].first);
    std::vector<std::uint64_t>& set = sets[owner];
    set.resize(2, 0);  // ids below 128
    set[other >> 6] |= std::uint64_t{1} << (other & 63);
  }
  Fill(grid);
  Pairs got;
  grid.ForEachPair(
      [&](std::uint32_t a, std::uint32_t b) {
        got.push_back({a, b});
      },
      [&](std::uint32_t id) -> const std::uint64_t* {
        const auto found = sets.find(id);
        return found == sets.end() ? nullptr : found->second.data();
      });
  EXPECT_EQ(got, expected);
  // The wide items met the crowd and each other: the known ones among them too.
  bool wideKnown = false, wideReported = false;
  for (std::size_t i = 0; i < all.size(); i += 3) wideKnown |= all[i].first >= 100;
  for (const auto& p : got) wideReported |= p.first >= 100;
  EXPECT_TRUE(wideKnown);
  EXPECT_TRUE(wideReported);
}

TEST(UniformGrid, AWideItemMeetsEachItemInCellsOnceByCategoryThenInsertOrder) {
  engine::UniformGrid grid;
  grid.Clear();
  grid.Insert(100, -1000, -1000, 1000, 1000, 0, 0b110);
  grid.Insert(1, 10, 10, 20, 20, 2, 0b001);          // one cell
  grid.Insert(2, 120, 120, 140, 140, 1, 0b001);      // four cells
  grid.Insert(3, 300, 300, 250, 310, 1, 0b001);      // inside out across: in no cell
  grid.Insert(4, 520, 520, 260, 260, 2, 0b001);      // inside out both ways: in no cell
  grid.Insert(5, -300, -300, -290, -290, 1, 0b001);  // one cell
  const Pairs expected{{100, 2}, {100, 5}, {100, 1}};
  // Walked twice without a refill: the second walk sees the same pairs.
  for (int walk = 0; walk < 2; ++walk) {
    Pairs got;
    grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) { got.push_back({a, b}); });
    EXPECT_EQ(got, expected) << "walk " << walk;
  }
  // A refill after a clear starts its counts afresh.
  grid.Clear();
  grid.Insert(100, -1000, -1000, 1000, 1000, 0, 0b110);
  grid.Insert(7, 10, 10, 20, 20, 1, 0b001);
  Pairs got;
  grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) { got.push_back({a, b}); });
  EXPECT_EQ(got, (Pairs{{100, 7}}));
}

}  // namespace
