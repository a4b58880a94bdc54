/*
 * Reads typed values out of a JSON object and reports the ones with the wrong shape. Document
 * checks the root first, then a reader is built on an object and its typed methods are called with
 * keys. Those methods look the key up through Get, test the type and assign the out-value as the
 * last step. Failures go through Error, which uses Where to place the prefix before the field
 * name.
 */
#include "engine/io/AssetFields.h"

#include <cmath>

#include "engine/io/Log.h"

namespace engine {
namespace {
bool FiniteNumber(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Checks every element before writing the first one, so a bad entry leaves out untouched. The
// caller provides room for n floats.
bool Numbers(const nlohmann::json& j, std::size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (const auto& v : j)
    if (!FiniteNumber(v)) return false;
  for (std::size_t i = 0; i < n; ++i) out[i] = j[i].get<float>();
  return true;
}

// Returns 0 to 15, or -1 for any other character; 'b' gives 1 + 10 = 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

AssetFields::AssetFields(const nlohmann::json& object, std::string file, std::string prefix)
    : object_(object), file_(std::move(file)), prefix_(std::move(prefix)) {}

const nlohmann::json* AssetFields::Document(const std::shared_ptr<const nlohmann::json>& doc, std::string_view path) {
  if (!doc) return nullptr;  // the store has logged the missing or broken file
  if (!doc->is_object()) {
    Log::Error(AssetFileName(path) + ": (root): expected an object");
    return nullptr;
  }
  // The pointer is borrowed: it is valid only while a shared_ptr keeps the document alive.
  return doc.get();
}

const nlohmann::json* AssetFields::Get(const char* key) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  // A key that is present with a JSON null still yields a pointer, so the typed readers log it as
  // a wrong type and do not treat it as absent.
  return it == object_.end() ? nullptr : &*it;
}

std::string AssetFields::Where(std::string_view field) const {
  // Prefix "frames[2]" and field "pivot" give "frames[2].pivot".
  return prefix_.empty() ? std::string(field) : prefix_ + "." + std::string(field);
}

void AssetFields::Error(std::string_view field, std::string_view what) const {
  Log::Error(file_ + ": " + Where(field) + ": " + std::string(what));
}

bool AssetFields::Number(const char* key, float& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!FiniteNumber(*v)) {
    Error(key, "expected a number");
    return false;
  }
  out = v->get<float>();
  return true;
}

bool AssetFields::Int(const char* key, int& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  // The test is on the JSON type, not the value: 3 passes, while 3.0 is stored as a float and is
  // refused.
  if (!v->is_number_integer()) {
    Error(key, "expected a whole number");
    return false;
  }
  out = v->get<int>();
  return true;
}

bool AssetFields::Bool(const char* key, bool& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_boolean()) {
    Error(key, "expected true or false");
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool AssetFields::String(const char* key, std::string& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_string()) {
    Error(key, "expected a text");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool AssetFields::Vector(const char* key, Vector2& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  // Numbers fills this scratch array, and out is assigned only once both entries are good.
  float xy[2];
  if (!Numbers(*v, 2, xy)) {
    Error(key, "expected [x, y]");
    return false;
  }
  out = {xy[0], xy[1]};
  return true;
}

bool AssetFields::RectValue(const char* key, Rect& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  float r[4];
  if (!Numbers(*v, 4, r)) {
    Error(key, "expected [x, y, width, height]");
    return false;
  }
  out = {r[0], r[1], r[2], r[3]};
  return true;
}

bool AssetFields::ColorValue(const char* key, Color& out) const {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  return ReadColor(*v, key, out);
}

bool AssetFields::ReadColor(const nlohmann::json& v, const std::string& where, Color& out) const {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {0, 0, 0, 1};
      bool ok = true;
      // Each turn reads the pair after i, and i / 2 is the channel. "#FF8000" runs for i = 0, 2, 4
      // and gives 1, 128 / 255 and 0, with alpha left at 1.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        // A bad digit makes this channel meaningless, but ok then keeps c from reaching out.
        if (hi < 0 || lo < 0) ok = false;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {c[0], c[1], c[2], c[3]};
        return true;
      }
    }
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // With three entries the fourth slot keeps its 1, so the colour is opaque.
    float c[4] = {0, 0, 0, 1};
    if (Numbers(v, v.size(), c)) {
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
  } else if (v.is_object() && v.contains("r") && v.contains("g") && v.contains("b")) {
    // The const operator[] needs an existing key, so contains has to come before each lookup,
    // including the one for the optional "a".
    bool ok = FiniteNumber(v["r"]) && FiniteNumber(v["g"]) && FiniteNumber(v["b"]) &&
              (!v.contains("a") || FiniteNumber(v["a"]));
    if (ok) {
      out = {v["r"].get<float>(), v["g"].get<float>(), v["b"].get<float>(), v.contains("a") ? v["a"].get<float>() : 1.0f};
      return true;
    }
  }
  // Reached by each form that failed above, including a text of the right length with a bad hex
  // digit.
  Error(where, "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\", [r, g, b, a] or {\"r\":, \"g\":, \"b\":, \"a\":})");
  return false;
}

}  // namespace engine
