#include <gtest/gtest.h>

#include <cstdint>
#include <set>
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

  // Every third pair is known, whichever way round it is asked about.
  std::set<std::pair<std::uint32_t, std::uint32_t>> known;
  Pairs expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i % 3 == 0)
      known.insert(all[i]);
    else
      expected.push_back(all[i]);
  }
  Fill(grid);
  Pairs got;
  int asked = 0;
  grid.ForEachPair(
      [&](std::uint32_t a, std::uint32_t b) {
        got.push_back({a, b});
      },
      [&](std::uint32_t a, std::uint32_t b) {
        ++asked;
        return known.count({a, b}) > 0;
      });
  EXPECT_EQ(got, expected);
  EXPECT_GE(asked, static_cast<int>(all.size()));
  // The wide items met the crowd and each other: the known ones among them too.
  bool wideKnown = false, wideReported = false;
  for (const auto& p : known) wideKnown |= p.first >= 100;
  for (const auto& p : got) wideReported |= p.first >= 100;
  EXPECT_TRUE(wideKnown);
  EXPECT_TRUE(wideReported);
}

}  // namespace
