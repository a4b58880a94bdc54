/*
 * Reads the fields of one JSON object into typed members and reports each mismatch through the
 * document. Every read goes through Take, which marks the key as seen, and the destructor warns
 * about the keys that were never asked for. A missing or mistyped field leaves the member as it
 * was, while a list drops its bad entries and keeps the good ones. Asset references may lead back
 * into the document, which fills a nested asset with a reader of its own.
 */
#include "run_model/data/AssetReader.h"

#include <cctype>
#include <cstdint>

#include "engine/io/Json.h"

AssetReader::AssetReader(AssetDocument& document, const nlohmann::json& object, std::string where)
    : document_(document), object_(object), where_(std::move(where)) {
  // The document has already read this key to choose the class, so it must not count as unknown.
  seen_.insert("$type");
}

AssetReader::~AssetReader() {
  // key() throws on an iterator over anything but an object, and a throw out of a destructor would
  // end the program.
  if (!object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (seen_.count(it.key()) == 0) document_.Warning(Where(it.key().c_str()), "unknown field, ignored");
  }
}

const nlohmann::json* AssetReader::Take(const char* field) {
  // Marked even when absent or of the wrong type, so a mistyped field gets its error without a
  // second warning as unknown. A JSON null comes back as a value, not as a missing field.
  seen_.insert(field);
  auto it = object_.find(field);
  return it == object_.end() ? nullptr : &*it;
}

const nlohmann::json* AssetReader::TakeArray(const char* field) {
  const nlohmann::json* value = Take(field);
  // Null means either absent or not a list; only the second is logged, so callers can simply
  // return.
  if (value != nullptr && !value->is_array()) {
    document_.Error(Where(field), "expected a list");
    return nullptr;
  }
  return value;
}

std::string AssetReader::Where(const char* field) const {
  // With where_ "assets.sword" the field "Stats" becomes "assets.sword.Stats"; at the top of the
  // file it stays "Stats".
  return where_.empty() ? std::string(field) : where_ + "." + field;
}

std::string AssetReader::Where(const char* field, std::size_t index) const {
  return Where(field) + "[" + std::to_string(index) + "]";
}

void AssetReader::Int(const char* field, int& out) {
  const nlohmann::json* value = Take(field);
  if (value == nullptr) return;
  // 3.0 is refused as well, since the JSON parser keeps it as a floating-point number.
  if (!value->is_number_integer()) {
    document_.Error(Where(field), "expected a whole number");
    return;
  }
  if (!engine::Json::FitsInt(*value, out)) document_.Error(Where(field), "number out of range");
}

// Only logs the given text against the field; the value itself is not touched here.
void AssetReader::Clamped(const char* field, const std::string& problem) { document_.Warning(Where(field), problem); }

void AssetReader::Float(const char* field, float& out) {
  const nlohmann::json* value = Take(field);
  if (value == nullptr) return;
  // Whole numbers pass too, so 2 can be written for 2.0.
  if (!value->is_number()) {
    document_.Error(Where(field), "expected a number");
    return;
  }
  out = value->get<float>();
}

void AssetReader::Bool(const char* field, bool& out) {
  const nlohmann::json* value = Take(field);
  if (value == nullptr) return;
  if (!value->is_boolean()) {
    document_.Error(Where(field), "expected true or false");
    return;
  }
  out = value->get<bool>();
}

void AssetReader::String(const char* field, std::string& out) {
  const nlohmann::json* value = Take(field);
  if (value == nullptr) return;
  if (!value->is_string()) {
    document_.Error(Where(field), "expected a text");
    return;
  }
  out = value->get<std::string>();
}

bool AssetReader::AssetPath(const char* field, std::string& out) {
  const nlohmann::json* value = Take(field);
  if (value == nullptr) return false;
  if (!value->is_string() && !value->is_null()) {
    document_.Error(Where(field), "expected a resource path");
    return false;
  }
  // An explicit null clears the path and still returns true, which lets the caller tell it from a
  // missing field.
  out = value->is_null() ? std::string() : value->get<std::string>();
  return true;
}

bool AssetReader::AssetPaths(const char* field, std::vector<std::string>& out) {
  const nlohmann::json* value = TakeArray(field);
  if (value == nullptr) return false;
  // Built apart and then moved over `out`, so the file's list replaces the default instead of
  // adding to it.
  std::vector<std::string> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    // A null keeps its place as an empty path, but an entry of another type is dropped and later
    // ones move up: ["a", 5, null] gives "a" and "".
    if (!item.is_string() && !item.is_null()) {
      document_.Error(Where(field, i), "expected a resource path");
      continue;
    }
    read.push_back(item.is_null() ? std::string() : item.get<std::string>());
  }
  out = std::move(read);
  return true;
}

void AssetReader::Strings(const char* field, std::vector<std::string>& out) {
  const nlohmann::json* value = TakeArray(field);
  if (value == nullptr) return;
  std::vector<std::string> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    // Null is refused here, unlike in AssetPaths.
    if (!(*value)[i].is_string()) {
      document_.Error(Where(field, i), "expected a text");
      continue;
    }
    read.push_back((*value)[i].get<std::string>());
  }
  // An empty list in the file, or one with no good entry, leaves `out` empty.
  out = std::move(read);
}

void AssetReader::Ints(const char* field, std::vector<int>& out) {
  const nlohmann::json* value = TakeArray(field);
  if (value == nullptr) return;
  std::vector<int> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    if (!item.is_number_integer()) {
      document_.Error(Where(field, i), "expected a whole number");
      continue;
    }
    // A number that does not fit an int is dropped, not cut down: [1, 2.5, 9999999999, 3] gives 1
    // and 3.
    int number = 0;
    if (!engine::Json::FitsInt(item, number)) {
      document_.Error(Where(field, i), "number out of range");
      continue;
    }
    read.push_back(number);
  }
  out = std::move(read);
}

void AssetReader::Floats(const char* field, std::vector<float>& out) {
  const nlohmann::json* value = TakeArray(field);
  if (value == nullptr) return;
  std::vector<float> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    if (!item.is_number()) {
      document_.Error(Where(field, i), "expected a number");
      continue;
    }
    read.push_back(item.get<float>());
  }
  out = std::move(read);
}

void AssetReader::Color(const char* field, engine::Color& out) {
  // The result can be ignored because ReadColor changes `out` only on success.
  if (const nlohmann::json* value = Take(field)) ReadColor(*value, Where(field), out);
}

void AssetReader::Colors(const char* field, std::vector<engine::Color>& out) {
  const nlohmann::json* value = TakeArray(field);
  if (value == nullptr) return;
  std::vector<engine::Color> read;
  for (std::size_t i = 0; i < value->size(); ++i) {
    // A fresh colour for each entry, so channels missing from one never carry over from the one
    // before.
    engine::Color colour;
    if (ReadColor((*value)[i], Where(field, i), colour)) read.push_back(colour);
  }
  out = std::move(read);
}

bool AssetReader::ReadColor(const nlohmann::json& value, const std::string& where, engine::Color& out) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // Either '#' and three pairs of digits, or a fourth pair for alpha. Every digit is checked
    // first because std::stoi below throws when it finds no number and stops quietly at a bad
    // second digit.
    bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // The cast matters: isxdigit has undefined behaviour for a negative char.
    for (std::size_t i = 1; hex && i < text.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!hex) {
      document_.Error(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return false;
    }
    // "#FF8000" reads FF at 1, 80 at 3 and 00 at 5, giving 1.0, 128/255 (about 0.5) and 0.0, with
    // alpha 1.0.
    auto channel = [&](std::size_t at) {
      return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    out = engine::Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
  }
  if (value.is_object()) {
    // Channels left out keep engine::Color's defaults, and numbers are taken as written, without
    // clamping to 0..1. The local copy keeps `out` unchanged if a later channel is faulty.
    engine::Color colour;
    float* channels[] = {&colour.r, &colour.g, &colour.b, &colour.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
      auto it = value.find(names[i]);
      if (it == value.end()) continue;
      if (!it->is_number()) {
        document_.Error(where + "." + names[i], "expected a number");
        return false;
      }
      *channels[i] = it->get<float>();
    }
    out = colour;
    return true;
  }
  document_.Error(where, "expected a colour");
  return false;
}

DataAsset* AssetReader::ReadAsset(const nlohmann::json& value, const std::string& where) {
  // Null is a valid way to write "no asset", so nothing is logged.
  if (value.is_null()) return nullptr;
  if (value.is_string()) {
    const std::string id = value.get<std::string>();
    // Finds assets of this file and of files loaded before it; an id from a file not yet loaded is
    // an error, which is what "$uses" prevents.
    DataAsset* asset = document_.Resolve(id);
    if (asset == nullptr) document_.Error(where, "no asset with the id \"" + id + "\"");
    return asset;
  }
  // CreateInline logs its own failures, so a null from it needs no further message.
  if (value.is_object()) return document_.CreateInline(value, where);
  document_.Error(where, "expected an asset id or an asset written in place");
  return nullptr;
}
