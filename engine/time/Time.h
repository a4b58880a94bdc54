#pragma once

#include <cstdint>

namespace engine {

// The frame clocks. Engine::Step advances them; game code reads them.
class Time {
 public:
  // Scaled frame time (clamped to maximumDeltaTime); the fixed step inside
  // FixedUpdate and physics.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled game clock; stands still at time scale 0.
  static float time();
  static double timeAsDouble();
  // Real seconds since start (sum of the unscaled frame times).
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float fixedDeltaTime() { return 0.02f; }
  static float maximumDeltaTime() { return 1.0f / 3.0f; }
  static float timeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  // Frames begun so far (the first frame is 1).
  static uint64_t frameCount();
  static bool inFixedTimeStep();

  // Frame loop only.
  static void BeginFrame(float unscaledDt);
  static void SetInFixedStep(bool inside);
};

}  // namespace engine
