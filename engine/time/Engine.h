#pragma once

namespace engine {

class FrameClock;

// The frame loop. One Step runs one frame in this order:
//  1. pending scene load and unloads;  2. main-thread messages;  3. input hooks;
//  4. fixed phase: while the scaled accumulated time allows a 0.02 s step:
//     pending Starts, FixedUpdate, physics hooks (none at time scale 0);
//  5. pending Starts;  6. interface-event hooks, OnGUI;  7. Update;
//  8. timed sequences resume, due delayed calls;  9. tween hooks;
// 10. animation hooks;  11. LateUpdate;  12. deferred destruction;
// 13. draw hooks;  14. end-of-frame waits, deferred destruction again;
// 15. end-of-frame hooks (preferences are saved here); quit if asked
//     (OnApplicationQuit, then preferences saved once more).
class Engine {
 public:
  static void Step(float dt);
  // Steps frames from `clock` until Quit (or maxFrames when >= 0); returns
  // the number of frames run.
  static int Run(FrameClock& clock, int maxFrames = -1);
  // Asks to quit at the end of the current frame (OnApplicationQuit runs then).
  static void Quit();
  static bool quitRequested();
  static bool hasQuit();
  // Tells every component the application was paused or resumed.
  static void SetPaused(bool paused);
};

}  // namespace engine
