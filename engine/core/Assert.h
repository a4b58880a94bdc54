#pragma once

#include <functional>
#include <string_view>

// ARENA_ASSERT(cond, message) guards the engine's and the game's own
// invariants: an index we keep ourselves, a request only our code makes.
// Data, content and outside input are never asserted on; they are logged with
// a sane default instead. The build turns asserts on (ARENA_ASSERTS_ENABLED=1)
// everywhere but in Release, where they compile to nothing and the condition is
// only parsed, so it never runs and never goes stale.
#ifndef ARENA_ASSERTS_ENABLED
#define ARENA_ASSERTS_ENABLED 1
#endif

namespace engine {

struct AssertFailure {
  const char* file;
  int line;
  const char* condition;
  std::string_view message;
};

// Runs on a failed assert. The default prints file:line, the condition and
// the message to stderr, then aborts. A handler that returns lets the caller
// go on past the broken invariant.
using AssertHandler = std::function<void(const AssertFailure&)>;

// An empty handler restores the default; the test reset restores it too.
void SetAssertHandler(AssertHandler handler);

namespace detail {
void AssertFailed(const char* file, int line, const char* condition, std::string_view message);
}  // namespace detail

}  // namespace engine

#if ARENA_ASSERTS_ENABLED
#define ARENA_ASSERT(cond, message)               \
  (static_cast<bool>(cond) ? static_cast<void>(0) \
                           : ::engine::detail::AssertFailed(__FILE__, __LINE__, #cond, (message)))
#else
#define ARENA_ASSERT(cond, message) (static_cast<void>(sizeof(!(cond))), static_cast<void>(sizeof(message)))
#endif
