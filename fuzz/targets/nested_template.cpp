// Templates that include each other: the input's parts (split on "----"
// lines) are written as Templates/T0, Templates/T1..., and T0 is loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  auto parts = fuzz::SplitParts(fuzz::AsText(data, size));
  for (std::size_t i = 0; i < parts.size(); ++i) fuzz::WriteFile("Templates/T" + std::to_string(i) + ".json", parts[i]);
  (void)engine::Template::Load("Templates/T0");
  return 0;
}
