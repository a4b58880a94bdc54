/*
 * Holds the process-wide table of component classes and looks them up by name or by C++ type.
 * Define, in the header, calls Add for an empty entry and lets the builder fill in its methods,
 * fields and bases; Create and Call then work from that entry. The JSON helpers live here so that
 * the header's templates can manage with forward declarations of the JSON type.
 */
#include "engine/core/TypeRegistry.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/io/Format.h"
#include "engine/io/Log.h"

namespace engine {
namespace {
struct Registry {
  // Map nodes do not move when others are added, so the pointers in byType and the references Add
  // returns stay valid.
  std::map<std::string, TypeInfo, std::less<>> byName;
  std::map<std::type_index, TypeInfo*> byType;
};
Registry& State() {
  // Never destroyed: objects may still reach it while the process exits.
  static Registry& registry = *new Registry();
  return registry;
}
}  // namespace

namespace detail {
// from_chars ignores the locale but takes no leading space or plus sign, hence the skipping loop.
// Text after the number is ignored, so "12px" gives 12. Empty text gives 0 without a warning,
// while "1e999" is out of range and gives 0 with one.
double ParseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '+')) ++begin;
  if (begin == end) return 0.0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc()) return value;
  Log::Warning("Method argument '" + text + "' is not a number; using 0");
  return 0.0;
}

std::string FloatText(float value) { return FormatFloat(value); }

bool ReadFieldValue(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadFieldValue(const nlohmann::json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool ReadFieldValue(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

bool ReadFieldValue(const nlohmann::json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = Vector2{j[0].get<float>(), j[1].get<float>()};
  return true;
}

bool ReadFieldValue(const nlohmann::json& j, Color& out) {
  // 0 ... 1 per channel; alpha defaults to opaque.
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  // Every channel is checked before the write, so a refused value leaves out untouched.
  for (const auto& c : j)
    if (!c.is_number()) return false;
  out = Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  return true;
}

bool IsNullJson(const nlohmann::json& j) { return j.is_null(); }
bool ReadPathText(const nlohmann::json& j, std::string& out) { return ReadFieldValue(j, out); }
bool IsArrayJson(const nlohmann::json& j) { return j.is_array(); }
// The pointers refer into j and last only as long as it lives unchanged.
std::vector<const nlohmann::json*> ArrayItems(const nlohmann::json& j) {
  std::vector<const nlohmann::json*> items;
  for (const auto& item : j) items.push_back(&item);
  return items;
}
}  // namespace detail

// Searches depth first, with bases in the order they were added, so a class's own entry hides a
// base's entry of the same name. Bases that are not registered are skipped.
const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  for (const std::type_info* base : bases)
    if (const TypeInfo* info = TypeRegistry::Find(*base); info && info != this)
      if (const MethodInfo* m = info->FindMethod(method)) return m;
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  for (const std::type_info* base : bases)
    if (const TypeInfo* info = TypeRegistry::Find(*base); info && info != this)
      if (const FieldInfo* f = info->FindField(field)) return f;
  return nullptr;
}

TypeInfo& TypeRegistry::Add(const char* name, const std::type_info& type) {
  auto& r = State();
  auto [it, inserted] = r.byName.try_emplace(name);
  if (!inserted) Log::Warning(std::string("Type '") + name + "' registered twice; the last registration wins");
  // A repeated name starts from an empty entry, so no methods or fields of the earlier
  // registration remain.
  it->second = TypeInfo{};
  it->second.name = name;
  r.byType[std::type_index(type)] = &it->second;
  return it->second;
}

// The cloner is null for a class that has no copy constructor.
void TypeRegistry::SetCloner(Component& c, Component* (*clone)(const Component&)) { c.clone_ = clone; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = State();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
  auto& r = State();
  auto it = r.byType.find(std::type_index(type));
  return it == r.byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, info] : State().byName) names.push_back(name);
  return names;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
  const TypeInfo* info = Find(name);
  // Abstract classes are registered without a factory, so asking for one is logged as unknown too.
  if (!info || !info->create) {
    Log::Error("Unknown component type '" + std::string(name) + "'");
    return nullptr;
  }
  return info->create();
}

bool TypeRegistry::Call(Component& component, std::string_view method, const MethodArg& arg) {
  // The lookup uses the object's exact run-time class, so an unregistered subclass finds nothing,
  // even if its base has the method.
  const TypeInfo* info = Of(component);
  const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
  if (!m) return false;
  m->call(component, arg);
  return true;
}

std::string TypeRegistry::NameOf(const Component& component) {
  const TypeInfo* info = Of(component);
  return info ? info->name : std::string("?");
}

}  // namespace engine
