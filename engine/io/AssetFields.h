#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Reads the fields of one asset document. A field that is absent leaves its
// out-value alone and returns false; one of the wrong type logs one error
// naming the file and the field ("Sprites/Burrlet.json: pivot: expected [x, y]")
// and also returns false, so the caller keeps its default.
class AssetFields {
 public:
  // `file` is what log lines name; `object` must outlive the reader.
  AssetFields(const nlohmann::json& object, std::string file, std::string prefix = {});

  // Null, with a log line, for a missing file, a file that does not parse
  // or a root that is no object. `file` is the path as authored.
  static const nlohmann::json* Document(const std::shared_ptr<const nlohmann::json>& doc, std::string_view path);

  bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }
  const nlohmann::json* Get(const char* key) const;

  bool Number(const char* key, float& out) const;
  bool Int(const char* key, int& out) const;
  bool Bool(const char* key, bool& out) const;
  bool String(const char* key, std::string& out) const;
  // [x, y]
  bool Vector(const char* key, Vector2& out) const;
  // [x, y, width, height]
  bool RectValue(const char* key, Rect& out) const;
  // "#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or {"r":, "g":, "b":(, "a":)}, channels 0 ... 1.
  bool ColorValue(const char* key, Color& out) const;
  // The same for a value found elsewhere (an entry of a list); `where` names it.
  bool ReadColor(const nlohmann::json& value, const std::string& where, Color& out) const;

  // One error line: "<file>: <field>: <what>".
  void Error(std::string_view field, std::string_view what) const;
  const std::string& file() const { return file_; }
  std::string Where(std::string_view field) const;

 private:
  const nlohmann::json& object_;
  std::string file_;
  std::string prefix_;
};

// The log name of a JSON asset: "<path>.json".
inline std::string AssetFileName(std::string_view path) { return std::string(path) + ".json"; }

}  // namespace engine
