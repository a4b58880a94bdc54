#pragma once

#include <string>

#include "run_model/data/DataAsset.h"

// Every data asset loaded from the data files, for the life of the process.
// A file is loaded once; its assets can be referred to by id from the files
// loaded after it. Emptied between tests.
class AssetDatabase {
 public:
  // The root asset of the data file at `path` (a resource path without
  // extension), loading the file first when needed. The root must be of
  // `rootType`; null when the file is missing, malformed or of another type.
  static DataAsset* LoadRoot(const std::string& path, const std::string& rootType);
  // A listed asset of any loaded file; null when there is none.
  static DataAsset* Find(const std::string& id);
  // The "$type" a loaded asset was made from.
  static std::string TypeOf(const DataAsset* asset);
};
