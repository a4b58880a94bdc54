/*
 * Binds events to methods called by name, from template entries or from code, and runs those calls
 * when an event fires. Both ways in look the method up on the target's registered type before a
 * call is stored. Reading a template replaces the whole list, while adding from code appends to
 * it.
 */
#include "engine/ui/UIEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

bool HasMethod(const Component& c, std::string_view method) {
  const TypeInfo* info = TypeRegistry::Of(c);
  return info && info->FindMethod(method);
}

// The index counts from zero, so the second entry of a list is logged as "call 1".
std::string Where(size_t index) {
  const std::string& field = Template::CurrentField();
  std::string where = field.empty() ? std::string("A scene call") : field;
  return where + " call " + std::to_string(index);
}

// The call's argument, or false when the value is none of the kinds a
// by-name method takes.
bool ReadArg(const nlohmann::json& j, MethodArg& out) {
  // is_number() is true for integers too, so the integer test must come first: 3 is kept as an
  // int, 3.0 as a float.
  if (j.is_boolean())
    out = j.get<bool>();
  else if (j.is_number_integer())
    out = j.get<int>();
  else if (j.is_number())
    out = j.get<float>();
  else if (j.is_string())
    out = j.get<std::string>();
  else
    return false;
  return true;
}

}  // namespace

bool SceneCalls::Add(Component* target, std::string method) {
  if (!target || !HasMethod(*target, method)) {
    Log::Error("A scene call names " + std::string(target ? TypeRegistry::NameOf(*target) : "no target") +
               " and its method '" + method + "', which it has not; the call is left out");
    return false;
  }
  calls_.push_back({target, std::move(method), {}, false});
  return true;
}

bool SceneCalls::Add(Component* target, std::string method, MethodArg arg) {
  if (!Add(target, std::move(method))) return false;
  // The other overload has just appended the call, so back() is that one; had it refused, this
  // line would not be reached and an older call would stay as it was.
  calls_.back().arg = std::move(arg);
  calls_.back().hasArg = true;
  return true;
}

// Walks calls_ itself, so a called method must not change this list meanwhile; UIEvent::Invoke
// meets that by running a local copy.
void SceneCalls::Invoke(const MethodArg& value) const {
  for (const SceneCall& call : calls_) {
    // Checked per call: an earlier one may have destroyed this target.
    Component* target = call.target.get();
    if (!target) continue;
    TypeRegistry::Call(*target, call.method, call.hasArg ? call.arg : value);
  }
}

bool ReadTemplateField(const nlohmann::json& j, SceneCalls& out, const FieldInfo::Resolver& resolve) {
  if (!j.is_array() && !j.is_object()) return false;
  std::vector<const nlohmann::json*> entries;
  if (j.is_object())
    entries.push_back(&j);
  else
    for (const auto& e : j) entries.push_back(&e);
  std::vector<SceneCall> calls;
  for (size_t i = 0; i < entries.size(); ++i) {
    const nlohmann::json& e = *entries[i];
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
      Log::Error(Where(i) + " is not a call (an object with \"target\" and \"method\"): " + e.dump() +
                 "; it is left out");
      continue;
    }
    const std::string method = e["method"].get<std::string>();
    Object* found = e.contains("target") ? resolve(e["target"]) : nullptr;
    // The cast of a null pointer is null, so the one test below covers a missing target, an
    // unresolved one and an object that is no component.
    auto* target = dynamic_cast<Component*>(found);
    if (!target) {
      Log::Error(Where(i) + ": target " + (e.contains("target") ? e["target"].dump() : std::string("(none)")) +
                 " is no component of the template; the call is left out");
      continue;
    }
    if (!HasMethod(*target, method)) {
      Log::Error(Where(i) + ": " + TypeRegistry::NameOf(*target) + " has no method '" + method +
                 "'; the call is left out");
      continue;
    }
    SceneCall call{target, method, {}, false};
    if (e.contains("arg")) {
      if (ReadArg(e["arg"], call.arg))
        call.hasArg = true;
      else
        Log::Error(Where(i) + ": arg " + e["arg"].dump() +
                   " is not true/false, a number or a text; the call has no argument");
    }
    calls.push_back(std::move(call));
  }
  // Replaced only here: a value of the wrong kind leaves the old calls alone, while a list whose
  // entries were all left out empties them and still counts as read.
  out.calls_ = std::move(calls);
  return true;
}

}  // namespace engine
