/*
 * Keeps one process-wide array of layer names and answers lookups by scanning it, so a name's
 * index in that array is its layer number.
 */
#include "engine/core/Layers.h"

#include "engine/core/TestReset.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  static auto& names = *new std::array<std::string, Layers::kCount>();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  // Two branches, not ?:, which would view a temporary copy of the name.
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

void Layers::SetNames(const std::array<std::string, kCount>& names) { Names() = names; }

void Layers::Clear() {
  for (auto& n : Names()) n.clear();
}

void RegisterLayersTypes() {
  RegisterReset([] { Layers::Clear(); });
}

}  // namespace engine
