#pragma once

#include <string>

namespace game {

// How the program shows the run: no window at all, a window paced to real
// time, or a fixed number of frames drawn once into a picture.
struct ShowOptions {
  bool headless = false;
  std::string screenshot;  // "": none
  int frames = 600;
  bool framesGiven = false;
};

// Opens the window for the options; false (with a log line) when the run
// goes on without one: --headless, or no display to open it on.
bool OpenWindow(const ShowOptions& options);
bool WindowOpen();
// Adds the on-screen countdown once the match exists.
void AddHud();
// Runs the frames after the first: in the window until it closes or the run
// ends, or the screenshot's frames (then writes FILE and FILE.json; false
// when it could not).
bool RunWindowFrames(const ShowOptions& options, int maxFrames);
void CloseWindow();

}  // namespace game
