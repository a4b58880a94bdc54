#include "engine/io/Json.h"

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

}  // namespace engine
