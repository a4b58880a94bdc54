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
//
// An entry (the root or a child) with "template": "Prefabs/Parts/Body" is a
// fresh copy of that template's tree; the entry's own keys replace the copy
// root's, its components and children are added after the copy's, and
//   "overrides": [ { "path": "HurtBox", "layer": 12,
//                    "component": "CircleCollider2D", "index": 0, "fields": { "radius": 30 } } ]
// change objects of the copy by path from its root. References written in the
// nested document resolve from the copy's root; those written by the entry
// (its fields and overrides) from the root of the entry's own document. A
// template that includes itself, directly or through others, is logged once
// and the entry that closes the cycle is built as a plain object.
// "layer" takes a number or a layer name (engine::Layers). A key of the wrong
// kind is logged with the file and the field and read as absent. Entries
// deeper than 64 from the root (a nested copy's root counting as one more)
// are logged once and left out.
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

  // While a template's field is being read: "Template 'Templates/Pause': field
  // 'Button.onClick'", for a field reader's own log lines ("" otherwise).
  static const std::string& CurrentField();

  GameObject* root() const { return root_.get(); }
  template <class T>
  T* GetComponent() const {
    return root() ? root()->GetComponent<T>() : nullptr;
  }

 private:
  Ref<GameObject> root_;
};

}  // namespace engine
