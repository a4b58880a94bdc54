/*
 * Collects clear callbacks from the scene singletons and runs them in a fixed order, whatever
 * order they registered in.
 */
#include "combat/base/SceneCaches.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "engine/io/Log.h"

namespace {

// Registrations are code, not state: the test reset leaves them.
std::multimap<std::size_t, std::function<void()>>& Clears() {
  // Keyed by position in Order, so iteration follows it: TipManager has key 1 and runs after
  // GameManager at 0. Registering a name twice keeps both callbacks.
  static std::multimap<std::size_t, std::function<void()>> clears;
  return clears;
}

}  // namespace

bool SceneCaches::Register(std::string_view className, std::function<void()> clear) {
  auto it = std::find(Order.begin(), Order.end(), className);
  if (it == Order.end() || !clear) {
    engine::Log::Error("GameManager: \"" + std::string(className) + "\" is not a scene cache the match clears");
    return false;
  }
  Clears().emplace(static_cast<std::size_t>(it - Order.begin()), std::move(clear));
  return true;
}

void SceneCaches::ClearAll() {
  for (auto& [order, clear] : Clears()) clear();
}
