/*
 * Hands out a device id that is read or made at the first request and then held in memory together
 * with the preferences path it belongs to. The pair is loaded again only when that path changes or
 * the test reset has emptied it. A valid "device_id" file wins; otherwise a fresh id is made and
 * written back.
 */
#include "engine/app/SystemInfo.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/core/TestReset.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

struct Kept {
  std::filesystem::path prefs;  // the preferences file the id belongs to
  std::string id;               // empty until made
};

Kept& K() {
  static Kept kept;
  return kept;
}

bool IsId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Four words of eight digits give the 32 that IsId demands. Digits come out lowest first: a word
// of 0x1A becomes "a1000000".
std::string FreshId() {
  std::random_device entropy;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = entropy();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

std::string LoadOrMake(const std::filesystem::path& prefs) {
  // Without a preferences path there is no folder to keep the id in, so nothing is read or
  // written.
  if (prefs.empty()) return FreshId();
  const std::filesystem::path file = prefs.parent_path() / "device_id";
  std::string error;
  if (std::optional<std::string> text = AtomicFile::Read(file, &error)) {
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    if (IsId(*text)) return *text;
    Log::Error("SystemInfo: " + file.string() + ": not a device id; a new one replaces it");
  } else if (!error.empty()) {
    Log::Error("SystemInfo: " + file.string() + ": " + error + "; a new device id replaces it");
  }
  std::string id = FreshId();
  if (!AtomicFile::Write(file, id + "\n", &error)) {
    Log::Error("SystemInfo: " + file.string() + ": " + error + "; the device id lasts only this start");
  } else {
    ::chmod(file.c_str(), 0600);  // the player's own, like the preferences
  }
  return id;
}

}  // namespace

// The reference points into the kept pair, so its text changes after a reset or a new preferences
// path.
const std::string& SystemInfo::deviceUniqueIdentifier() {
  Kept& k = K();
  const std::filesystem::path prefs = PlayerPrefs::file();
  if (k.id.empty() || k.prefs != prefs) {
    k.id = LoadOrMake(prefs);
    k.prefs = prefs;
  }
  return k.id;
}

void RegisterSystemInfoTypes() {
  RegisterReset([] { K() = Kept{}; });
}

}  // namespace engine
