#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers, set from the game scene's settings
// before its templates are read, so template documents can name a layer.
class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or one out of range.
  static std::string_view LayerToName(int layer);
  // Replaces every name (unnamed layers are "").
  static void SetNames(const std::array<std::string, kCount>& names);
  static void Clear();
};

}  // namespace engine
