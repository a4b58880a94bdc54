#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/task/Task.h"

namespace engine {

class Component;

// Runs every timed sequence. Sequences are kept in start order and resumed
// in that order, so runs are deterministic.
class Scheduler {
 public:
  // Takes ownership and runs the body up to its first wait.
  static Coroutine Start(Component* owner, Task task, std::string name = {});
  static void Stop(Coroutine sequence);
  static void StopNamed(const Component* owner, std::string_view name);
  static void StopAll(const Component* owner);
  static bool IsRunning(Coroutine sequence);
  static int runningCount();

  // Frame loop: waits on frames, game and real seconds, operations and other
  // sequences; then end-of-frame waits.
  static void ResumeFrameWaits();
  static void ResumeEndOfFrameWaits();
};

}  // namespace engine
