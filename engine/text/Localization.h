#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The localisation table: term key -> translation per language code, plus the
// current language.
//
// The table is a tab-separated text file. The first line is the header: a
// first cell naming the key column (its text is not read), then one language
// code per column ("Key\ten\tzh-CN"). Every further line is a term key and its
// translations in header order. Inside a cell "\n", "\r", "\t" and "\\" stand
// for a line break, a carriage return, a tab and a backslash. Blank lines are
// skipped; a missing trailing cell counts as empty.
//
// Until a table is loaded explicitly, the first lookup loads the one under the
// resource root, DefaultTablePath().
class Localization {
 public:
  // How a lookup went: a found translation, a term whose cell is empty for the
  // current language, or a term (or language) the table does not hold. An
  // empty cell falls back to the "en" column; only when that is empty (or
  // absent) too is the lookup Empty.
  enum class Lookup { Found, Empty, Missing };

  // Replaces the table with the file at `path`. A missing or unreadable file
  // logs an error and leaves an empty table; returns whether it loaded.
  static bool LoadFile(const std::string& path);
  // Replaces the table with `text`; `source` names it in log lines.
  static bool LoadText(std::string_view text, std::string_view source);
  static std::string DefaultTablePath();

  // The current language code. After a load it is the table's first language
  // unless a language known to the table was chosen before.
  static const std::string& CurrentLanguage();
  // Switches to `code` when the table has that language; otherwise logs a
  // warning, keeps the current language and returns false.
  static bool SetCurrentLanguage(std::string_view code);
  static const std::vector<std::string>& Languages();
  static bool HasLanguage(std::string_view code);
  static bool HasTerm(std::string_view term);

  // The translation of `term` in the current language; `out` is set only when
  // the result is Found.
  static Lookup Find(std::string_view term, std::string* out = nullptr);
  // The translation, or nothing when it is missing or empty.
  static std::optional<std::string> TryGetTranslation(std::string_view term);
  // The translation, or "" when it is missing or empty.
  static std::string GetTranslation(std::string_view term);

  // True the first time `fault` is reported since the table was loaded: a
  // fault in a translation is logged once, not on every use of the text.
  static bool FirstReport(std::string_view fault);

  // Back to the state of a fresh process: no table, nothing chosen.
  static void Reset();
};

}  // namespace engine
