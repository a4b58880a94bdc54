/*
 * Keeps one process-wide map from hook type names to the readers that make their factories;
 * registering a name again replaces its reader.
 */
#include "engine/anim/AnimatorStateHook.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, AnimatorStateHooks::Reader, std::less<>>& Readers() {
  // Never deleted, so it stays usable while other static objects are destroyed.
  static auto& readers = *new std::map<std::string, AnimatorStateHooks::Reader, std::less<>>();
  return readers;
}
}  // namespace

void AnimatorStateHooks::Register(std::string type, Reader reader) { Readers()[std::move(type)] = std::move(reader); }

// Map nodes do not move, so the pointer survives later registrations.
const AnimatorStateHooks::Reader* AnimatorStateHooks::Find(std::string_view type) {
  auto it = Readers().find(type);
  return it == Readers().end() ? nullptr : &it->second;
}

}  // namespace engine
