/*
 * Reads typed members out of a JSON document and logs bad ones under the file and field they came
 * from. SourceScope sets the file name for the length of a load, and Bad puts it before the field
 * path that callers build with Join and Index. The name is one plain static, not one per thread,
 * so loads that use it have to stay on one thread.
 */
#include "engine/anim/AnimAssetReader.h"

#include "engine/io/Log.h"

namespace engine::anim_detail {
namespace {
std::string& Current() {
  static std::string current;
  return current;
}
}  // namespace

SourceScope::SourceScope(std::string_view path) : previous_(Current()) { Current() = std::string(path) + ".json"; }
SourceScope::~SourceScope() { Current() = std::move(previous_); }

const std::string& CurrentSource() { return Current(); }

void Bad(std::string_view field, std::string_view what) {
  Log::Error(Current() + ": " + std::string(field) + ": " + std::string(what));
}

// Gives "tracks[2].keys" for "tracks[2]" and "keys"; at the document's root the first part is
// empty and the key stands alone.
std::string Join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// False means absent or of the wrong type; only the second is logged, so a caller that needs the
// member reports its absence itself.
bool ReadNumber(const nlohmann::json& object, const char* key, const std::string& where, float& out) {
  auto it = object.find(key);
  if (it == object.end()) return false;
  if (!it->is_number()) {
    Bad(Join(where, key), "not a number");
    return false;
  }
  out = it->get<float>();
  return true;
}

bool ReadBool(const nlohmann::json& object, const char* key, const std::string& where, bool& out) {
  auto it = object.find(key);
  if (it == object.end()) return false;
  if (!it->is_boolean()) {
    Bad(Join(where, key), "not true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool ReadString(const nlohmann::json& object, const char* key, const std::string& where, std::string& out) {
  auto it = object.find(key);
  if (it == object.end()) return false;
  if (!it->is_string()) {
    Bad(Join(where, key), "not a text");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

const nlohmann::json* ReadArray(const nlohmann::json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_array()) {
    Bad(Join(where, key), "not a list");
    return nullptr;
  }
  // Points into the caller's document, so it is valid only while that lives unchanged.
  return &*it;
}

}  // namespace engine::anim_detail
