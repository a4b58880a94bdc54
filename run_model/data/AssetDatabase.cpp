/*
 * Loads data files by path into one process-wide store that owns their assets and finds them by
 * id. LoadRoot first loads the files named under "$uses", then lets an AssetDocument create and
 * fill this file's assets. The result moves into the store only once the root has been made, so a
 * failed file leaves none of its own assets behind.
 */
#include "run_model/data/AssetDatabase.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "run_model/data/AssetDocument.h"

namespace {

// `owned` holds the assets; the maps only point at them, so entries must never outlive it.
struct Database {
  std::vector<std::unique_ptr<DataAsset>> owned;
  std::unordered_map<std::string, DataAsset*> byId;
  std::unordered_map<const DataAsset*, std::string> typeOf;
  std::unordered_map<std::string, DataAsset*> roots;  // by file path
  std::vector<std::string> loading;                   // files being loaded, to stop a "$uses" loop
};

Database& Db() {
  static Database db;
  return db;
}

// Loads the files a document uses before it, so that it can refer to their assets.
void LoadUsed(AssetDocument& document, const nlohmann::json& root) {
  auto uses = root.find("$uses");
  if (uses == root.end()) return;
  if (!uses->is_array()) {
    document.Error("$uses", "expected a list of data file paths");
    return;
  }
  for (std::size_t i = 0; i < uses->size(); ++i) {
    const nlohmann::json& used = (*uses)[i];
    auto typeName = [&]() -> std::string {
      if (!used.is_string()) return {};
      // A path without a slash is its own type name; one ending in a slash gives an empty name and
      // is reported below.
      auto slash = used.get<std::string>().rfind('/');
      return used.get<std::string>().substr(slash == std::string::npos ? 0 : slash + 1);
    }();
    if (typeName.empty()) {
      document.Error("$uses[" + std::to_string(i) + "]", "expected a data file path");
      continue;
    }
    // A used file holds the asset its name says ("Singletons/GameData" holds a GameData).
    if (AssetDatabase::LoadRoot(used.get<std::string>(), typeName) == nullptr) {
      document.Error("$uses[" + std::to_string(i) + "]", "could not load " + used.get<std::string>());
    }
  }
}

}  // namespace

DataAsset* AssetDatabase::LoadRoot(const std::string& path, const std::string& rootType) {
  Database& db = Db();
  if (auto it = db.roots.find(path); it != db.roots.end()) return it->second;
  // If A uses B and B uses A, the second request for A stops here with null; B logs the failed use
  // and goes on loading.
  for (const auto& loading : db.loading) {
    if (loading == path) {
      engine::Log::Error(path + ": the data files use each other in a loop");
      return nullptr;
    }
  }

  auto json = engine::Resources::LoadJson(path);
  if (!json) {
    engine::Log::Error(path + ": no data file, the " + rootType + " asset is missing");
    return nullptr;
  }
  const nlohmann::json& root = *json;
  AssetDocument document(path);
  if (!root.is_object()) {
    document.Error("", "expected an object at the top of the file");
    return nullptr;
  }

  // The path stays listed just while its used files load, so the list is the chain of files
  // waiting on one another.
  db.loading.push_back(path);
  LoadUsed(document, root);
  db.loading.pop_back();

  static const nlohmann::json kNoAssets = nlohmann::json::object();
  const nlohmann::json* assets = &kNoAssets;
  if (auto it = root.find("assets"); it != root.end()) {
    if (it->is_object()) {
      assets = &*it;
    } else {
      document.Error("assets", "expected an object of assets by id");
    }
  }
  // Every listed asset must exist before the first is filled, so that they can refer to each other
  // in any order, even in a circle.
  document.CreateListed(*assets);
  document.FillListed(*assets);
  DataAsset* result = document.CreateRoot(root, rootType);
  // The document still owns what it made and frees it on return; files loaded through "$uses" stay
  // in the store.
  if (result == nullptr) return nullptr;

  // Ids are shared by every file; the first file to list an id keeps it.
  for (const auto& [id, asset] : document.Listed()) {
    // emplace leaves an existing entry alone. The later asset is still kept in `owned`, since its
    // own file may point at it.
    if (!db.byId.emplace(id, asset).second) document.Error("assets." + id, "the id is already used by another file");
  }
  for (const auto& [asset, typeName] : document.Types()) db.typeOf[asset] = typeName;
  // Moving the unique_ptr does not move the asset, so the pointers already stored in the maps stay
  // good.
  for (auto& owned : document.Owned()) db.owned.push_back(std::move(owned));
  // Only a successful load is remembered; a failed path is read again at the next request.
  db.roots[path] = result;
  engine::Log::Info(path + ": loaded " + rootType + " with " + std::to_string(document.Listed().size()) + " assets");
  return result;
}

DataAsset* AssetDatabase::Find(const std::string& id) {
  auto it = Db().byId.find(id);
  return it == Db().byId.end() ? nullptr : it->second;
}

std::string AssetDatabase::TypeOf(const DataAsset* asset) {
  auto it = Db().typeOf.find(asset);
  return it == Db().typeOf.end() ? std::string() : it->second;
}

void RegisterAssetDatabaseTypes() {
  // Assigning an empty Database frees every loaded asset, so no asset pointer from before a reset
  // may be used after it.
  engine::RegisterReset([] { Db() = Database(); });
}
