// The preference store's file, read at start and written back.
#include <cstddef>
#include <cstdint>

#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto dir = fuzz::BeginInput();
  fuzz::WriteFile("prefs.json", fuzz::AsText(data, size));
  // The input must be on disk by now, in the folder BeginInput has just emptied.
  engine::PlayerPrefs::UseFileStore(dir / "prefs.json");
  (void)engine::PlayerPrefs::GetInt("BestWave");
  (void)engine::PlayerPrefs::GetString("Language");
  // Changes a value after the reads, so Save writes on top of whatever the input held.
  engine::PlayerPrefs::SetInt("BestWave", 3);
  (void)engine::PlayerPrefs::Save();
  engine::PlayerPrefs::UseMemoryStore();
  return 0;
}
