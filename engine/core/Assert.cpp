#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
AssertHandler& Handler() {
  static AssertHandler handler;
  return handler;
}

// Straight to stderr, not through the log: a broken invariant must show even
// when a test has captured every log line.
void Report(const AssertFailure& failure) {
  std::fprintf(stderr, "%s:%d: assert failed: %s: %.*s\n", failure.file, failure.line, failure.condition,
               static_cast<int>(failure.message.size()), failure.message.data());
  std::fflush(stderr);
  std::abort();
}
}  // namespace

void SetAssertHandler(AssertHandler handler) { Handler() = std::move(handler); }

namespace detail {
void AssertFailed(const char* file, int line, const char* condition, std::string_view message) {
  const AssertFailure failure{file, line, condition, message};
  if (Handler()) {
    // Copy: the handler may install another while it runs.
    AssertHandler handler = Handler();
    handler(failure);
  } else {
    Report(failure);
  }
}
}  // namespace detail

void RegisterAssertTypes() {
  RegisterReset([] { Handler() = nullptr; });
}

}  // namespace engine
