#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"

namespace engine::anim_detail {

// The file whose document is being read, for log lines: Resources::Load<T>
// hands from_json the document only. Nested loads (a controller reading its
// clips) keep the outer name on a stack.
class SourceScope {
 public:
  explicit SourceScope(std::string_view path);
  ~SourceScope();
  SourceScope(const SourceScope&) = delete;
  SourceScope& operator=(const SourceScope&) = delete;

 private:
  std::string previous_;
};
// "<path>.json" of the document being read.
const std::string& CurrentSource();

// One line naming file and field; the caller keeps its default.
void Bad(std::string_view field, std::string_view what);

// Each reads `key` of `object` when present: a value of the wrong type is
// logged (field `where.key`) and leaves `out` as it was.
bool ReadNumber(const nlohmann::json& object, const char* key, const std::string& where, float& out);
bool ReadBool(const nlohmann::json& object, const char* key, const std::string& where, bool& out);
bool ReadString(const nlohmann::json& object, const char* key, const std::string& where, std::string& out);
// An array member, or null (logged when present but not an array).
const nlohmann::json* ReadArray(const nlohmann::json& object, const char* key, const std::string& where);

std::string Join(const std::string& where, std::string_view key);
std::string Index(const std::string& where, size_t i);

// Resources::Load<T> with the source named for the reader.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
  SourceScope scope(path);
  return Resources::Load<T>(path);
}

}  // namespace engine::anim_detail

namespace engine::anim_detail {
// A template field naming an asset by path: a text loads it (a failed load is
// logged by the loader and leaves the field empty), null or "" clears it,
// anything else is the wrong kind (false: the template logs it).
template <class T>
bool ReadAssetField(const nlohmann::json& j, std::shared_ptr<const T>& out) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  const auto& path = j.template get_ref<const std::string&>();
  out = path.empty() ? nullptr : T::Load(path);
  return true;
}
}  // namespace engine::anim_detail
