#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The preference store: integers and strings by key, kept from one start of
// the game to the next. Main thread only.
//
// Two backends. The in-memory store keeps nothing on disk; it is what the test
// reset installs, fresh and empty. The file store (the game's) is one file,
// rewritten atomically at the end of every frame in which a key changed, on
// Save() and at process exit: a crash loses at most the last frame's changes
// and never leaves a torn file. A file that cannot be read is kept aside
// under a new name, logged, and the store starts empty.
class PlayerPrefs {
 public:
  // A key of another kind reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes unsaved changes of the file store now (nothing for the memory store).
  // Returns false when the write failed (logged).
  static bool Save();

  // Installs a fresh, empty in-memory store (unsaved changes of a file store
  // are written first).
  static void UseMemoryStore();
  // Installs a file store over `file`, reading what it holds (unsaved changes
  // of the store in use are written first).
  static void UseFileStore(const std::filesystem::path& file);
  // "<data home>/<game>/prefs.json", the data home being $XDG_DATA_HOME when
  // set to an absolute path, else ~/.local/share.
  static std::filesystem::path DefaultFile(std::string_view game = "arena");

  // The file of the file store; empty for the memory store.
  static std::filesystem::path file();
  // Whether the store holds changes not yet on disk.
  static bool dirty();
};

}  // namespace engine
