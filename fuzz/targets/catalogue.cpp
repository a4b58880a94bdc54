// An asset catalogue: a data file with its listed assets, read as the asset
// its "$type" names (GameData when it names none). "$uses" may name files the
// input carries after "----" lines, written as Fuzz/Used1, Fuzz/Used2...
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "run_model/data/AssetDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  auto parts = fuzz::SplitParts(fuzz::AsText(data, size));
  fuzz::WriteFile("Fuzz/Catalogue.json", parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) fuzz::WriteFile("Fuzz/Used" + std::to_string(i) + ".json", parts[i]);
  std::string rootType = "GameData";
  nlohmann::json doc = nlohmann::json::parse(parts[0], nullptr, false);
  if (doc.is_object()) {
    auto type = doc.find("$type");
    if (type != doc.end() && type->is_string()) rootType = type->get<std::string>();
  }
  (void)AssetDatabase::LoadRoot("Fuzz/Catalogue", rootType);
  return 0;
}
