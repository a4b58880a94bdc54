#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>

namespace pugi {
class xml_document;
}  // namespace pugi

namespace engine {

// The resource store: assets read from the data folder by path, each loaded
// once and then kept (a failed load too, so a missing asset is logged once).
// Paths are relative to the root and carry no extension: "Singletons/GameData"
// is "<root>/Singletons/GameData.json". A missing file or one that does not
// parse gives a log line naming the file and a null result. Main thread only.
class Resources {
 public:
  static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
  // The same document with every object's keys kept in document order.
  static std::shared_ptr<const nlohmann::ordered_json> LoadOrderedJson(std::string_view path);
  static std::shared_ptr<const pugi::xml_document> LoadXml(std::string_view path);
  // A text asset by name: "<root>/<name>" with the first extension found of
  // .txt, .tsv, .csv, .json, .xml, .bytes (or the name as given). A leading
  // UTF-8 byte-order mark is dropped.
  static std::shared_ptr<const std::string> LoadText(std::string_view name);

  // A typed asset: the JSON document at `path` read into a T through
  // nlohmann's from_json for T. The object is shared by every caller (data
  // assets are shared, not copied). A document that does not fit T is logged
  // with the file's name and gives null.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    // `doc` is generic so only callers of Load need nlohmann's full header.
    std::shared_ptr<void> asset = LoadTyped(std::type_index(typeid(T)), path, [](const auto& doc) {
      return std::static_pointer_cast<void>(std::make_shared<T>(doc.template get<T>()));
    });
    return std::static_pointer_cast<T>(asset);
  }

  // An asset read by its own class: `read(path)` runs on the first call for
  // (T, path) only and its result, null too, is kept and shared. Readers log
  // their own faults (file and field) and return null or a default.
  template <class T, class Read>
  static std::shared_ptr<T> LoadAsset(std::string_view path, Read read) {
    std::shared_ptr<void> asset = LoadCached(std::type_index(typeid(T)), path, [&]() -> std::shared_ptr<void> {
      return std::static_pointer_cast<void>(std::shared_ptr<T>(read(path)));
    });
    return std::static_pointer_cast<T>(asset);
  }

  // The data folder; DefaultRoot() until changed (tests point it at fixtures).
  // Changing it empties the cache.
  static void SetRoot(const std::filesystem::path& dir);
  static std::filesystem::path root();
  // The shipped data folder: $ARENA_DATA_DIR when set, else data/ beside the
  // executable (see FindRuntimeFolder).
  static std::filesystem::path DefaultRoot();
  // The file a path with an extension resolves to.
  static std::filesystem::path FileFor(std::string_view path, std::string_view extension);

  // Forgets the assets no caller holds any more.
  static void UnloadUnusedAssets();
  // Forgets every asset (callers keep what they hold).
  static void ClearCache();

 private:
  using TypedReader = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
  static std::shared_ptr<void> LoadTyped(std::type_index type, std::string_view path, const TypedReader& read);
  static std::shared_ptr<void> LoadCached(std::type_index type, std::string_view path,
                                          const std::function<std::shared_ptr<void>()>& make);
};

}  // namespace engine
