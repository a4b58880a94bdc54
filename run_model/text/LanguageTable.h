#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The languages the settings offer: display name to localisation code, in the
// order the language list shows them. The saved settings store the display name.
class LanguageTable {
 public:
  struct Entry {
    const char* name;
    const char* code;
  };
  static const std::array<Entry, 13>& Entries();
  // The code of a display name, or none for a name not in the table.
  static std::optional<std::string> CodeOf(std::string_view name);
};
