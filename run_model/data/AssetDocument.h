#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_model/data/DataAsset.h"

// One data file while it loads: its assets by id, the assets it creates, and
// the log lines that name the file and the field of every fault found.
class AssetDocument {
 public:
  explicit AssetDocument(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // Creates the assets listed under "assets" (without their fields yet).
  void CreateListed(const nlohmann::json& assets);
  // Fills the fields of every listed asset.
  void FillListed(const nlohmann::json& assets);
  // Creates and fills the document's root, which must be of `rootType`.
  DataAsset* CreateRoot(const nlohmann::json& root, const std::string& rootType);

  // The asset of this file, or else of a file loaded before, with this id.
  DataAsset* Resolve(const std::string& id) const;
  // An asset written in place of a reference: {"$type": ..., fields...}.
  // Null (logged once per file) past kMaxInlineDepth assets written inside
  // one another.
  static constexpr int kMaxInlineDepth = 32;
  DataAsset* CreateInline(const nlohmann::json& object, const std::string& where);
  // The "$type" an asset of this file was made from ("" when unknown).
  std::string TypeOf(const DataAsset* asset) const;

  void Error(const std::string& where, const std::string& problem) const;
  void Warning(const std::string& where, const std::string& problem) const;

  // The assets made while loading, handed to the database at the end.
  std::vector<std::unique_ptr<DataAsset>>& Owned() { return owned_; }
  const std::unordered_map<std::string, DataAsset*>& Listed() const { return byId_; }
  const std::unordered_map<const DataAsset*, std::string>& Types() const { return typeOf_; }

 private:
  DataAsset* Make(const nlohmann::json& object, const std::string& where, std::string& typeName);

  std::string path_;
  std::unordered_map<std::string, DataAsset*> byId_;
  std::unordered_map<const DataAsset*, std::string> typeOf_;
  std::vector<std::unique_ptr<DataAsset>> owned_;
  int inlineDepth_ = 0;
  bool inlineCut_ = false;
};
