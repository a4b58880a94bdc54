#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// An object tree described as data, the source of Instantiate. The tree is
// built once as template objects (never active, outside every scene); each
// Instantiate makes a deep copy.
//
// Document shape (every key optional but "name"):
//   { "name": "Enemy", "active": true, "layer": 8, "tag": "Enemy",
//     "position": [x, y, z], "eulerZ": 0, "mirrored": false, "scale": [1, 1, 1],
//     "components": [ { "type": "Health", "enabled": true,
//                       "fields": { "max": 10, "target": { "ref": "Body/Gun", "component": "Gun" } } } ],
//     "children": [ { ...same shape... } ] }
// A "ref" path names an object of the template from its root ("" is the root).
class Template {
 public:
  // Null (with a log line naming the file) when the file is missing or does
  // not parse. Unknown component types and fields are logged and skipped.
  static std::shared_ptr<Template> LoadFile(const std::string& path);
  // From the resource store ("Templates/Enemy" is <data>/Templates/Enemy.json),
  // built once and kept.
  static std::shared_ptr<Template> Load(std::string_view resourcePath);
  static std::shared_ptr<Template> FromJson(const nlohmann::json& document, std::string_view source);
  // Wraps a template object built in code (GameObject::CreateTemplate).
  explicit Template(GameObject* root) : root_(root) {}

  GameObject* root() const { return root_.get(); }
  template <class T>
  T* GetComponent() const {
    return root() ? root()->GetComponent<T>() : nullptr;
  }

 private:
  Ref<GameObject> root_;
};

}  // namespace engine
