#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "run_model/base/EnumNames.h"
#include "run_model/data/AssetDocument.h"

// Reads the fields of one asset or record from its JSON object. A field that
// is absent keeps its default; a field of the wrong JSON type, an unknown
// enumeration name or a broken reference is logged with the file and the
// field, and the field keeps its default. Fields the object holds that nobody
// read are logged as unknown when the reader finishes.
class AssetReader {
 public:
  AssetReader(AssetDocument& document, const nlohmann::json& object, std::string where);
  AssetReader(const AssetReader&) = delete;
  AssetReader& operator=(const AssetReader&) = delete;
  ~AssetReader();

  void Int(const char* field, int& out);
  // A field read fine but outside what the game can use, and set to the
  // nearest usable value: logged as a warning naming the file and the field.
  void Clamped(const char* field, const std::string& problem);
  void Float(const char* field, float& out);
  void Bool(const char* field, bool& out);
  void String(const char* field, std::string& out);
  void Strings(const char* field, std::vector<std::string>& out);
  void Ints(const char* field, std::vector<int>& out);
  void Floats(const char* field, std::vector<float>& out);
  // "#RRGGBB", "#RRGGBBAA" or {"r":, "g":, "b":, "a":} with channels 0 ... 1.
  void Color(const char* field, engine::Color& out);
  void Colors(const char* field, std::vector<engine::Color>& out);
  // The resource path of an engine asset: a text, or null for none (read as
  // ""). True when the field was there and of the right type.
  bool AssetPath(const char* field, std::string& out);
  bool AssetPaths(const char* field, std::vector<std::string>& out);

  template <class E>
  void Enum(const char* field, E& out) {
    if (const nlohmann::json* value = Take(field)) ReadEnum(*value, Where(field), out);
  }

  template <class E>
  void Enums(const char* field, std::vector<E>& out) {
    const nlohmann::json* value = TakeArray(field);
    if (value == nullptr) return;
    std::vector<E> read;
    for (std::size_t i = 0; i < value->size(); ++i) {
      E item{};
      if (ReadEnum((*value)[i], Where(field, i), item)) read.push_back(item);
    }
    out = std::move(read);
  }

  // A reference: an asset id, an asset written in place, or null for none.
  template <class T>
  void Ref(const char* field, T*& out) {
    if (const nlohmann::json* value = Take(field)) out = ReadRef<T>(*value, Where(field));
  }

  // A list of references; broken entries are logged and left out.
  template <class T>
  void Refs(const char* field, std::vector<T*>& out) {
    const nlohmann::json* value = TakeArray(field);
    if (value == nullptr) return;
    std::vector<T*> read;
    for (std::size_t i = 0; i < value->size(); ++i) {
      const nlohmann::json& item = (*value)[i];
      T* ref = ReadRef<T>(item, Where(field, i));
      if (ref != nullptr || item.is_null()) read.push_back(ref);
    }
    out = std::move(read);
  }

  // A plain record written in place, read by `fill`.
  template <class R>
  void Record(const char* field, R& out, void (*fill)(AssetReader&, R&)) {
    const nlohmann::json* value = Take(field);
    if (value == nullptr) return;
    if (!value->is_object()) {
      document_.Error(Where(field), "expected an object");
      return;
    }
    AssetReader sub(document_, *value, Where(field));
    fill(sub, out);
  }

  template <class R>
  void Records(const char* field, std::vector<R>& out, void (*fill)(AssetReader&, R&)) {
    const nlohmann::json* value = TakeArray(field);
    if (value == nullptr) return;
    std::vector<R> read;
    for (std::size_t i = 0; i < value->size(); ++i) {
      const nlohmann::json& item = (*value)[i];
      if (!item.is_object()) {
        document_.Error(Where(field, i), "expected an object");
        continue;
      }
      R record{};
      AssetReader sub(document_, item, Where(field, i));
      fill(sub, record);
      read.push_back(std::move(record));
    }
    out = std::move(read);
  }

  // Marks a key as known without reading it.
  void Skip(const char* field) { seen_.insert(field); }

  AssetDocument& Document() { return document_; }

 private:
  // The field's value (marked as read), or null when absent.
  const nlohmann::json* Take(const char* field);
  // The same for a field that must be an array; logs any other type.
  const nlohmann::json* TakeArray(const char* field);
  std::string Where(const char* field) const;
  std::string Where(const char* field, std::size_t index) const;
  bool ReadColor(const nlohmann::json& value, const std::string& where, engine::Color& out);
  DataAsset* ReadAsset(const nlohmann::json& value, const std::string& where);

  template <class E>
  bool ReadEnum(const nlohmann::json& value, const std::string& where, E& out) {
    if (!value.is_string()) {
      document_.Error(where, "expected the name of a value");
      return false;
    }
    auto parsed = EnumFromName<E>(value.get<std::string>());
    if (!parsed) {
      document_.Error(where, "unknown value \"" + value.get<std::string>() + "\"");
      return false;
    }
    out = *parsed;
    return true;
  }

  template <class T>
  T* ReadRef(const nlohmann::json& value, const std::string& where) {
    DataAsset* asset = ReadAsset(value, where);
    if (asset == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) {
      std::string id = value.is_string() ? "\"" + value.get<std::string>() + "\"" : "the asset written here";
      document_.Error(where, id + " is of class " + document_.TypeOf(asset) + ", which this field does not hold");
    }
    return typed;
  }

  AssetDocument& document_;
  const nlohmann::json& object_;
  std::string where_;
  std::set<std::string> seen_;
};
