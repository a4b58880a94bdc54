#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

struct RunOptions {
  // Frames of 1/60 s as fast as they go, else paced in real time.
  bool headless = true;
  int difficulty = 0;
  // The character's tile (none: the first usable) and its shown weapon tile
  // the built-in player clicks on the set-up page.
  std::optional<int> character;
  int weapon = 0;
  // Without one the generator's fixed test seed; either is printed first.
  std::optional<std::uint32_t> seed;
  // Stop after this many wave ends; 0 plays the run out.
  int maxWaves = 0;
  // The harness agrees to the consent page for the player; in a window the
  // player answers it.
  bool agreeForPlayer = true;
  // Keep the player's progress in their save file (a windowed run); else it
  // lives in memory and never unlocks anything in the player's own save.
  bool useSaveFile = false;
  // The built-in player also plays a window's run (a screenshot of a later
  // wave has to get past the pages between waves).
  bool builtInPlayer = false;
  // A window's loop for the frames after the first (which loads the match):
  // given how many may run, it runs them; a value is the exit code to end
  // with at once (a screenshot), none goes on to the summary line. Without
  // it the engine's own loop runs the frames.
  std::function<std::optional<int>(int framesLeft)> frames;
};

// Receives each JSON line of the run, without its line end.
using LineSink = std::function<void(const std::string&)>;

// Plays one run of the loaded catalogue with the built-in player's choices
// between waves; 0 when the run finished (or stopped at `maxWaves`).
int RunMatch(const RunOptions& options, const LineSink& out);

}  // namespace game
