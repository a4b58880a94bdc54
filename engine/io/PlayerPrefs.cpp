/*
 * Keeps preferences in one sorted map and mirrors them to a JSON file when a file path is set.
 * Setters and deletes change the map and mark it dirty; Flush does the writing, called from the
 * end-of-frame hook, Save, the exit handler and a change of store. Reading happens once, in
 * UseFileStore, and the getters then work from memory. An empty path is what makes the store
 * memory-only, so there is no separate backend type. All state sits in the single Store behind
 * S().
 */
#include "engine/io/PlayerPrefs.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/FrameHooks.h"
#include "engine/core/TestReset.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

// A memory store gets dirty too, but Flush skips it, so there the flag stays set until the store
// is replaced or reset.
struct Store {
  std::map<std::string, Value, std::less<>> values;  // sorted: the file is stable
  std::filesystem::path file;                        // empty: memory only
  bool dirty = false;
  bool lastWriteFailed = false;
};

Store& S() {
  static Store store;
  return store;
}

// The file: {"int": {key: number}, "string": {key: text}}.
std::string Serialise(const Store& store) {
  // The section records the kind, so the number 5 and the text "5" come back as what they were.
  nlohmann::json ints = nlohmann::json::object();
  nlohmann::json strings = nlohmann::json::object();
  for (const auto& [key, value] : store.values) {
    if (const int* i = std::get_if<int>(&value))
      ints[key] = *i;
    else
      strings[key] = std::get<std::string>(value);
  }
  nlohmann::json doc = {{"int", std::move(ints)}, {"string", std::move(strings)}};
  // Invalid UTF-8 in a value is replaced rather than failing the whole save.
  return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Reads the file's text into `out`; false with a reason when it is unreadable.
bool Parse(const std::string& text, const std::filesystem::path& file, std::map<std::string, Value, std::less<>>& out,
           std::string& why) {
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "not a valid document";
    return false;
  }
  if (!doc.is_object()) {
    why = "not an object";
    return false;
  }
  for (const auto& [section, items] : doc.items()) {
    // Unknown sections are passed over without failing the file.
    if (section != "int" && section != "string") continue;
    if (!items.is_object()) {
      why = "section \"" + section + "\" is not an object";
      return false;
    }
    for (const auto& [key, value] : items.items()) {
      int number = 0;
      // One bad entry costs only itself. In "int", 7 is stored, 3000000000 fails FitsInt but is
      // still an integer and gets the range warning, and 1.5 falls through to the last branch.
      if (section == "int" && Json::FitsInt(value, number))
        out[key] = number;
      else if (section == "int" && value.is_number_integer())
        Log::Warning("Preferences file " + file.string() + ": int." + key + ": number out of range; dropped");
      else if (section == "string" && value.is_string())
        out[key] = value.get<std::string>();
      else
        Log::Warning("Preferences: dropped key \"" + key + "\" with a value of the wrong kind");
    }
  }
  return true;
}

// Builds a free name from the UTC time to the second. If that name is taken, it tries the same
// stamp with "-1", then "-2", so an earlier kept file is not overwritten. When exists() itself
// fails it returns false, which ends the loop.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::error_code ec;
  for (int n = 0;; ++n) {
    std::filesystem::path candidate = file;
    candidate += ".unreadable-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "");
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

// Parses into a local map and moves it over only on success, so a file that fails halfway leaves
// no entries behind. The caller must have emptied the store and set its path.
void Load(Store& store) {
  std::string error;
  std::optional<std::string> text = AtomicFile::Read(store.file, &error);
  if (!text) {
    // An empty `error` means there is nothing to report; the store just stays empty.
    if (!error.empty()) Log::Error("Preferences: " + error + "; starting empty");
    return;
  }
  std::map<std::string, Value, std::less<>> values;
  std::string why;
  if (Parse(*text, store.file, values, why)) {
    store.values = std::move(values);
    return;
  }
  std::filesystem::path aside = AsideName(store.file);
  std::error_code ec;
  // The file is moved before any save can happen, because the next Flush writes to the same path
  // and would replace its text.
  std::filesystem::rename(store.file, aside, ec);
  if (ec)
    Log::Error("Preferences file " + store.file.string() + " is unreadable (" + why +
               ") and could not be kept aside: " + ec.message() + "; starting empty");
  else
    Log::Error("Preferences file " + store.file.string() + " is unreadable (" + why + "); kept it as " +
               aside.string() + " and starting empty");
}

void Flush(Store& store) {
  // Without changes, or without a file, there is nothing to write, so calling this every frame
  // costs little.
  if (store.file.empty() || !store.dirty) return;
  std::string error;
  if (AtomicFile::Write(store.file, Serialise(store), &error)) {
    store.dirty = false;
    // After a success, a later failure is logged again.
    store.lastWriteFailed = false;
    return;
  }
  // Stay dirty so the next frame tries again, but log a failing disk once.
  if (!store.lastWriteFailed) Log::Error("Preferences: could not save " + store.file.string() + ": " + error);
  store.lastWriteFailed = true;
}

void Changed() {
  Store& store = S();
  store.dirty = true;
}

void SaveAtExit() { Flush(S()); }

void EnsureFileHooks() {
  // The static's initialiser runs once however often a file store is installed, so the hook and
  // the exit handler are not registered twice. Both call S() when they run and so follow a later
  // change of file.
  static const bool registered = [] {
    AddFrameHook(FramePhase::EndOfFrame, [](const FrameTimes&) { Flush(S()); });
    // The store and the log must outlive the exit-time save: statics built
    // before the exit handler is registered are destroyed after it runs.
    S();
    // Tokens start at 1, so this removes nothing; it only makes the log build its state now.
    Log::RemoveSink(0);
    std::atexit(SaveAtExit);
    return true;
  }();
  (void)registered;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  // get_if gives null when the key holds a string, which leads to the default.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it != values.end()) {
    const int* old = std::get_if<int>(&it->second);
    // Storing the same value again leaves the store clean and saves a rewrite of the file. A key
    // that held a string is not equal; it is overwritten and becomes an integer.
    if (old && *old == value) return;
    it->second = value;
  } else {
    values.emplace(std::string(key), value);
  }
  Changed();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it != values.end()) {
    const std::string* old = std::get_if<std::string>(&it->second);
    if (old && *old == value) return;
    it->second = std::string(value);
  } else {
    values.emplace(std::string(key), std::string(value));
  }
  Changed();
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return;
  values.erase(it);
  Changed();
}

void PlayerPrefs::DeleteAll() {
  // Clearing an empty store is no change, so it does not mark it dirty.
  if (S().values.empty()) return;
  S().values.clear();
  Changed();
}

bool PlayerPrefs::Save() {
  Store& store = S();
  Flush(store);
  // Flush clears `dirty` only after a successful write. A memory store may still be dirty here, so
  // the empty path counts as success.
  return !store.dirty || store.file.empty();
}

void PlayerPrefs::UseMemoryStore() {
  Store& store = S();
  Flush(store);
  store.values.clear();
  store.file.clear();
  store.dirty = false;
  store.lastWriteFailed = false;
}

void PlayerPrefs::UseFileStore(const std::filesystem::path& file) {
  EnsureFileHooks();
  Store& store = S();
  // Must come before the path changes, or the old store's changes would go into the new file. It
  // also lets the same file be reopened: pending changes are written, then read back by Load.
  Flush(store);
  store.values.clear();
  store.file = file;
  store.dirty = false;
  store.lastWriteFailed = false;
  Load(store);
}

std::filesystem::path PlayerPrefs::DefaultFile(std::string_view game) {
  std::filesystem::path home;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. With HOME=/home/u and the game "arena" the result is
  // /home/u/.local/share/arena/prefs.json; without HOME the path starts at the working directory.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    home = xdg;
  } else {
    const char* user = std::getenv("HOME");
    home = std::filesystem::path(user && *user ? user : ".") / ".local" / "share";
  }
  return home / std::string(game) / "prefs.json";
}

std::filesystem::path PlayerPrefs::file() { return S().file; }
bool PlayerPrefs::dirty() { return S().dirty; }

void RegisterPlayerPrefsTypes() {
  RegisterReset([] {
    // Unlike UseMemoryStore, the reset does not flush: pending changes are dropped and no file is
    // touched.
    Store& store = S();
    store.values.clear();
    store.file.clear();
    store.dirty = false;
    store.lastWriteFailed = false;
  });
}

}  // namespace engine
