// The settings file in the data folder (the player's own file is read the same way).
#include <cstddef>
#include <cstdint>

#include "engine/io/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "platform/config/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  fuzz::WriteFile("Config/Settings.json", fuzz::AsText(data, size));
  Settings::ReadFile(engine::Resources::root() / "Config" / "Settings.json");
  (void)Settings::ConfigHost();
  Settings::Reset();
  return 0;
}
