#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Resources.h"
#include "game/HeadlessRun.h"

namespace {

// A few waves of the shipped catalogue, each line as printed.
std::vector<std::string> Play(std::optional<std::uint32_t> seed, int waves) {
  engine::ResetForTests();
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  std::vector<std::string> lines;
  game::RunOptions options;
  options.seed = seed;
  options.maxWaves = waves;
  EXPECT_EQ(game::RunMatch(options, [&](const std::string& line) { lines.push_back(line); }), 0);
  return lines;
}

TEST(HeadlessRun, OneSeedPlaysTheSameRunTwiceAndAnotherSeedAnotherRun) {
  const std::vector<std::string> first = Play(777, 3);
  const std::vector<std::string> again = Play(777, 3);
  const std::vector<std::string> other = Play(778, 3);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind(R"({"event":"run_start","seed":777,)", 0), 0u) << first.front();
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  int ends = 0;
  for (const std::string& line : first) ends += line.find(R"("event":"wave_end")") != std::string::npos;
  EXPECT_EQ(ends, 3);
}

TEST(HeadlessRun, WithoutASeedTheFixedDefaultIsUsedAndPrinted) {
  const std::vector<std::string> lines = Play(std::nullopt, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find(R"("seed":20240611)"), std::string::npos) << lines.front();
  EXPECT_EQ(Play(20240611u, 1), lines);
}

TEST(HeadlessRun, TheWaveEndLineCarriesTheRunsState) {
  const std::vector<std::string> lines = Play(5, 1);
  std::string end;
  for (const std::string& line : lines)
    if (line.find(R"("event":"wave_end")") != std::string::npos) end = line;
  for (const char* field : {R"("max_health":)", R"("bonus_materials":)", R"("items":[)", R"("weapon_cards":[")",
                            R"("rebirths_left":)", R"("kills":)"})
    EXPECT_NE(end.find(field), std::string::npos) << field << " in " << end;
}

TEST(HeadlessRun, TheWaveEndLineCountsTheWavesTextsAndEffects) {
  const std::vector<std::string> lines = Play(5, 2);
  int ends = 0;
  for (const std::string& line : lines) {
    if (line.find(R"("event":"wave_end")") == std::string::npos) continue;
    ++ends;
    const nlohmann::json end = nlohmann::json::parse(line);
    ASSERT_TRUE(end.contains("texts_shown") && end.contains("effects_played")) << line;
    // Every kill was a hit with its number and its sparks; a quiet wave stays under the caps.
    EXPECT_GE(end["texts_shown"].get<int>(), end["kills"].get<int>()) << line;
    EXPECT_GE(end["effects_played"].get<int>(), end["kills"].get<int>()) << line;
    EXPECT_GT(end["kills"].get<int>(), 0) << line;
    EXPECT_EQ(end["texts_dropped"].get<int>(), 0) << line;
    EXPECT_EQ(end["effects_refused"].get<int>(), 0) << line;
  }
  EXPECT_EQ(ends, 2);
}

}  // namespace
