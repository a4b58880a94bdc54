/*
 * Turns a JSON syntax error into a log line and an empty optional, and narrows JSON numbers to int
 * without wrapping.
 */
#include "engine/io/Json.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {
template <class J>
std::optional<J> ParseAs(std::string_view text, std::string_view source) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Cannot parse JSON " + std::string(source) + ": " + e.what());
    return std::nullopt;
  }
}
}  // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view source) {
  return ParseAs<nlohmann::json>(text, source);
}

std::optional<nlohmann::ordered_json> Json::ParseOrdered(std::string_view text, std::string_view source) {
  return ParseAs<nlohmann::ordered_json>(text, source);
}

// The parser stores whole numbers without a minus sign as unsigned, so 3000000000 is refused in
// the first branch, while -5 goes on to the signed one. 2.0 is stored as a float and refused.
// `out` changes only on success.
bool Json::FitsInt(const nlohmann::json& value, int& out) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT32_MAX)) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) return false;
  out = static_cast<int>(number);
  return true;
}

}  // namespace engine
