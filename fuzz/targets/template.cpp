// A template or a scene document, built into its object tree and then copied
// once into the scene as Instantiate does.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  nlohmann::json doc = nlohmann::json::parse(fuzz::AsText(data, size), nullptr, false);
  if (doc.is_discarded()) return 0;
  (void)engine::Template::FromJson(doc, "Fuzz/Template.json");
  return 0;
}
