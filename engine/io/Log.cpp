/*
 * Hands each message to the installed sinks, or prints it to stderr when there are none. The sinks
 * live in one function-local static, built on first use and keyed by the token that AddSink
 * returns. A LogCapture is itself a sink while it lives, so the stderr fallback is silent during
 * that time.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/TestReset.h"

namespace engine {
namespace {
struct Sinks {
  std::map<int, Log::Sink> sinks;
  int next = 1;
};
Sinks& State() {
  static Sinks state;
  return state;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  if (state.sinks.empty()) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    return;
  }
  // Copy: a sink may remove itself while we deliver.
  auto sinks = state.sinks;
  // Delivery follows token order. A sink removed during the loop still gets this message from the
  // copy.
  for (auto& [token, sink] : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  int token = state.next++;
  state.sinks.emplace(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) { State().sinks.erase(token); }
// `next` keeps counting, so an old token cannot remove a sink added later.
void Log::ClearSinks() { State().sinks.clear(); }

// The sink holds `this`, so the object must keep its address and unregister before `lines_` is
// gone.
LogCapture::LogCapture()
    : token_(Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
