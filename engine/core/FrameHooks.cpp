#include "engine/core/FrameHooks.h"

#include <vector>

namespace engine {
namespace {
struct Entry {
  int token;
  FramePhase phase;
  FrameHook hook;
};
struct Hooks {
  std::vector<Entry> entries;
  int next = 1;
};
Hooks& State() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

int AddFrameHook(FramePhase phase, FrameHook hook) {
  auto& state = State();
  int token = state.next++;
  state.entries.push_back({token, phase, std::move(hook)});
  return token;
}

void RemoveFrameHook(int token) {
  auto& entries = State().entries;
  std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
}

void RunFrameHooks(FramePhase phase, const FrameTimes& times) {
  auto& entries = State().entries;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].phase == phase) entries[i].hook(times);
}

}  // namespace engine
