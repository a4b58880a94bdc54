/*
 * Keeps the constant table of offered languages and scans it to turn a display name into its code.
 */
#include "run_model/text/LanguageTable.h"

// Saved settings hold these names, so renaming an entry makes CodeOf return none for settings
// saved under the old one.
const std::array<LanguageTable::Entry, 13>& LanguageTable::Entries() {
  // clang-format off
  static const std::array<Entry, 13> entries = {{
      {"简体中文", "zh-CN"},
      {"English", "en"},
      {"日本語", "ja"},
      {"Français", "fr"},
      {"한국어", "ko"},
      {"繁体中文", "zh-TW"},
      {"Русский язык", "ru"},
      {"Polski", "pl"},
      {"Português", "pt"},
      {"Deutsch", "de"},
      {"Türk", "tr"},
      {"Italiano", "it"},
      {"Español", "es"},
  }};
  // clang-format on
  return entries;
}

std::optional<std::string> LanguageTable::CodeOf(std::string_view name) {
  // The match is exact: "english" does not find "English".
  for (const Entry& entry : Entries())
    if (name == entry.name) return std::string(entry.code);
  return std::nullopt;
}
