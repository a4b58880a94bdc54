#pragma once

#include <string>
#include <variant>

namespace engine {

// The one optional argument of a method called by name (delayed calls,
// sequences started by name, animation events, button handlers, messages).
using MethodArg = std::variant<std::monostate, std::string, int, float, bool>;

}  // namespace engine
