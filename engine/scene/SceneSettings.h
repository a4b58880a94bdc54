#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layers.h"

namespace engine {

// What a scene document says about the whole scene, under its "settings"
// key: the object layers' names, which layer pairs meet (and push), and the
// ordered sorting layers. A scene applies them before its templates are read,
// so those can name layers.
struct SceneSettings {
  std::array<std::string, Layers::kCount> layerNames;
  // Without a matrix every pair meets and no pair pushes (the engine's default).
  bool hasMatrix = false;
  std::array<std::uint32_t, Layers::kCount> meet{};
  std::array<std::uint32_t, Layers::kCount> push{};
  std::vector<std::string> sortingLayers;  // empty: left as they are

  // Bad entries are logged naming `source` and the field, and left out.
  static SceneSettings FromJson(const nlohmann::json& settings, std::string_view source);
  // The "settings" of the scene document at a resource path; none (no log)
  // when the document has no such key.
  static SceneSettings Load(std::string_view scenePath);

  bool Meet(int a, int b) const;
  bool Push(int a, int b) const;
  // Layer names, the physics matrix and the sorting order become current.
  void Apply() const;
};

}  // namespace engine
