/*
 * Turns a JSON document into a tree of template objects in two passes. The first walks the
 * entries: each becomes a plain object or a nested template built in place, then gets its object
 * keys, components, children and overrides, while component fields are only queued. The second
 * pass, in FromJson, sets the queued fields in order once the whole tree exists. One BuildContext
 * runs through the recursion; it keeps nested documents alive for the queued pointers and stops
 * cycles and runaway depth. A bad key is logged and skipped, so the rest of the template still
 * loads.
 */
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

// One component field waiting for the whole tree to exist. The value pointer reaches into a parsed
// document, which must outlive the queue: nested documents are held by BuildContext::documents,
// the outermost one by the caller of FromJson.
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
  int depth = 0;                                       // entries being built, nested copies included
  bool depthCut = false;                               // the depth bound has been logged
};

// Children and nested copies, counted together from the root of the build.
// Each level costs stack frames here and in every later walk of the tree.
constexpr int kMaxDepth = 64;

bool IsRefValue(const json& j) { return j.is_object() && j.contains("ref"); }

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string& CurrentFieldText() {
  static auto& text = *new std::string();
  return text;
}

// A key of `node` when it is there and of the kind `is` checks; a key of
// another kind is logged with the file and the field and read as absent.
const json* Typed(const json& node, const char* key, bool (json::*is)() const noexcept, const char* kind,
                  std::string_view source, const std::string& where) {
  auto it = node.find(key);
  if (it == node.end()) return nullptr;
  if (((*it).*is)()) return &*it;
  Log::Error("Template " + Quoted(source) + ": field " + Quoted(where + key) + " is not " + kind + ": " + it->dump() +
             "; ignored");
  return nullptr;
}

// [x, y] (z is `z`) or [x, y, z]; anything else is logged and leaves `out` as it is.
bool ReadVector(const json& j, Vector3& out, float z, std::string_view source, const std::string& field) {
  bool ok = j.is_array() && j.size() >= 2;
  if (ok)
    for (const auto& v : j) ok = ok && v.is_number();
  if (!ok) {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) +
               " is not a list of 2 or 3 numbers: " + j.dump() + "; ignored");
    return false;
  }
  // For [3, 4] the caller's default fills the gap: position passes 0 and gets (3, 4, 0), scale
  // passes 1 and gets (3, 4, 1).
  out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : z};
  return true;
}

void ReadLayer(const json& value, GameObject* go, std::string_view source, const std::string& where) {
  if (value.is_number_integer()) {
    // The range is tested in the value's own 64-bit type before narrowing to int, so 4294967296 is
    // rejected instead of wrapping to layer 0. A value of -1 takes the signed branch and fails its
    // lower bound.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() < Layers::kCount
                                   : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < Layers::kCount)
      go->SetLayer(value.get<int>());
    else
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(where + "layer") + ": layer " + value.dump() +
                 " is not between 0 and " + std::to_string(Layers::kCount - 1));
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
  if (const json* name = Typed(node, "name", &json::is_string, "a text", source, where))
    go->SetName(name->get<std::string>());
  if (const json* active = Typed(node, "active", &json::is_boolean, "true or false", source, where))
    go->SetActive(active->get<bool>());
  // Indexing a const json with a missing key is undefined behaviour, so contains has to come first
  // here and for the vectors below.
  if (node.contains("layer")) ReadLayer(node["layer"], go, source, where);
  if (const json* tag = Typed(node, "tag", &json::is_string, "a text", source, where))
    go->SetTag(tag->get<std::string>());
  Transform* t = go->transform();
  Vector3 position = t->localPosition();
  if (node.contains("position") && ReadVector(node["position"], position, 0.0f, source, where + "position"))
    t->SetLocalPosition(position);
  Vector3 scale = t->localScale();
  if (node.contains("scale") && ReadVector(node["scale"], scale, 1.0f, source, where + "scale"))
    t->SetLocalScale(scale);
  const json* angleValue = Typed(node, "eulerZ", &json::is_number, "a number", source, where);
  const json* mirrorValue = Typed(node, "mirrored", &json::is_boolean, "true or false", source, where);
  // Either key alone sets both parts, the missing one falling back to 0 or false: an override that
  // gives only mirrored also puts the angle back to 0.
  if (keepRotation && !angleValue && !mirrorValue) return;
  float angle = angleValue ? angleValue->get<float>() : 0.0f;
  bool mirrored = mirrorValue && mirrorValue->get<bool>();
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
    // The reference is to the element inside fields, not to a loop temporary, so its address stays
    // good for as long as the document does.
    ctx.pending.push_back({c, field, &value, info->name + "." + key, std::string(source), base});
  }
}

void AddComponents(const json& node, GameObject* go, GameObject* base, BuildContext& ctx, std::string_view source,
                   const std::string& where) {
  const json* components = Typed(node, "components", &json::is_array, "a list", source, where);
  if (!components) return;
  for (std::size_t i = 0; i < components->size(); ++i) {
    const json& entry = (*components)[i];
    const std::string at = where + "components[" + std::to_string(i) + "].";
    std::string type;
    if (entry.is_object()) {
      if (const json* named = Typed(entry, "type", &json::is_string, "a component type name", source, at))
        type = named->get<std::string>();
      else if (entry.contains("type"))
        continue;  // logged
    }
    const TypeInfo* info = TypeRegistry::Find(type);
    // A registered type without a create function cannot be added from a document. ApplyOverrides
    // works on components that already exist and so accepts one.
    if (!info || !info->create) {
      Log::Error("Template " + Quoted(source) + ": unknown component type " + Quoted(type) + " on " +
                 Quoted(go->name()));
      continue;
    }
    Component* c = go->AddComponent(type);
    if (!c) continue;
    if (const json* enabled = Typed(entry, "enabled", &json::is_boolean, "true or false", source, at))
      c->SetEnabled(enabled->get<bool>());
    if (const json* fields = Typed(entry, "fields", &json::is_object, "an object of fields", source, at))
      QueueFields(*fields, c, info, base, ctx, source);
  }
}

// Declared ahead because the recursion is mutual: BuildNested calls Build, which comes back to
// BuildNested through BuildEntry.
GameObject* Build(const json& node, Transform* parent, std::string_view source, BuildContext& ctx, GameObject* base,
                  const std::string& where);

// Logs the depth bound once per build.
void LogDepthCut(BuildContext& ctx, std::string_view source, const std::string& where) {
  if (ctx.depthCut) return;
  ctx.depthCut = true;
  // The path carries a trailing dot for joining keys on, so "children[0].children[2]." is logged
  // without its last character. An empty path is the root of the document.
  const std::string field = where.empty() ? std::string("(root)") : where.substr(0, where.size() - 1);
  const std::string& outer = ctx.including.front();
  Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) +
             ": children and nested templates go deeper than " + std::to_string(kMaxDepth) + " levels" +
             (outer == source ? "" : " (in a copy made for " + Quoted(outer) + ")") +
             "; the object there and all below it are cut");
}

// The copy a "template" entry names, or null (logged) when it cannot be made.
GameObject* BuildNested(const json& node, Transform* parent, std::string_view source, BuildContext& ctx,
                        const std::string& where) {
  const std::string field = where + "template";
  if (!node["template"].is_string()) {
    Log::Error("Template " + Quoted(source) + ": field " + Quoted(field) +
               " is not a template path: " + node["template"].dump());
    return nullptr;
  }
  // Build lets every root through; a copy made at a copy's root is checked
  // here instead, and the entry stays a plain object.
  if (!parent && ctx.depth >= kMaxDepth) {
    LogDepthCut(ctx, source, where);
    return nullptr;
  }
  std::string path = node["template"].get<std::string>();
  // The list holds the chain from the outermost document down to this one, so a path found in it
  // would recurse without end. If a includes b and b names a again, the log shows a > b > a. Using
  // one template twice side by side is allowed, because its path is popped after each build.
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
  // Tested before loading so that a missing file is logged with the field that names it. The
  // error_code overload returns false instead of throwing when the path cannot be examined.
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
  // Queued fields keep pointers into this document after the call returns, so the context shares
  // its ownership until the second pass is done.
  ctx.documents.push_back(document);
  ctx.including.push_back(path);
  // The null base makes the nested root the base of its own document's references, and the empty
  // path restarts field names, since log lines now name this file.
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
    const json* pathValue = Typed(o, "path", &json::is_string, "an object path", source, at);
    if (!pathValue && o.contains("path")) continue;  // logged; the root is not a guess for a broken path
    std::string path = pathValue ? pathValue->get<std::string>() : "";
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
    // Read from o, not from keys: QueueFields stores pointers that are used long after keys is
    // gone.
    const json* fields = Typed(o, "fields", &json::is_object, "an object of fields", source, at);
    if (!fields) continue;
    const json* typeValue = Typed(o, "component", &json::is_string, "a component type name", source, at);
    if (!typeValue && o.contains("component")) continue;  // logged
    std::string type = typeValue ? typeValue->get<std::string>() : "";
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at + "component") + ": unknown component type " +
                 Quoted(type));
      continue;
    }
    const json* indexValue = Typed(o, "index", &json::is_number_integer, "a whole number", source, at);
    long long index = indexValue ? indexValue->get<long long>() : 0;
    if (index < 0) {
      Log::Error("Template " + Quoted(source) + ": field " + Quoted(at + "index") +
                 " is negative: " + indexValue->dump() + "; ignored");
      continue;
    }
    Component* found = nullptr;
    // The index counts only components of the wanted type, because the type test comes first and a
    // mismatch leaves it alone. With index 1 and components A, B, A, looking for A, the first A
    // lowers it to 0, B is passed over and the last A is found.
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
    // Here base is the root of the document that holds the override, so a reference written in it
    // is looked up from there and not from the overridden object.
    QueueFields(*fields, found, info, base, ctx, source);
  }
}

GameObject* BuildEntry(const json& node, Transform* parent, std::string_view source, BuildContext& ctx,
                       GameObject* base, const std::string& where) {
  // When the nested template cannot be built, the entry falls back to a plain object, so its own
  // keys, components and children are kept. Its overrides are then skipped, as there is no copy to
  // apply them to.
  GameObject* go = node.contains("template") ? BuildNested(node, parent, source, ctx, where) : nullptr;
  const bool nested = go != nullptr;
  if (!go) {
    std::string name = "GameObject";
    // A name of the wrong kind is passed over silently here, because ApplyObject checks the same
    // key again and logs it.
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    go = parent ? GameObject::Create(name, parent) : GameObject::CreateTemplate(name);
  }
  // An entry at a document's root is the base of that document's references.
  if (!base) base = go;
  ApplyObject(node, go, source, where, nested);
  AddComponents(node, go, base, ctx, source, where);
  if (const json* children = Typed(node, "children", &json::is_array, "a list", source, where)) {
    for (std::size_t i = 0; i < children->size(); ++i) {
      const std::string at = where + "children[" + std::to_string(i) + "]";
      if ((*children)[i].is_object())
        Build((*children)[i], go->transform(), source, ctx, base, at + ".");
      else
        Log::Error("Template " + Quoted(source) + ": field " + Quoted(at) +
                   " is not an object: " + (*children)[i].dump() + "; ignored");
    }
  }
  // Has to come after the copy, the added components and the children, so that override paths can
  // reach all of them and the override values are queued behind the copied values they replace.
  if (nested && node.contains("overrides")) ApplyOverrides(node["overrides"], go, base, ctx, source, where);
  return go;
}

GameObject* Build(const json& node, Transform* parent, std::string_view source, BuildContext& ctx, GameObject* base,
                  const std::string& where) {
  // The root is always built, so a template is never empty for its depth.
  if (ctx.depth >= kMaxDepth && parent) {
    LogDepthCut(ctx, source, where);
    return nullptr;
  }
  // The root runs at depth 1, so 64 levels are built and the 65th is cut. An entry that nests a
  // template uses two levels, one for itself and one for the copy's root, although both end up as
  // the same object.
  ++ctx.depth;
  GameObject* go = BuildEntry(node, parent, source, ctx, base, where);
  --ctx.depth;
  return go;
}

// Follows a reference value: "ref" is a path from base, and an optional "component" picks the
// first component of exactly that type there. {"ref": "HurtBox", "component": "CircleCollider2D"}
// gives that object's first such collider; without "component" it gives the object itself. A
// failed lookup returns null and logs nothing here.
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
// Templates by resource path. The std::less<> comparator lets Load search with a string_view
// without building a string first.
std::map<std::string, std::shared_ptr<Template>, std::less<>>& Loaded() {
  static auto& loaded = *new std::map<std::string, std::shared_ptr<Template>, std::less<>>();
  return loaded;
}
}  // namespace

std::shared_ptr<Template> Template::Load(std::string_view resourcePath) {
  auto& loaded = Loaded();
  // An entry that is null or has no root counts as a miss and is replaced below. A document that
  // FromJson refused is stored as null, so the next Load tries it again.
  if (auto it = loaded.find(resourcePath); it != loaded.end() && it->second && it->second->root()) return it->second;
  auto document = Resources::LoadJson(resourcePath);
  if (!document) return nullptr;  // the store has logged it
  auto made = FromJson(*document, resourcePath);
  loaded[std::string(resourcePath)] = made;
  return made;
}

// Bypasses the cache: each call parses the file and builds a new template, with the file path as
// the source named in log lines.
std::shared_ptr<Template> Template::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("Template '" + path + "' could not be opened");
    return nullptr;
  }
  // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value,
  // tested next.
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
  // The outermost source goes in first, so that a nested template naming it is caught as a cycle
  // and LogDepthCut has a front element to read.
  ctx.including.emplace_back(source);
  GameObject* root = Build(document, nullptr, source, ctx, nullptr, "");
  // Fields last: references may point at any part of the tree. Values set
  // later (a nesting entry's overrides) replace the copied ones.
  for (auto& p : ctx.pending) {
    GameObject* base = p.base;
    auto resolve = [base](const json& value) -> Object* { return Resolve(base, value); };
    bool set = false;
    CurrentFieldText() = "Template " + Quoted(p.source) + ": field " + Quoted(p.where);
    // Clears the text on each way out of this iteration: the normal end, the continue after a json
    // exception, and an exception of another type, which leaves FromJson.
    struct Clear {
      ~Clear() { CurrentFieldText().clear(); }
    } clear;
    try {
      set = p.field->set(*p.component, *p.value, resolve);
    } catch (const json::exception& e) {
      // A game type's own field reader that trusted a key's kind.
      Log::Error("Template '" + p.source + "': field '" + p.where + "' could not be read (" + e.what() +
                 "); it keeps its default");
      continue;
    }
    if (!set)
      Log::Warning("Template '" + p.source + "': field '" + p.where +
                   "' has a value of the wrong kind: " + p.value->dump());
  }
  return std::make_shared<Template>(root);
}

const std::string& Template::CurrentField() { return CurrentFieldText(); }

void RegisterTemplateTypes() {
  // Only the cache lets go here; a template still held through a shared_ptr elsewhere lives on.
  RegisterReset([] { Loaded().clear(); });
}

}  // namespace engine
