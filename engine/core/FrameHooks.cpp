#include "engine/core/FrameHooks.h"

#include <memory>
#include <vector>

namespace engine {
namespace {
struct Entry {
  int token;
  FramePhase phase;
  FrameHook hook;
};
struct Hooks {
  // Entries live behind pointers so a hook may add or remove hooks while it
  // runs: the running entry never moves, removed ones are swept afterwards.
  std::vector<std::unique_ptr<Entry>> entries;
  int next = 1;
  int running = 0;
  bool dirty = false;
};
Hooks& State() {
  static Hooks hooks;
  return hooks;
}
void Sweep(Hooks& state) {
  if (state.running > 0 || !state.dirty) return;
  std::erase_if(state.entries, [](const std::unique_ptr<Entry>& e) { return e->token == 0; });
  state.dirty = false;
}
}  // namespace

int AddFrameHook(FramePhase phase, FrameHook hook) {
  auto& state = State();
  int token = state.next++;
  state.entries.push_back(std::make_unique<Entry>(Entry{token, phase, std::move(hook)}));
  return token;
}

void RemoveFrameHook(int token) {
  auto& state = State();
  for (auto& entry : state.entries) {
    if (entry->token == token) {
      entry->token = 0;
      state.dirty = true;
    }
  }
  Sweep(state);
}

void RunFrameHooks(FramePhase phase, const FrameTimes& times) {
  auto& state = State();
  ++state.running;
  // Hooks added during the pass run from the next pass on.
  const size_t count = state.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry* entry = state.entries[i].get();
    if (entry->token != 0 && entry->phase == phase) entry->hook(times);
  }
  --state.running;
  Sweep(state);
}

}  // namespace engine
