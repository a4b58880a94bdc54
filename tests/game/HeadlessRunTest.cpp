#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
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

// The whole shipped scene, pages and HUD included, loads and plays a wave
// without a fault (the combat tests load it without the interface layer).
TEST(HeadlessRun, TheShippedSceneLoadsAndPlaysAWaveWithoutAFault) {
  engine::LogCapture log;
  ASSERT_FALSE(Play(3, 1).empty());
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
