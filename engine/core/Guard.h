#pragma once

#include <exception>
#include <string>
#include <string_view>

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

}  // namespace engine::detail
