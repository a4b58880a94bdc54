#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Shared set-up of the fuzz targets: every program's registration once, a
// quiet log, and a scratch data folder the input is written into so the
// readers see it the way they see shipped data.
namespace fuzz {

// Registers every layer's types and resets once per process; then, for each
// input, resets the engine and points the resource store at an empty scratch
// folder. Returns that folder.
std::filesystem::path BeginInput();

// Writes `data` to `<scratch>/<relative>` (folders made as needed).
void WriteFile(const std::filesystem::path& relative, std::string_view data);

std::string_view AsText(const std::uint8_t* data, std::size_t size);

// Splits on lines that hold only "----": how one input carries several files.
std::vector<std::string_view> SplitParts(std::string_view text);

}  // namespace fuzz
