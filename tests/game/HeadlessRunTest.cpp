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
                            R"("rebirths_left":)", R"("kills":)", R"("sounds_started":)", R"("sounds_dropped":)"})
    EXPECT_NE(end.find(field), std::string::npos) << field << " in " << end;
}

// The shipped scene's mixer plays the wave's shots, hits and pickups, one
// start a frame at most.
TEST(HeadlessRun, TheWaveLineCountsTheSoundsTheMixerStartedAndRefused) {
  const std::vector<std::string> lines = Play(5, 2);
  std::vector<nlohmann::json> ends;
  for (const std::string& line : lines)
    if (line.find(R"("event":"wave_end")") != std::string::npos) ends.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_GT(ends[0]["sounds_started"].get<int>(), 10) << ends[0].dump();
  EXPECT_LE(ends[0]["sounds_started"].get<int>(), ends[0]["frame"].get<int>());
  EXPECT_GT(ends[1]["sounds_started"].get<int>(), 10) << ends[1].dump();
  EXPECT_LE(ends[1]["sounds_started"].get<int>(), ends[1]["frame"].get<int>() - ends[0]["frame"].get<int>());
  for (const nlohmann::json& end : ends) EXPECT_GE(end["sounds_dropped"].get<int>(), 0);
}

}  // namespace
