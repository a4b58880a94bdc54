#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/ui/TextAnchor.h"

namespace engine {

namespace detail {
// An enumeration value in a template: its name ("MiddleCenter") or its
// index. False for anything else, which the template then logs.
bool ReadEnumName(const nlohmann::json& j, const char* const* names, std::size_t count, int& out);
}  // namespace detail

template <class E, std::size_t N>
bool ReadEnumField(const nlohmann::json& j, E& out, const char* const (&names)[N]) {
  int index = 0;
  if (!detail::ReadEnumName(j, names, N, index)) return false;
  out = static_cast<E>(index);
  return true;
}

// Template readers of the interface's shared enumerations.
bool ReadTemplateField(const nlohmann::json& j, TextAnchor& out);
bool ReadTemplateField(const nlohmann::json& j, FontStyle& out);

}  // namespace engine
