#pragma once

#include <functional>

namespace engine {

// Every module with process-wide state registers a reset here, so one test
// cannot leak into the next. Registration is usually done by a static
// `ResetRegistrar` in the module's .cpp file.
void RegisterReset(std::function<void()> reset);

// Runs every registered reset, in registration order.
void ResetForTests();

struct ResetRegistrar {
  explicit ResetRegistrar(std::function<void()> reset) { RegisterReset(std::move(reset)); }
};

}  // namespace engine
