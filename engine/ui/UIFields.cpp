/*
 * Reads an enumeration from a template by finding its name in a table, where the position of a
 * name is the enumerator's value.
 */
#include "engine/ui/UIFields.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace detail {
bool ReadEnumName(const nlohmann::json& j, const char* const* names, std::size_t count, int& out) {
  if (j.is_number_integer()) {
    // Checked as a 64-bit value before narrowing to int: with nine names 8 passes, while 9 and -1
    // fail and leave out untouched.
    auto v = j.get<long long>();
    if (v < 0 || v >= static_cast<long long>(count)) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& text = j.get_ref<const std::string&>();
  for (std::size_t i = 0; i < count; ++i)
    if (text == names[i]) {
      out = static_cast<int>(i);
      return true;
    }
  return false;
}
}  // namespace detail

bool ReadTemplateField(const nlohmann::json& j, TextAnchor& out) {
  // The order is the mapping: "MiddleCenter" stands at position 4 and becomes
  // static_cast<TextAnchor>(4).
  static const char* const names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  return ReadEnumField(j, out, names);
}

bool ReadTemplateField(const nlohmann::json& j, FontStyle& out) {
  static const char* const names[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
  return ReadEnumField(j, out, names);
}

}  // namespace engine
