// The game. In a window the user steers the player; with --headless (or no
// display) the built-in player plays one seeded run of the shipped catalogue
// as fast as it can. Either way it prints what happened, one JSON object per
// line: the run's seed, a line when each wave starts and ends, and a summary
// line last. --screenshot=FILE --frames=N draws N frames and writes the last
// as a picture. A match that cannot start (no scene, no player, no wave list)
// ends with an error line and exit code 1; a bad argument is a usage error,
// exit code 2. --analytics=FILE appends the analytics events to FILE as JSON
// lines; --set=KEY=VALUE overrides a setting (see platform/config/Settings.h).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/HeadlessRun.h"
#include "game/RegisterGameTypes.h"
#include "game/WindowRun.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/Settings.h"

namespace {

// A whole number written in decimal digits only that fits T; nothing else.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The text after `name` (an option's "--name=") when `arg` is that option.
std::optional<std::string_view> OptionValue(std::string_view arg, std::string_view name) {
  if (!arg.starts_with(name)) return std::nullopt;
  return arg.substr(name.size());
}

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "game: %s\nusage: game [--headless] [--character=N] [--weapon=N] [--difficulty=N] [--seed=N]\n"
               "            [--screenshot=FILE [--frames=N]] [--analytics=FILE] [--set=KEY=VALUE]...\n",
               problem.c_str());
  return 2;
}

int NotWhole(const char* option, std::string_view text) {
  return Usage(std::string(option) + " takes a whole number, not \"" + std::string(text) + "\"");
}

}  // namespace

static void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int main(int argc, char** argv) {
  game::ShowOptions show;
  std::optional<int> difficulty = 0;
  std::optional<int> character;
  std::optional<int> weapon = 0;
  std::optional<std::uint32_t> seed;
  std::string analytics;
  std::vector<std::string> settings;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      show.headless = true;
    } else if (auto text = OptionValue(arg, "--screenshot=")) {
      show.screenshot = std::string(*text);
      if (show.screenshot.empty()) return Usage("--screenshot takes a file name");
    } else if (auto text = OptionValue(arg, "--frames=")) {
      const auto value = WholeNumber<int>(*text);
      if (!value || *value < 1)
        return Usage("--frames takes a whole number from 1, not \"" + std::string(*text) + "\"");
      show.frames = *value;
      show.framesGiven = true;
    } else if (auto text = OptionValue(arg, "--difficulty=")) {
      difficulty = WholeNumber<int>(*text);
      if (!difficulty) return NotWhole("--difficulty", *text);
    } else if (auto text = OptionValue(arg, "--character=")) {
      character = WholeNumber<int>(*text);
      if (!character) return NotWhole("--character", *text);
    } else if (auto text = OptionValue(arg, "--weapon=")) {
      weapon = WholeNumber<int>(*text);
      if (!weapon) return NotWhole("--weapon", *text);
    } else if (auto text = OptionValue(arg, "--seed=")) {
      seed = WholeNumber<std::uint32_t>(*text);
      if (!seed) return Usage("--seed takes a whole number up to 4294967295, not \"" + std::string(*text) + "\"");
    } else if (auto text = OptionValue(arg, "--analytics=")) {
      analytics = std::string(*text);
      if (analytics.empty()) return Usage("--analytics takes a file name");
    } else if (auto text = OptionValue(arg, "--set=")) {
      settings.emplace_back(*text);
    } else {
      return Usage("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  if (show.headless && !show.screenshot.empty()) return Usage("--screenshot draws a window; it cannot be --headless");
  RegisterGameTypes();
  // Broken settings are logged and keep their defaults.
  Settings::Load(settings);
  if (Settings::CheckNetworkInterfaces())
    engine::Application::SetReachabilityCheck(engine::Application::ReachabilityCheck::Interfaces);

  const bool windowed = game::OpenWindow(show);
  if (!show.screenshot.empty() && !windowed) {
    PrintLine(R"j({"event":"error","message":"--screenshot needs a display (or SDL_VIDEODRIVER=dummy)"})j");
    return 1;
  }
  game::RunOptions options;
  options.headless = !windowed;
  options.difficulty = *difficulty;
  options.character = character;
  options.weapon = *weapon;
  options.seed = seed;
  // A screenshot keeps its run in memory, as a headless one does.
  options.useSaveFile = windowed && show.screenshot.empty();
  // In a window the player answers the consent page; a screenshot, like a
  // headless run, has the harness agree.
  options.agreeForPlayer = !windowed || !show.screenshot.empty();
  // A screenshot's run is played by the harness's player, pages included.
  options.builtInPlayer = !show.screenshot.empty();
  // Analytics go to a file of JSON lines: the one asked for, else (a window
  // the player plays) beside the preferences.
  if (analytics.empty() && options.useSaveFile)
    analytics = (engine::PlayerPrefs::DefaultFile().parent_path() / "analytics.jsonl").string();
  if (!analytics.empty()) AnalyticsClient::Install(std::make_unique<JsonLinesAnalytics>(analytics));
  if (windowed)
    options.frames = [&show](int framesLeft) -> std::optional<int> {
      game::AddHud();
      const bool drawn = game::RunWindowFrames(show, framesLeft);
      game::CloseWindow();
      if (!show.screenshot.empty()) return drawn ? 0 : 1;
      return std::nullopt;
    };
  const int status = game::RunMatch(options, PrintLine);
  if (game::WindowOpen()) game::CloseWindow();
  return status;
}
