/*
 * Turns the JSON of one data file into assets, in two passes for the listed ones: CreateListed
 * makes them empty under their ids, then FillListed reads their fields. Make is the single place
 * that creates an asset and records its type and owner. While fields are read, an AssetReader
 * comes back here to resolve ids or to create assets written in place, which can nest in turn.
 */
#include "run_model/data/AssetDocument.h"

#include "engine/io/Log.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/data/AssetReader.h"
#include "run_model/data/AssetTypes.h"

DataAsset* AssetDocument::Make(const nlohmann::json& object, const std::string& where, std::string& typeName) {
  auto type = object.find("$type");
  if (type == object.end() || !type->is_string()) {
    Error(where, "an asset needs \"$type\", the name of its class");
    return nullptr;
  }
  typeName = type->get<std::string>();
  const AssetTypes::Entry* entry = AssetTypes::Find(typeName);
  if (entry == nullptr) {
    Error(where + ".$type", "unknown asset class \"" + typeName + "\"");
    return nullptr;
  }
  // The document owns the asset from here on, even if its fields turn out to be faulty.
  owned_.push_back(entry->create());
  DataAsset* asset = owned_.back().get();
  typeOf_[asset] = typeName;
  return asset;
}

void AssetDocument::CreateListed(const nlohmann::json& assets) {
  for (auto it = assets.begin(); it != assets.end(); ++it) {
    const std::string where = "assets." + it.key();
    if (!it->is_object()) {
      Error(where, "expected an object");
      continue;
    }
    std::string typeName;
    DataAsset* asset = Make(*it, where, typeName);
    // An entry that could not be made gets no id, so FillListed passes over it.
    if (asset == nullptr) continue;
    asset->name = it.key();
    byId_[it.key()] = asset;
  }
}

void AssetDocument::FillListed(const nlohmann::json& assets) {
  for (auto it = assets.begin(); it != assets.end(); ++it) {
    auto found = byId_.find(it.key());
    if (found == byId_.end()) continue;
    // Make has already found this type once, so the entry is used without a null check.
    const AssetTypes::Entry* entry = AssetTypes::Find(typeOf_[found->second]);
    AssetReader reader(*this, *it, "assets." + it.key());
    entry->fill(reader, *found->second);
  }
}

DataAsset* AssetDocument::CreateRoot(const nlohmann::json& root, const std::string& rootType) {
  auto type = root.find("$type");
  // The name must match exactly; a class derived from `rootType` is refused too.
  if (type == root.end() || !type->is_string() || type->get<std::string>() != rootType) {
    Error("$type", "the file must hold a " + rootType);
    return nullptr;
  }
  std::string typeName;
  DataAsset* asset = Make(root, "", typeName);
  if (asset == nullptr) return nullptr;
  AssetReader reader(*this, root, "");
  // The database handles these two keys itself; without the skips the reader would warn that they
  // are unknown.
  reader.Skip("assets");
  reader.Skip("$uses");
  AssetTypes::Find(typeName)->fill(reader, *asset);
  return asset;
}

DataAsset* AssetDocument::Resolve(const std::string& id) const {
  // An id of this file wins over the same id in a file loaded earlier.
  auto it = byId_.find(id);
  if (it != byId_.end()) return it->second;
  return AssetDatabase::Find(id);
}

DataAsset* AssetDocument::CreateInline(const nlohmann::json& object, const std::string& where) {
  // Each level is a few frames of reading; a chain written in place without
  // end would otherwise run the stack out.
  if (inlineDepth_ >= kMaxInlineDepth) {
    if (!inlineCut_) {
      inlineCut_ = true;
      Error(where, "assets written in place nest deeper than " + std::to_string(kMaxInlineDepth) +
                       " levels; the asset here and those inside it are left out");
    }
    return nullptr;
  }
  std::string typeName;
  DataAsset* asset = Make(object, where, typeName);
  if (asset == nullptr) return nullptr;
  ++inlineDepth_;
  {
    // Filling may call CreateInline again for a nested asset, so the depth must be raised before
    // and lowered after. The inner block ends the reader, and with it the check for unknown
    // fields, before the depth drops.
    AssetReader reader(*this, object, where);
    AssetTypes::Find(typeName)->fill(reader, *asset);
  }
  --inlineDepth_;
  return asset;
}

std::string AssetDocument::TypeOf(const DataAsset* asset) const {
  auto it = typeOf_.find(asset);
  // An asset that came from another file is unknown here, so the database is asked.
  if (it != typeOf_.end()) return it->second;
  return AssetDatabase::TypeOf(asset);
}

void AssetDocument::Error(const std::string& where, const std::string& problem) const {
  // Gives lines such as "Singletons/GameData: LevelColors: expected a list"; an empty `where`
  // drops the middle part.
  engine::Log::Error(path_ + ": " + (where.empty() ? "" : where + ": ") + problem);
}

void AssetDocument::Warning(const std::string& where, const std::string& problem) const {
  engine::Log::Warning(path_ + ": " + (where.empty() ? "" : where + ": ") + problem);
}
