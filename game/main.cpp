// The game. Until there is a window, it plays one run of the shipped
// catalogue on its own and prints what happened, one JSON object per line:
// a line when each wave starts and ends (with what the spawner made, the
// player's health and each weapon's kills and projectiles), and a summary
// line last. With --headless the frames (1/60 s each) run as fast as they
// can; without, they are paced in real time. A match that cannot start (no scene, no player, no
// wave list) ends with an error line and exit code 1; a bad argument is a
// usage error, exit code 2.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "game/HeadlessRun.h"
#include "game/RegisterGameTypes.h"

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

int Usage(const std::string& problem) {
  std::fprintf(stderr, "game: %s\nusage: game [--headless] [--difficulty=N] [--seed=N]\n", problem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  int difficulty = 0;
  std::optional<std::uint32_t> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg.starts_with("--difficulty=")) {
      const auto value = WholeNumber<int>(arg.substr(13));
      if (!value) return Usage("--difficulty takes a whole number, not \"" + std::string(arg.substr(13)) + "\"");
      difficulty = *value;
    } else if (arg.starts_with("--seed=")) {
      seed = WholeNumber<std::uint32_t>(arg.substr(7));
      if (!seed)
        return Usage("--seed takes a whole number up to 4294967295, not \"" + std::string(arg.substr(7)) + "\"");
    } else {
      return Usage("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  RegisterGameTypes();
  return game::RunMatch({headless, difficulty, seed}, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
}
