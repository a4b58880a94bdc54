#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run_model/data/DataAsset.h"

class AssetReader;

// The asset classes a data file may name in "$type", each with how to make one
// and how to read its fields.
class AssetTypes {
 public:
  struct Entry {
    std::unique_ptr<DataAsset> (*create)();
    void (*fill)(AssetReader& reader, DataAsset& asset);
  };

  // The entry of a class name; null for a name no asset class has.
  static const Entry* Find(const std::string& typeName);
  // Every class name of the table, sorted.
  static std::vector<std::string> Names();
};
