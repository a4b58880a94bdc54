// The device id kept beside the preferences, read back at start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto dir = fuzz::BeginInput();
  fuzz::WriteFile("device_id", fuzz::AsText(data, size));
  engine::PlayerPrefs::UseFileStore(dir / "prefs.json");
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  // Whatever the file held, the game gets a well-formed id.
  if (id.size() != 32 || id.find_first_not_of("0123456789abcdef") != std::string::npos) std::abort();
  engine::PlayerPrefs::UseMemoryStore();
  return 0;
}
