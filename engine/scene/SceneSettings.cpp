/*
 * Reads a scene document's settings into a SceneSettings value and later makes them current in the
 * engine. Load fetches the document and FromJson parses it, logging each rejected entry through
 * Fault and going on with the rest. Layer names must be read before the layer matrix, whose pairs
 * are given by name. Nothing global changes until Apply, which leaves alone each part the document
 * did not set.
 */
#include "engine/scene/SceneSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
using nlohmann::json;

void Fault(std::string_view source, const std::string& field, const std::string& what) {
  Log::Error("Scene '" + std::string(source) + "': field '" + field + "': " + what);
}

// The first name to claim a number keeps it. The default json object iterates in key order, not
// document order: with "Water": 4 written before "Enemy": 4, "Enemy" takes slot 4 and "Water" is
// logged.
void ReadLayerNames(const json& j, SceneSettings& s, std::string_view source) {
  if (!j.is_object()) return Fault(source, "settings.layers", "is not an object of layer names and numbers");
  for (const auto& [name, number] : j.items()) {
    const std::string field = "settings.layers." + name;
    if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() >= Layers::kCount) {
      Fault(source, field, "is not a layer number from 0 to 31: " + number.dump());
      continue;
    }
    std::string& slot = s.layerNames[number.get<int>()];
    if (!slot.empty()) {
      Fault(source, field, "layer " + number.dump() + " is already named '" + slot + "'");
      continue;
    }
    if (name.empty()) {
      Fault(source, field, "a layer name is empty");
      continue;
    }
    slot = name;
  }
}

// Searches only the names read from this document, not those current in Layers.
int LayerIndex(const SceneSettings& s, const std::string& name) {
  for (int i = 0; i < Layers::kCount; ++i)
    if (s.layerNames[i] == name) return i;
  return -1;
}

void ReadPairs(const json& j, std::array<std::uint32_t, Layers::kCount>& bits, SceneSettings& s,
               std::string_view source, const std::string& field) {
  if (!j.is_array()) return Fault(source, field, "is not a list of layer pairs");
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = field + "[" + std::to_string(i) + "]";
    const json& pair = j[i];
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      Fault(source, at, "is not a pair of layer names: " + pair.dump());
      continue;
    }
    int a = LayerIndex(s, pair[0].get<std::string>());
    int b = LayerIndex(s, pair[1].get<std::string>());
    if (a < 0 || b < 0) {
      // When both names are unknown, only the first is reported.
      Fault(source, at, "unknown layer '" + pair[a < 0 ? 0 : 1].get<std::string>() + "'");
      continue;
    }
    // Both halves are set, so Meet and Push give the same answer in either order. For layers 3 and
    // 5, bits[3] gains 1 << 5 = 32 and bits[5] gains 1 << 3 = 8.
    bits[a] |= 1u << b;
    bits[b] |= 1u << a;
  }
}
}  // namespace

SceneSettings SceneSettings::FromJson(const json& settings, std::string_view source) {
  SceneSettings s;
  if (!settings.is_object()) {
    Fault(source, "settings", "is not an object");
    return s;
  }
  // The contains checks matter: operator[] on a const json object must not be given a missing key.
  if (settings.contains("layers")) ReadLayerNames(settings["layers"], s, source);
  if (settings.contains("layerMatrix")) {
    const json& m = settings["layerMatrix"];
    if (!m.is_object()) {
      Fault(source, "settings.layerMatrix", "is not an object with \"meet\" and \"push\" lists");
    } else {
      // Set even when both lists are absent, so an empty layerMatrix object means that no pair
      // meets, whereas leaving the key out means that every pair does.
      s.hasMatrix = true;
      if (m.contains("meet")) ReadPairs(m["meet"], s.meet, s, source, "settings.layerMatrix.meet");
      if (m.contains("push")) ReadPairs(m["push"], s.push, s, source, "settings.layerMatrix.push");
      // Bodies can only push each other when their layers meet.
      for (int i = 0; i < Layers::kCount; ++i) s.meet[i] |= s.push[i];
    }
  }
  if (settings.contains("sortingLayers")) {
    const json& list = settings["sortingLayers"];
    if (!list.is_array()) {
      Fault(source, "settings.sortingLayers", "is not a list of names");
    } else {
      for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "settings.sortingLayers[" + std::to_string(i) + "]";
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
          Fault(source, at, "is not a name: " + list[i].dump());
          continue;
        }
        const std::string name = list[i].get<std::string>();
        // A repeated name keeps its first place, since position in the list is the sorting order.
        if (std::find(s.sortingLayers.begin(), s.sortingLayers.end(), name) != s.sortingLayers.end()) {
          Fault(source, at, "'" + name + "' is listed twice");
          continue;
        }
        s.sortingLayers.push_back(name);
      }
    }
  }
  return s;
}

// A document that can't be used gives default settings, and applying those changes nothing.
SceneSettings SceneSettings::Load(std::string_view scenePath) {
  auto document = Resources::LoadJson(scenePath);
  if (!document || !document->is_object() || !document->contains("settings")) return {};
  return FromJson((*document)["settings"], scenePath);
}

// The range check comes first because a and b are used as an array index and a shift count.
bool SceneSettings::Meet(int a, int b) const {
  if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return false;
  return !hasMatrix || ((meet[a] >> b) & 1u);
}

bool SceneSettings::Push(int a, int b) const {
  if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return false;
  return hasMatrix && ((push[a] >> b) & 1u);
}

void SceneSettings::Apply() const {
  bool named = false;
  for (const auto& n : layerNames) named |= !n.empty();
  // Passes the whole array, with empty strings for the numbers this document does not name.
  if (named) Layers::SetNames(layerNames);
  if (hasMatrix)
    for (int a = 0; a < Layers::kCount; ++a)
      for (int b = a; b < Layers::kCount; ++b) {
        // b starts at a, so each unordered pair is visited once, a layer with itself included; the
        // symmetric bits make that enough. The call takes "ignore", hence the negated Meet.
        Physics2D::IgnoreLayerCollision(a, b, !Meet(a, b));
        Physics2D::SetLayerPush(a, b, Push(a, b));
      }
  if (!sortingLayers.empty()) SortingLayers::Set(sortingLayers);
}

}  // namespace engine
