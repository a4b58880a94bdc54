/*
 * Parses tab-separated text into one process-wide table and answers lookups from the column of the
 * current language. A load fills a separate table and moves it over the shared one at the end,
 * carrying the chosen language across when it can. Queries for languages and terms load the
 * default table on first use; a failed file load counts as loaded too, so the next attempt comes
 * only after Reset or an explicit load.
 */
#include "engine/text/Localization.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

// Each row in terms has exactly languages.size() cells, and currentColumn is -1 or a valid index
// into languages, so lookups index a row without a bounds check.
struct Table {
  bool loaded = false;
  std::vector<std::string> languages;
  // term -> one cell per language, in header order
  std::map<std::string, std::vector<std::string>, std::less<>> terms;
  std::string current;
  int currentColumn = -1;
  std::set<std::string, std::less<>> reported;
};

Table& State() {
  static Table table;
  return table;
}

// An unknown escape and a lone backslash at the end stay as written. Both characters of a known
// pair are consumed together, so two backslashes followed by n give a backslash and the letter n,
// not a line break.
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    char c = cell[i];
    if (c == '\\' && i + 1 < cell.size()) {
      char next = cell[i + 1];
      switch (next) {
        case 'n':
          out += '\n';
          ++i;
          continue;
        case 'r':
          out += '\r';
          ++i;
          continue;
        case 't':
          out += '\t';
          ++i;
          continue;
        case '\\':
          out += '\\';
          ++i;
          continue;
        default: break;
      }
    }
    out += c;
  }
  return out;
}

// The cells are views into line and must not outlive its text. There is one cell more than there
// are tabs, so the result is never empty and cells[0] is valid even without a tab.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

void EnsureLoaded() {
  if (!State().loaded) Localization::LoadFile(Localization::DefaultTablePath());
}

int ColumnOf(const Table& table, std::string_view code) {
  for (size_t i = 0; i < table.languages.size(); ++i)
    if (table.languages[i] == code) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string Localization::DefaultTablePath() { return Resources::FileFor("Localization/Texts", ".tsv").string(); }

bool Localization::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Localization: cannot read the table " + path);
    // This also forgets the chosen language, so the next successful load starts at its first
    // column.
    Table empty;
    empty.loaded = true;  // do not retry on every lookup
    State() = std::move(empty);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool Localization::LoadText(std::string_view text, std::string_view source) {
  Table fresh;
  fresh.loaded = true;
  std::string where(source);
  // Left in place, a byte order mark would make a blank first line pass for the header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<int> columnOfCell;  // header cell index -> language column, -1 when skipped
  bool haveHeader = false;
  int lineNumber = 0;
  size_t pos = 0;
  // After the last line pos is size() + 1, which ends the loop; text ending in a line break yields
  // one more empty line, skipped below.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;

    auto cells = SplitTabs(line);
    if (!haveHeader) {
      haveHeader = true;
      // A header of Key, en, an empty cell and fr gives {-1, 0, -1, 1}: fr is cell 3 but language
      // column 1.
      columnOfCell.assign(cells.size(), -1);
      for (size_t i = 1; i < cells.size(); ++i) {
        std::string code(cells[i]);
        if (code.empty()) {
          Log::Warning("Localization " + where + ": header column " + std::to_string(i + 1) +
                       " names no language, skipped");
        } else if (ColumnOf(fresh, code) >= 0) {
          Log::Warning("Localization " + where + ": language " + code + " listed twice, first kept");
        } else {
          columnOfCell[i] = static_cast<int>(fresh.languages.size());
          fresh.languages.push_back(code);
        }
      }
      if (fresh.languages.empty()) Log::Error("Localization " + where + ": the header names no language");
      continue;
    }

    std::string term(cells[0]);
    if (term.empty()) {
      Log::Warning("Localization " + where + ": line " + std::to_string(lineNumber) + " has no term key, skipped");
      continue;
    }
    if (fresh.terms.count(term)) {
      Log::Warning("Localization " + where + ": term " + term + " on line " + std::to_string(lineNumber) +
                   " is listed twice, first kept");
      continue;
    }
    if (cells.size() > columnOfCell.size())
      Log::Warning("Localization " + where + ": line " + std::to_string(lineNumber) +
                   " has more cells than the header, extra cells ignored");
    // Starts with every cell empty, so cells a short line lacks read as untranslated.
    std::vector<std::string> row(fresh.languages.size());
    for (size_t i = 1; i < cells.size() && i < columnOfCell.size(); ++i)
      if (columnOfCell[i] >= 0) row[columnOfCell[i]] = Unescape(cells[i]);
    fresh.terms.emplace(std::move(term), std::move(row));
  }
  if (!haveHeader) Log::Error("Localization " + where + ": the table is empty");

  // Keep the chosen language when the new table has it.
  Table& table = State();
  // Before a first load current is empty, which matches no column because empty codes are never
  // stored, so the first language is chosen.
  int keep = ColumnOf(fresh, table.current);
  if (keep >= 0) {
    fresh.current = table.current;
    fresh.currentColumn = keep;
  } else if (!fresh.languages.empty()) {
    fresh.current = fresh.languages[0];
    fresh.currentColumn = 0;
  }
  // Comes last because current is read from the old table above; the move also clears reported.
  table = std::move(fresh);
  return haveHeader && !table.languages.empty();
}

// The reference points into the shared table, so a later language change or load alters what it
// shows.
const std::string& Localization::CurrentLanguage() {
  EnsureLoaded();
  return State().current;
}

bool Localization::SetCurrentLanguage(std::string_view code) {
  EnsureLoaded();
  Table& table = State();
  int column = ColumnOf(table, code);
  if (column < 0) {
    Log::Warning("Localization: no language " + std::string(code) + " in the table, keeping " + table.current);
    return false;
  }
  table.current = std::string(code);
  table.currentColumn = column;
  return true;
}

const std::vector<std::string>& Localization::Languages() {
  EnsureLoaded();
  return State().languages;
}

bool Localization::HasLanguage(std::string_view code) {
  EnsureLoaded();
  return ColumnOf(State(), code) >= 0;
}

bool Localization::HasTerm(std::string_view term) {
  EnsureLoaded();
  return State().terms.find(term) != State().terms.end();
}

Localization::Lookup Localization::Find(std::string_view term, std::string* out) {
  EnsureLoaded();
  const Table& table = State();
  auto it = table.terms.find(term);
  // Without any language even a known term is Missing; past this check the column index is valid.
  if (it == table.terms.end() || table.currentColumn < 0) return Lookup::Missing;
  const std::string* cell = &it->second[table.currentColumn];
  // A term not yet translated shows its English text rather than nothing.
  if (cell->empty()) {
    const int english = ColumnOf(table, kFallbackLanguage);
    if (english < 0) return Lookup::Empty;
    cell = &it->second[static_cast<size_t>(english)];
    if (cell->empty()) return Lookup::Empty;
  }
  if (out) *out = *cell;
  return Lookup::Found;
}

std::optional<std::string> Localization::TryGetTranslation(std::string_view term) {
  std::string text;
  if (Find(term, &text) != Lookup::Found) return std::nullopt;
  return text;
}

std::string Localization::GetTranslation(std::string_view term) {
  std::string text;
  Find(term, &text);
  return text;
}

// Does not load the table, so faults noted before the first lookup are cleared by its load.
bool Localization::FirstReport(std::string_view fault) {
  std::set<std::string, std::less<>>& reported = State().reported;
  if (reported.find(fault) != reported.end()) return false;
  reported.emplace(fault);
  return true;
}

void Localization::Reset() { State() = Table{}; }

void RegisterLocalizationTypes() {
  RegisterReset([] { Localization::Reset(); });
}

}  // namespace engine
