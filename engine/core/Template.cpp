#include "engine/core/Template.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <map>

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

struct PendingField {
  Component* component;
  const FieldInfo* field;
  const json* value;
  std::string where;
};

Vector3 ReadVector(const json& j, Vector3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  for (const auto& v : j)
    if (!v.is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

bool IsRefValue(const json& j) { return j.is_object() && j.contains("ref"); }

GameObject* Build(const json& node, Transform* parent, std::string_view source, std::vector<PendingField>& pending) {
  std::string name = node.value("name", std::string("GameObject"));
  GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::CreateTemplate(name);
  if (node.contains("active") && node["active"].is_boolean()) go->SetActive(node["active"].get<bool>());
  if (node.contains("layer") && node["layer"].is_number_integer()) go->SetLayer(node["layer"].get<int>());
  if (node.contains("tag") && node["tag"].is_string()) go->SetTag(node["tag"].get<std::string>());
  Transform* t = go->transform();
  if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], {}));
  if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], {1, 1, 1}));
  float angle = node.contains("eulerZ") && node["eulerZ"].is_number() ? node["eulerZ"].get<float>() : 0.0f;
  bool mirrored = node.contains("mirrored") && node["mirrored"].is_boolean() && node["mirrored"].get<bool>();
  t->SetLocalRotation(angle, mirrored);

  if (node.contains("components") && node["components"].is_array()) {
    for (const auto& entry : node["components"]) {
      std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
      const TypeInfo* info = TypeRegistry::Find(type);
      if (!info || !info->create) {
        Log::Error("Template '" + std::string(source) + "': unknown component type '" + type + "' on '" + name + "'");
        continue;
      }
      Component* c = go->AddComponent(type);
      if (!c) continue;
      if (entry.contains("enabled") && entry["enabled"].is_boolean()) c->SetEnabled(entry["enabled"].get<bool>());
      if (entry.contains("fields") && entry["fields"].is_object()) {
        for (const auto& [key, value] : entry["fields"].items()) {
          const FieldInfo* field = info->FindField(key);
          if (!field) {
            Log::Warning("Template '" + std::string(source) + "': '" + type + "' has no field '" + key + "'");
            continue;
          }
          pending.push_back({c, field, &value, type + "." + key});
        }
      }
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const auto& child : node["children"])
      if (child.is_object()) Build(child, t, source, pending);
  return go;
}
}  // namespace

namespace {
std::map<std::string, std::shared_ptr<Template>, std::less<>>& Loaded() {
  static auto& loaded = *new std::map<std::string, std::shared_ptr<Template>, std::less<>>();
  return loaded;
}
}  // namespace

std::shared_ptr<Template> Template::Load(std::string_view resourcePath) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(resourcePath); it != loaded.end() && it->second && it->second->root()) return it->second;
  auto document = Resources::LoadJson(resourcePath);
  if (!document) return nullptr;  // the store has logged it
  auto made = FromJson(*document, resourcePath);
  loaded[std::string(resourcePath)] = made;
  return made;
}

std::shared_ptr<Template> Template::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("Template '" + path + "' could not be opened");
    return nullptr;
  }
  json document = json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    Log::Error("Template '" + path + "' could not be read: it is not valid JSON");
    return nullptr;
  }
  return FromJson(document, path);
}

std::shared_ptr<Template> Template::FromJson(const json& document, std::string_view source) {
  if (!document.is_object()) {
    Log::Error("Template '" + std::string(source) + "' could not be read: the document is not an object");
    return nullptr;
  }
  std::vector<PendingField> pending;
  GameObject* root = Build(document, nullptr, source, pending);
  // Fields last: references may point at any part of the tree.
  auto resolve = [root](const json& value) -> Object* {
    if (!IsRefValue(value) || !value["ref"].is_string()) return nullptr;
    Transform* t = root->transform()->Find(value["ref"].get<std::string>());
    if (!t) return nullptr;
    if (!value.contains("component")) return t->gameObject();
    const TypeInfo* info =
        value["component"].is_string() ? TypeRegistry::Find(value["component"].get<std::string>()) : nullptr;
    if (!info) return nullptr;
    for (const auto& c : t->gameObject()->components())
      if (TypeRegistry::Of(*c) == info) return c.get();
    return nullptr;
  };
  for (auto& p : pending)
    if (!p.field->set(*p.component, *p.value, resolve))
      Log::Warning("Template '" + std::string(source) + "': field '" + p.where +
                   "' has a value of the wrong kind: " + p.value->dump());
  return std::make_shared<Template>(root);
}

void RegisterTemplateTypes() {
  RegisterReset([] { Loaded().clear(); });
}

}  // namespace engine
