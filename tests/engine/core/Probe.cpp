/*
 * Holds the journal shared by all Probes, empties it whenever the registered reset runs, and
 * registers Probe's methods so that they can be called by name.
 */
#include "Probe.h"

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"

namespace enginetest {

std::vector<std::string>& Journal() {
  // Created on first use, so code that runs during static initialisation can call this too.
  static std::vector<std::string> journal;
  return journal;
}
namespace {
const engine::ResetRegistrar reset([] { Journal().clear(); });
}

engine::Task Probe::Tick() {
  // Has no end of its own: it notes Tick0, Tick1 and so on, one for each resume, until it is
  // stopped from outside.
  for (int i = 0;; ++i) {
    Note("Tick" + std::to_string(i));
    co_await engine::NextFrame();
  }
}

ARENA_REGISTER_TYPE(Probe, ARENA_METHOD(Ping), ARENA_METHOD(Say), ARENA_METHOD(Count), ARENA_METHOD(Flag),
                    ARENA_METHOD(Scale), ARENA_METHOD(Tick), ARENA_METHOD(Ready));

}  // namespace enginetest
