#include "engine/core/Template.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Layers.h"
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
  std::string source;  // the document that wrote the value
  // References resolve from the root of the document that wrote the value.
  GameObject* base;
};

// One document's build, nested templates included.
struct BuildContext {
  std::vector<PendingField> pending;
  std::vector<std::string> including;                  // templates being copied, outermost first
  std::set<std::string> cut;                           // cycles already logged (file and field)
  std::vector<std::shared_ptr<const json>> documents;  // keeps `pending` values alive
};

Vector3 ReadVector(const json& j, Vector3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  for (const auto& v : j)
    if (!v.is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

bool IsRefValue(const json& j) { return j.is_object() && j.contains("ref"); }

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

void ReadLayer(const json& value, GameObject* go, std::string_view source, const std::string& where) {
  if (value.is_number_integer()) {
    go->SetLayer(value.get<int>());
  } else if (value.is_string()) {
    int layer = Layers::NameToLayer(value.get<std::string>());
    if (layer < 0)
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(where + "layer") + ": unknown layer " +
                 Quoted(value.get<std::string>()));
    else
      go->SetLayer(layer);
  } else {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(where + "layer") +
               " is neither a layer number nor a layer name: " + value.dump());
  }
}

// The object keys of an entry. A plain entry always sets its rotation; a
// nested copy or an override keeps the rotation it has unless one is given.
void ApplyObject(const json& node, GameObject* go, std::string_view source, const std::string& where,
                 bool keepRotation) {
  if (node.contains("name") && node["name"].is_string()) go->SetName(node["name"].get<std::string>());
  if (node.contains("active") && node["active"].is_boolean()) go->SetActive(node["active"].get<bool>());
  if (node.contains("layer")) ReadLayer(node["layer"], go, source, where);
  if (node.contains("tag") && node["tag"].is_string()) go->SetTag(node["tag"].get<std::string>());
  Transform* t = go->transform();
  if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], {}));
  if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], {1, 1, 1}));
  bool hasAngle = node.contains("eulerZ") && node["eulerZ"].is_number();
  bool hasMirror = node.contains("mirrored") && node["mirrored"].is_boolean();
  if (keepRotation && !hasAngle && !hasMirror) return;
  float angle = hasAngle ? node["eulerZ"].get<float>() : 0.0f;
  bool mirrored = hasMirror && node["mirrored"].get<bool>();
  t->SetLocalRotation(angle, mirrored);
}

void QueueFields(const json& fields, Component* c, const TypeInfo* info, GameObject* base, BuildContext& ctx,
                 std::string_view source) {
  for (const auto& [key, value] : fields.items()) {
    const FieldInfo* field = info->FindField(key);
    if (!field) {
      Log::Warning("Template " + Quoted(source) + ": " + Quoted(info->name) + " has no field " + Quoted(key));
      continue;
    }
    ctx.pending.push_back({c, field, &value, info->name + "." + key, std::string(source), base});
  }
}

void AddComponents(const json& node, GameObject* go, GameObject* base, BuildContext& ctx, std::string_view source) {
  if (!node.contains("components") || !node["components"].is_array()) return;
  for (const auto& entry : node["components"]) {
    std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info || !info->create) {
      Log::Error("Template " + Quoted(source) + ": unknown component type " + Quoted(type) + " on " +
                 Quoted(go->name()));
      continue;
    }
    Component* c = go->AddComponent(type);
    if (!c) continue;
    if (entry.contains("enabled") && entry["enabled"].is_boolean()) c->SetEnabled(entry["enabled"].get<bool>());
    if (entry.contains("fields") && entry["fields"].is_object())
      QueueFields(entry["fields"], c, info, base, ctx, source);
  }
}

GameObject* Build(const json& node, Transform* parent, std::string_view source, BuildContext& ctx, GameObject* base,
                  const std::string& where);

// The copy a "template" entry names, or null (logged) when it cannot be made.
GameObject* BuildNested(const json& node, Transform* parent, std::string_view source, BuildContext& ctx,
                        const std::string& where) {
  const std::string field = where + "template";
  if (!node["template"].is_string()) {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) +
               " is not a template path: " + node["template"].dump());
    return nullptr;
  }
  std::string path = node["template"].get<std::string>();
  if (std::find(ctx.including.begin(), ctx.including.end(), path) != ctx.including.end()) {
    if (ctx.cut.insert(std::string(source) + "|" + field).second) {
      std::string chain;
      for (const auto& p : ctx.including) chain += p + " > ";
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) + ": " + Quoted(path) +
                 " includes itself (" + chain + path + "); the copy is cut here");
    }
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::exists(Resources::FileFor(path, ".json"), ec)) {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) + ": no template " + Quoted(path));
    return nullptr;
  }
  auto document = Resources::LoadJson(path);
  if (!document) return nullptr;  // the store has named the file that does not parse
  if (!document->is_object()) {
    Log::Error("Template " + Quoted(path) + " could not be read: the document is not an object");
    return nullptr;
  }
  ctx.documents.push_back(document);
  ctx.including.push_back(path);
  GameObject* copy = Build(*document, parent, path, ctx, nullptr, "");
  ctx.including.pop_back();
  return copy;
}

// "overrides": [{"path": "HurtBox", "component": "CircleCollider2D", "index": 0,
//                "fields": {...}, ...object keys...}]
void ApplyOverrides(const json& overrides, GameObject* copy, GameObject* base, BuildContext& ctx,
                    std::string_view source, const std::string& where) {
  if (!overrides.is_array()) {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(where + "overrides") + " is not a list");
    return;
  }
  for (std::size_t i = 0; i < overrides.size(); ++i) {
    const json& o = overrides[i];
    const std::string at = where + "overrides[" + std::to_string(i) + "].";
    if (!o.is_object()) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at.substr(0, at.size() - 1)) + " is not an object");
      continue;
    }
    std::string path = o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>() : "";
    Transform* target = copy->transform()->Find(path);
    if (!target) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at + "path") + ": no object " + Quoted(path) +
                 " in the copy of " + Quoted(copy->name()));
      continue;
    }
    GameObject* go = target->gameObject();
    json keys = o;
    keys.erase("name");  // a path names objects; renaming one would break it
    ApplyObject(keys, go, source, at, true);
    if (!o.contains("fields")) continue;
    std::string type = o.contains("component") && o["component"].is_string() ? o["component"].get<std::string>() : "";
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at + "component") + ": unknown component type " +
                 Quoted(type));
      continue;
    }
    int index = o.contains("index") && o["index"].is_number_integer() ? o["index"].get<int>() : 0;
    Component* found = nullptr;
    for (const auto& c : go->components())
      if (TypeRegistry::Of(*c) == info && index-- == 0) {
        found = c.get();
        break;
      }
    if (!found) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at + "component") + ": " + Quoted(go->name()) +
                 " has no " + Quoted(type) + " to override");
      continue;
    }
    if (o["fields"].is_object()) QueueFields(o["fields"], found, info, base, ctx, source);
  }
}

GameObject* Build(const json& node, Transform* parent, std::string_view source, BuildContext& ctx, GameObject* base,
                  const std::string& where) {
  GameObject* go = node.contains("template") ? BuildNested(node, parent, source, ctx, where) : nullptr;
  const bool nested = go != nullptr;
  if (!go) {
    std::string name = node.value("name", std::string("GameObject"));
    go = parent ? GameObject::Create(name, parent) : GameObject::CreateTemplate(name);
  }
  // An entry at a document's root is the base of that document's references.
  if (!base) base = go;
  ApplyObject(node, go, source, where, nested);
  AddComponents(node, go, base, ctx, source);
  if (node.contains("children") && node["children"].is_array()) {
    const json& children = node["children"];
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i].is_object())
        Build(children[i], go->transform(), source, ctx, base, where + "children[" + std::to_string(i) + "].");
  }
  if (nested && node.contains("overrides")) ApplyOverrides(node["overrides"], go, base, ctx, source, where);
  return go;
}

Object* Resolve(GameObject* base, const json& value) {
  if (!IsRefValue(value) || !value["ref"].is_string()) return nullptr;
  Transform* t = base->transform()->Find(value["ref"].get<std::string>());
  if (!t) return nullptr;
  if (!value.contains("component")) return t->gameObject();
  const TypeInfo* info =
      value["component"].is_string() ? TypeRegistry::Find(value["component"].get<std::string>()) : nullptr;
  if (!info) return nullptr;
  for (const auto& c : t->gameObject()->components())
    if (TypeRegistry::Of(*c) == info) return c.get();
  return nullptr;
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
  BuildContext ctx;
  ctx.including.emplace_back(source);
  GameObject* root = Build(document, nullptr, source, ctx, nullptr, "");
  // Fields last: references may point at any part of the tree. Values set
  // later (a nesting entry's overrides) replace the copied ones.
  for (auto& p : ctx.pending) {
    GameObject* base = p.base;
    auto resolve = [base](const json& value) -> Object* { return Resolve(base, value); };
    if (!p.field->set(*p.component, *p.value, resolve))
      Log::Warning("Template '" + p.source + "': field '" + p.where +
                   "' has a value of the wrong kind: " + p.value->dump());
  }
  return std::make_shared<Template>(root);
}

void RegisterTemplateTypes() {
  RegisterReset([] { Loaded().clear(); });
}

}  // namespace engine
