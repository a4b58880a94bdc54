// The configuration record, read from its JSON text.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/config/ClientStaticConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  (void)ClientStaticConfig::FromJson(fuzz::AsText(data, size));
  return 0;
}
