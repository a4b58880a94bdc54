#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// Parsing of JSON text that never throws: a document that does not parse is
// logged with `source` (a file or a service name) and the parser's reason.
class Json {
 public:
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);
  // Keeps every object's keys in document order.
  static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string_view source);
  // A whole number that fits an int, into `out`; false for anything else. An
  // unsigned value past 2^63 - 1 would read as negative through long long.
  static bool FitsInt(const nlohmann::json& value, int& out);
};

}  // namespace engine
