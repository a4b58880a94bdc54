#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/Log.h"

namespace engine::detail {

// Runs one engine callback. An exception it lets out is logged with the
// callback and the object's name and ends only that callback: the rest of
// the frame goes on, as players expect from the engine.
template <class F>
bool RunGuarded(std::string_view what, std::string_view who, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in " + std::string(what) + " of '" + std::string(who) + "': " + e.what());
  } catch (...) {
    Log::Error("Exception in " + std::string(what) + " of '" + std::string(who) + "'");
  }
  return false;
}

// As above, with the object's name fetched only for the log line: hot loops
// run many callbacks and almost never throw.
template <class Who, class F>
  requires std::is_invocable_v<Who>
bool RunGuarded(std::string_view what, Who&& who, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in " + std::string(what) + " of '" + std::string(who()) + "': " + e.what());
  } catch (...) {
    Log::Error("Exception in " + std::string(what) + " of '" + std::string(who()) + "'");
  }
  return false;
}

}  // namespace engine::detail
