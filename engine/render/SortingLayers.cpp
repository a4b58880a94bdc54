/*
 * Keeps the one ordered list of sorting layer names and turns a name into its position by linear
 * search.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/TestReset.h"

namespace engine {
namespace {
std::vector<std::string>& Names() {
  // Allocated once and not deleted, so the list remains usable while other static objects are
  // being destroyed.
  static auto& names = *new std::vector<std::string>{"Default"};
  return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) { Names() = std::move(names); }

const std::vector<std::string>& SortingLayers::Order() { return Names(); }

// If a name is listed twice, the first position wins.
int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

void RegisterSortingLayersTypes() {
  RegisterReset([] { Names() = {"Default"}; });
}

}  // namespace engine
