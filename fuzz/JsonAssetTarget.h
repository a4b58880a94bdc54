#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"

// A target for an asset read from one JSON file by T::Load: the input's first
// part is Fuzz/Asset.json; later parts (after "----" lines) are Fuzz/Part1.json,
// Fuzz/Part2.json... for the assets it names.
#define ARENA_JSON_ASSET_TARGET(T)                                                    \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    fuzz::BeginInput();                                                               \
    auto parts = fuzz::SplitParts(fuzz::AsText(data, size));                          \
    fuzz::WriteFile("Fuzz/Asset.json", parts[0]);                                     \
    for (std::size_t i = 1; i < parts.size(); ++i)                                    \
      fuzz::WriteFile("Fuzz/Part" + std::to_string(i) + ".json", parts[i]);           \
    (void)T::Load("Fuzz/Asset");                                                      \
    return 0;                                                                         \
  }
