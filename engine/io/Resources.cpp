/*
 * Finds asset files under one root folder, parses them and shares the results through caches. Each
 * format has its own map keyed by asset path, and typed assets have one keyed by type and path. A
 * load looks in its cache first, then reads and parses, and stores the outcome even when it is
 * null, so a broken asset is logged once and not read again until the cache is cleared. LoadTyped
 * builds on two layers: LoadCached for the finished asset and LoadJson for its document.
 */
#include "engine/io/Resources.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/RuntimeFolder.h"

namespace engine {
namespace {

// Looks a typed asset up without building a key string.
struct TypedKey {
  // `path` is only a view, so a TypedKey serves for a lookup and is not stored.
  std::type_index type;
  std::string_view path;
};
// Both key forms are compared as (type, string_view) pairs, so a lookup orders exactly as the
// stored keys do. `is_transparent` is what lets find() accept a TypedKey.
struct TypedLess {
  using is_transparent = void;
  using Key = std::pair<std::type_index, std::string>;
  static std::pair<std::type_index, std::string_view> View(const Key& k) { return {k.first, k.second}; }
  static std::pair<std::type_index, std::string_view> View(const TypedKey& k) { return {k.type, k.path}; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
};

struct Cache {
  std::filesystem::path root = Resources::DefaultRoot();
  // Null entries remember failed loads.
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json;
  std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>> ordered;
  std::map<std::string, std::shared_ptr<const pugi::xml_document>, std::less<>> xml;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> text;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, TypedLess> typed;

  void Clear() {
    json.clear();
    ordered.clear();
    xml.clear();
    text.clear();
    typed.clear();
  }
};

Cache& C() {
  static Cache cache;
  return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload reports a failure as false instead of throwing, so a folder or an
  // unreachable path is logged as missing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("Resources: missing asset " + file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Resources: cannot open " + file.string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class J>
std::shared_ptr<const J> ParseFile(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) return nullptr;
  try {
    return std::make_shared<const J>(J::parse(*text));
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Resources: cannot parse " + file.string() + ": " + e.what());
    return nullptr;
  }
}

// Finding a null entry counts as a hit: the earlier failure is returned without calling `make`
// again. If `make` throws, nothing is stored.
template <class Map, class Make>
auto Cached(Map& map, std::string_view key, Make make) -> typename Map::mapped_type {
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  auto value = make();
  map.emplace(std::string(key), value);
  return value;
}

template <class Map>
void DropUnused(Map& map) {
  for (auto it = map.begin(); it != map.end();) {
    // A count of 1 means only the cache still holds the asset. Null entries stay, so a failed load
    // is not tried again after an unload.
    if (it->second && it->second.use_count() == 1)
      it = map.erase(it);
    else
      ++it;
  }
}

}  // namespace

std::filesystem::path Resources::FileFor(std::string_view path, std::string_view extension) {
  std::filesystem::path file = C().root / std::filesystem::path(std::string(path));
  // Appended rather than replaced, so a dot in the name survives: "ui/icon.v2" becomes
  // "ui/icon.v2.json".
  file += std::string(extension);
  return file;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
  return Cached(C().json, path, [&] { return ParseFile<nlohmann::json>(FileFor(path, ".json")); });
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadOrderedJson(std::string_view path) {
  // Kept apart from LoadJson's cache because the document type differs; a file loaded both ways is
  // parsed twice.
  return Cached(C().ordered, path, [&] { return ParseFile<nlohmann::ordered_json>(FileFor(path, ".json")); });
}

std::shared_ptr<const pugi::xml_document> Resources::LoadXml(std::string_view path) {
  return Cached(C().xml, path, [&]() -> std::shared_ptr<const pugi::xml_document> {
    std::filesystem::path file = FileFor(path, ".xml");
    std::optional<std::string> text = ReadFile(file);
    if (!text) return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer copies the text, so the document stays valid after `text` is gone.
    pugi::xml_parse_result result = doc->load_buffer(text->data(), text->size());
    if (!result) {
      Log::Error("Resources: cannot parse " + file.string() + ": " + result.description() + " at offset " +
                 std::to_string(result.offset));
      return nullptr;
    }
    return doc;
  });
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view name) {
  return Cached(C().text, name, [&]() -> std::shared_ptr<const std::string> {
    std::error_code ec;
    std::filesystem::path found;
    // The first match wins: with both notes.txt and notes.json present, "notes" gives the .txt
    // file. The empty extension comes last and serves names that already carry their own.
    for (std::string_view ext : {".txt", ".tsv", ".csv", ".json", ".xml", ".bytes", ""}) {
      std::filesystem::path file = FileFor(name, ext);
      if (std::filesystem::is_regular_file(file, ec)) {
        found = file;
        break;
      }
    }
    if (found.empty()) {
      Log::Error("Resources: missing text asset " + FileFor(name, "").string());
      return nullptr;
    }
    std::optional<std::string> text = ReadFile(found);
    if (!text) return nullptr;
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word of the text.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return std::make_shared<const std::string>(std::move(*text));
  });
}

std::shared_ptr<void> Resources::LoadTyped(std::type_index type, std::string_view path, const TypedReader& read) {
  return LoadCached(type, path, [&]() -> std::shared_ptr<void> {
    std::shared_ptr<void> asset;
    // A missing or unparsable document has already been logged, so only a reader that throws is
    // reported below. In either case the null result is cached by LoadCached.
    if (auto doc = LoadJson(path)) {
      try {
        asset = read(*doc);
      } catch (const std::exception& e) {
        Log::Error("Resources: " + FileFor(path, ".json").string() + " does not fit its asset type: " + e.what());
      }
    }
    return asset;
  });
}

// The same path under two types makes two entries, since the type is part of the key. The callback
// must return an object of the type that `type` names, because the void pointer keeps no trace of
// it.
std::shared_ptr<void> Resources::LoadCached(std::type_index type, std::string_view path,
                                            const std::function<std::shared_ptr<void>()>& make) {
  auto& typed = C().typed;
  auto it = typed.find(TypedKey{type, path});
  if (it != typed.end()) return it->second;
  std::shared_ptr<void> asset = make();
  // `make` may load other assets (a sprite its texture), so look again.
  typed.insert_or_assign(std::make_pair(type, std::string(path)), asset);
  return asset;
}

void Resources::SetRoot(const std::filesystem::path& dir) {
  // Cache keys leave out the root, so entries from the old folder would otherwise answer for the
  // new one. Assets already handed out stay alive with their holders.
  C().Clear();
  C().root = dir;
}

std::filesystem::path Resources::root() { return C().root; }

std::filesystem::path Resources::DefaultRoot() {
  // Looked up once: the environment and the executable do not move.
  static const std::filesystem::path root = FindRuntimeFolder("ARENA_DATA_DIR", "data");
  return root;
}

void Resources::UnloadUnusedAssets() {
  Cache& c = C();
  // Typed assets go first: a document held only by one of them is then down to the cache's own
  // reference and goes in the same call.
  DropUnused(c.typed);
  DropUnused(c.json);
  DropUnused(c.ordered);
  DropUnused(c.xml);
  DropUnused(c.text);
}

void Resources::ClearCache() { C().Clear(); }

void RegisterResourcesTypes() {
  RegisterReset([] {
    C().Clear();
    // A test may have moved the root, so it is put back along with the emptied caches.
    C().root = Resources::DefaultRoot();
  });
}

}  // namespace engine
