/*
 * Keeps the reset callbacks in a function-local static, so registrars running during static
 * initialisation find the list already built.
 */
#include "engine/core/TestReset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetForTests() {
  for (auto& reset : Resets()) reset();
}

}  // namespace engine
