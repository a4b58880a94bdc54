/*
 * Builds weapon cards nested in one another as JSON, creates the outermost through AssetDocument,
 * and checks that 32 levels at most are kept and that a cut is logged once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Log.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/data/AssetDocument.h"

namespace {
using nlohmann::json;

// A weapon whose next tier is written in place, `tiers` weapons in all.
json WrittenInPlace(int tiers) {
  json card = {{"$type", "WeaponCard"}, {"WeaponLevel", tiers}};
  // Wraps from the inside out, so the innermost card has level `tiers` and the outermost has level
  // 1.
  for (int i = tiers - 1; i > 0; --i)
    card = json{{"$type", "WeaponCard"}, {"WeaponLevel", i}, {"HigherLevelCard", std::move(card)}};
  return card;
}

int Tiers(const WeaponCard* card) {
  int n = 0;
  for (; card; card = card->HigherLevelCard) ++n;
  return n;
}

TEST(InlineAssets, AChainWrittenInPlaceStopsAtTheBoundWithOneLine) {
  struct Case {
    int tiers;
    int kept;
  };
  // 100,000 levels ran the stack out before the bound.
  for (Case c : {Case{4, 4}, Case{32, 32}, Case{33, 32}, Case{100000, 32}}) {
    SCOPED_TRACE(c.tiers);
    engine::LogCapture log;
    AssetDocument document("Cards/Chain");
    auto* first = dynamic_cast<WeaponCard*>(document.CreateInline(WrittenInPlace(c.tiers), "assets.blade"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Tiers(first), c.kept);
    EXPECT_EQ(first->WeaponLevel, 1);
    int cuts = 0;
    std::string field = "Cards/Chain: assets.blade";
    // Thirty-two steps down from the first card lead to the 33rd, which is the first one refused.
    for (int i = 0; i < 32; ++i) field += ".HigherLevelCard";
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.level, engine::LogLevel::Error) << line.text;
      // rfind from position 0 matches only at the start of the line, so text after the prefix is
      // free to vary.
      cuts += line.text.rfind(field + ": assets written in place nest deeper than 32 levels", 0) == 0;
    }
    EXPECT_EQ(cuts, c.tiers > 32 ? 1 : 0);
    EXPECT_EQ(log.Lines().size(), c.tiers > 32 ? 1u : 0u);
  }
}

}  // namespace
